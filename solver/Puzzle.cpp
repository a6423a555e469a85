#include "solver/Puzzle.h"

#include <bit>
#include <initializer_list>

#include "platform/Translate.h"

namespace solver {
namespace {

// A word named in a message is cut to this many bytes (at a character boundary), so a paste of
// junk with no separator gives a message of one line.
constexpr std::size_t NamedWordLimit = 40;

// The UTF-8 byte-order mark that some editors put at the start of a text file.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}

// A text of the check in the user's language, with its arguments filled in.
std::string Said(const char* pattern, std::initializer_list<std::string> args = {}) {
  return platform::Translate("solver::CheckPuzzle", pattern, args);
}

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

std::string Named(const std::string& word) {
  if (word.size() <= NamedWordLimit) return word;
  std::size_t cut = NamedWordLimit;
  // Back up to the first byte of a UTF-8 character, never into the middle of one.
  while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
  return word.substr(0, cut) + "...";
}

// The problem with one word as read (upper-cased), or "" when it is a word of the kind.
std::string WordProblem(const std::string& word) {
  for (char c : word) {
    if (!IsLetter(c))
      return Said(QT_TRANSLATE_NOOP("solver::CheckPuzzle", "%1: only the letters A to Z"),
                  {Named(word)});
  }
  if (word.size() != LettersPerWord) {
    return Said(QT_TRANSLATE_NOOP("solver::CheckPuzzle", "%1: a word needs four letters"),
                {Named(word)});
  }
  if (std::popcount(LetterMask(word)) != LettersPerWord) {
    return Said(QT_TRANSLATE_NOOP("solver::CheckPuzzle", "%1: a letter appears twice"), {word});
  }
  return {};
}

}  // namespace

const TPuzzle& BuiltInPuzzle() {
  static const TPuzzle puzzle =
      PuzzleOfWords(std::vector<std::string>(PuzzleWords.begin(), PuzzleWords.end()));
  return puzzle;
}

TPuzzle PuzzleOfWords(std::vector<std::string> words) {
  TPuzzle puzzle{std::move(words), 0};
  for (const std::string& word : puzzle.Words) puzzle.Letters |= LetterMask(word);
  return puzzle;
}

TPuzzleCheck CheckPuzzle(std::string_view text) {
  TPuzzleCheck check;
  TPuzzle& puzzle = check.Puzzle;
  std::vector<bool> seen;
  std::string word;
  const auto endWord = [&]() -> bool {
    if (word.empty()) return true;
    std::string problem = WordProblem(word);
    if (!problem.empty()) {
      check.Text = std::move(problem);
      return false;
    }
    if (seen.empty()) seen.resize(WordCodes);
    const std::size_t code = WordCode(word);
    if (!seen[code]) {
      seen[code] = true;
      puzzle.Letters |= LetterMask(word);
      puzzle.Words.push_back(word);
    }
    word.clear();
    return true;
  };
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '#') {
      if (!endWord()) break;
      const std::size_t lineEnd = text.find_first_of("\n\r", i);
      if (lineEnd == std::string_view::npos) break;
      i = lineEnd;
    } else if (IsSeparator(c)) {
      if (!endWord()) break;
    } else {
      word += UpperCase(c);
    }
  }
  if (!check.Text.empty() || !endWord()) {
    check.Puzzle = {};
    return check;
  }
  const int letters = std::popcount(puzzle.Letters);
  if (puzzle.Words.empty()) {
    check.Text = Said(QT_TRANSLATE_NOOP("solver::CheckPuzzle", "No words"));
  } else if (letters != DieLetterCount) {
    check.Text = Said(
        QT_TRANSLATE_NOOP("solver::CheckPuzzle", "The words use %1 letters; four dice need %2"),
        {std::to_string(letters), std::to_string(DieLetterCount)});
  } else {
    check.Usable = true;
    check.Text = Said(QT_TRANSLATE_NOOP("solver::CheckPuzzle", "%1 words, %2 letters"),
                      {std::to_string(puzzle.Words.size()), std::to_string(letters)});
    return check;
  }
  check.Puzzle = {};
  return check;
}

bool IsUsable(const TPuzzle& puzzle) {
  TLetterMask letters = 0;
  std::vector<bool> seen(WordCodes);
  for (const std::string& word : puzzle.Words) {
    if (!WordProblem(word).empty()) return false;
    const std::size_t code = WordCode(word);
    if (seen[code]) return false;
    seen[code] = true;
    letters |= LetterMask(word);
  }
  return letters == puzzle.Letters && std::popcount(letters) == DieLetterCount;
}

std::string PuzzleText(const TPuzzle& puzzle) {
  std::string text;
  text.reserve(puzzle.Words.size() * (LettersPerWord + 1));
  for (const std::string& word : puzzle.Words) {
    text += word;
    text += '\n';
  }
  return text;
}

}  // namespace solver
