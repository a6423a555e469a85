#include "solver/Puzzle.h"

#include <algorithm>
#include <bit>

namespace solver {
namespace {

// The UTF-8 byte-order mark that some editors put at the start of a text file.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// The keyword of the line that names the letters on no die, in upper case.
constexpr std::string_view WithoutKeyword = "WITHOUT:";
constexpr int OnNoDieCount = LetterCount - DieLetterCount;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool IsSeparator(char c) { return IsBlank(c) || c == ',' || c == ';'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// Every word of one to four letters A to Z as a number below ShortWordCodes, for telling repeats
// at one bit each: its letters as digits 1 to 26 in base 27.
constexpr std::size_t ShortWordCodes = 27 * 27 * 27 * 27;
std::size_t ShortWordCode(std::string_view word) {
  std::size_t code = 0;
  for (char c : word) code = code * 27 + static_cast<std::size_t>(LetterIndex(c) + 1);
  return code;
}

// Whether `entry` starts with the keyword of the line "without:", in any case.
bool StartsWithKeyword(std::string_view entry) {
  if (entry.size() < WithoutKeyword.size()) return false;
  for (std::size_t k = 0; k < WithoutKeyword.size(); ++k) {
    if (UpperCase(entry[k]) != WithoutKeyword[k]) return false;
  }
  return true;
}

// The one reader of the format: calls word(entry) for each word, upper-cased in a buffer of
// the reader's own (valid during the call), and line(entries) for each line "without:" with the
// entries after its keyword as typed, in reading order; either stops the reading by returning
// false. One pass over `text`, no allocation per word beyond the buffer's growth.
template <typename TWord, typename TLine>
void ReadFormat(std::string_view text, TWord word, TLine line) {
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  std::string upper;
  std::vector<std::string_view> entries;
  std::size_t i = 0;
  while (i <= text.size()) {
    std::size_t end = i;
    while (end < text.size() && !IsLineEnd(text[end]) && text[end] != '#') ++end;
    std::string_view content = text.substr(i, end - i);
    // Past a comment, the line's end.
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    i = end + 1;
    std::size_t j = 0;
    while (j < content.size() && IsSeparator(content[j])) ++j;
    const bool named = StartsWithKeyword(content.substr(j));
    // "without:Q X" names Q as well as "without: Q X" does.
    if (named) j += WithoutKeyword.size();
    entries.clear();
    while (j < content.size()) {
      while (j < content.size() && IsSeparator(content[j])) ++j;
      std::size_t k = j;
      while (k < content.size() && !IsSeparator(content[k])) ++k;
      if (k > j) {
        if (named) {
          entries.push_back(content.substr(j, k - j));
        } else {
          upper.assign(content.substr(j, k - j));
          for (char& c : upper) c = UpperCase(c);
          if (!word(upper)) return;
        }
      }
      j = k;
    }
    if (named && !line(entries)) return;
  }
}

}  // namespace

TWordProblem WordProblemOf(std::string_view word) {
  // One pass: a character outside A to Z anywhere comes first, then the length, then a repeat.
  TLetterMask letters = 0;
  bool twice = false;
  for (char c : word) {
    if (!IsLetter(c)) return TWordProblem::NotALetter;
    twice |= (letters & LetterBit(c)) != 0;
    letters |= LetterBit(c);
  }
  if (word.size() > LettersPerWord) return TWordProblem::TooLong;
  return twice ? TWordProblem::LetterTwice : TWordProblem::None;
}

bool IsFullWord(std::string_view word) {
  return word.size() == LettersPerWord && WordProblemOf(word) == TWordProblem::None;
}

TLetterMask WordLetters(const TPuzzle& puzzle) {
  TLetterMask letters = 0;
  for (const std::string& word : puzzle.Words) letters |= LetterMask(word);
  return letters;
}

TLetterMask FreeLetters(const TPuzzle& puzzle) { return puzzle.Letters & ~WordLetters(puzzle); }

TLetterMask LettersOnNoDie(const TPuzzle& puzzle) { return AlphabetMask & ~puzzle.Letters; }

const TPuzzle& BuiltInPuzzle() {
  static const TPuzzle puzzle =
      PuzzleOfWords(std::vector<std::string>(PuzzleWords.begin(), PuzzleWords.end()));
  return puzzle;
}

TPuzzle PuzzleOfWords(std::vector<std::string> words, TLetterMask onNoDie) {
  TPuzzle puzzle{std::move(words), 0};
  puzzle.Letters = onNoDie != 0 ? AlphabetMask & ~onNoDie : WordLetters(puzzle);
  return puzzle;
}

TPuzzleCheck CheckPuzzle(std::string_view text) {
  using TProblem = TPuzzleCheck::TProblem;
  TPuzzleCheck check;
  bool failed = false;
  bool lineSeen = false;
  std::vector<std::string> words;
  TLetterMask used = 0;   // the letters of the words
  bool fullWord = false;  // some word has four letters
  std::vector<bool> seen;
  const auto fail = [&](TProblem problem) {
    check.Problem = problem;
    failed = true;
    return false;
  };
  ReadFormat(
      text,
      [&](const std::string& word) {
        switch (WordProblemOf(word)) {
          case TWordProblem::None:
            break;
          case TWordProblem::NotALetter:
            check.Word = word;
            return fail(TProblem::NotALetter);
          case TWordProblem::TooLong:
            check.Word = word;
            return fail(TProblem::TooLong);
          case TWordProblem::LetterTwice:
            check.Word = word;
            return fail(TProblem::LetterTwice);
        }
        if (seen.empty()) seen.resize(ShortWordCodes);
        const std::size_t code = ShortWordCode(word);
        if (!seen[code]) {
          seen[code] = true;
          words.push_back(word);
          used |= LetterMask(word);
          fullWord |= word.size() == LettersPerWord;
        }
        return true;
      },
      [&](const std::vector<std::string_view>& entries) {
        if (lineSeen) return fail(TProblem::LineTwice);
        lineSeen = true;
        for (std::string_view entry : entries) {
          const char letter = entry.size() == 1 ? UpperCase(entry[0]) : 0;
          if (!IsLetter(letter)) {
            check.Word = std::string(entry);
            return fail(TProblem::LineNotALetter);
          }
          if ((check.OnNoDie & LetterBit(letter)) != 0) {
            check.Letter = letter;
            return fail(TProblem::LineLetterTwice);
          }
          check.OnNoDie |= LetterBit(letter);
        }
        if (entries.size() != OnNoDieCount) {
          check.Count = static_cast<int>(entries.size());
          return fail(TProblem::LineLetterCount);
        }
        return true;
      });
  if (failed) return check;
  if (words.empty()) {
    check.Problem = TProblem::NoWords;
    return check;
  }
  if (check.OnNoDie == 0 && std::popcount(used) != DieLetterCount) {
    check.Problem = TProblem::LetterCount;
    check.Count = std::popcount(used);
    return check;
  }
  if ((used & check.OnNoDie) != 0) {
    for (const std::string& word : words) {
      const TLetterMask named = LetterMask(word) & check.OnNoDie;
      if (named == 0) continue;
      check.Problem = TProblem::OnNoDie;
      check.Word = word;
      check.Letter = LetterOf(std::countr_zero(named));
      return check;
    }
  }
  if (!fullWord) {
    check.Problem = TProblem::NoFullWord;
    return check;
  }
  check.Usable = true;
  check.Problem = TProblem::None;
  check.Words = words.size();
  check.WordLetters = std::popcount(used);
  check.Puzzle = {std::move(words), check.OnNoDie != 0 ? AlphabetMask & ~check.OnNoDie : used};
  return check;
}

std::vector<std::string> PuzzleEntries(std::string_view text) {
  std::vector<std::string> entries;
  ReadFormat(
      text,
      [&](const std::string& word) {
        entries.push_back(word);
        return true;
      },
      [](const std::vector<std::string_view>&) { return true; });
  return entries;
}

bool IsUsable(const TPuzzle& puzzle) {
  TLetterMask letters = 0;
  bool fullWord = false;
  std::vector<bool> seen(ShortWordCodes);
  for (const std::string& word : puzzle.Words) {
    if (WordProblemOf(word) != TWordProblem::None || word.empty()) return false;
    const std::size_t code = ShortWordCode(word);
    if (seen[code]) return false;
    seen[code] = true;
    fullWord |= word.size() == LettersPerWord;
    letters |= LetterMask(word);
  }
  return fullWord && (letters & ~puzzle.Letters) == 0 &&
         std::popcount(puzzle.Letters) == DieLetterCount && (puzzle.Letters & ~AlphabetMask) == 0;
}

std::string PuzzleText(const TPuzzle& puzzle) {
  std::string text;
  text.reserve(puzzle.Words.size() * (LettersPerWord + 1));
  if (FreeLetters(puzzle) != 0) {
    const std::string onNoDie = LettersOf(LettersOnNoDie(puzzle));
    text += "without:";
    for (char letter : onNoDie) (text += ' ') += letter;
    text += '\n';
  }
  for (const std::string& word : puzzle.Words) {
    text += word;
    text += '\n';
  }
  return text;
}

}  // namespace solver
