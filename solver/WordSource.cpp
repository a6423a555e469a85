/*
 * Turns dictionary text into puzzle words and finds the word lists installed in a folder. The text
 * is consumed line by line from the front of a string view; each line is trimmed, tested and
 * upper-cased, and a table indexed by word code drops repeats without disturbing the order. The
 * stop list is parsed by the same line helpers on first use and then kept, sorted for binary
 * search. File names alone decide a list's display name and its matching small list; the disk is
 * consulted only to list a folder, read a list or check that a small list is there.
 */
#include "solver/WordSource.h"

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <utility>

#include "solver/Letters.h"
#include "solver/Puzzle.h"
#include "solver/StopWordsText.h"

namespace solver {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// Y counts as a vowel, so an entry such as "gyms" passes the vowel test.
constexpr TLetterMask Vowels = LetterBit('A') | LetterBit('E') | LetterBit('I') | LetterBit('O') |
                               LetterBit('U') | LetterBit('Y');

// The carriage return is here so that CRLF text trims like LF text; LF is absent because TakeLine
// has already removed it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The first line of `text` (without its LF), taken off the front of `text`.
std::string_view TakeLine(std::string_view& text) {
  // Without an LF, find gives npos and the minimum makes the whole remainder the last line.
  const std::size_t end = std::min(text.find('\n'), text.size());
  const std::string_view line = text.substr(0, end);
  // The step past the LF is clamped because an unterminated last line has none, and remove_prefix
  // must not exceed the size. Non-empty text loses at least one character per call, so the
  // callers' loops end.
  text.remove_prefix(std::min(end + 1, text.size()));
  return line;
}

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

// The entry upper-cased when it is a puzzle word, "" otherwise.
std::string PuzzleWord(std::string_view entry) {
  // The size is in bytes, so "müde" in UTF-8 has five and already fails here.
  if (entry.size() != LettersPerWord) return {};
  std::string word;
  for (char c : entry) {
    if (c < 'a' || c > 'z') return {};
    word += UpperCase(c);
  }
  if (!IsFullWord(word) || (LetterMask(word) & Vowels) == 0) return {};
  return word;
}

// The roman numerals of each place, 0 to 9 (to 3 for the thousands), in their usual form.
constexpr std::array<std::array<std::string_view, 10>, 4> RomanPlaces = {{
    {"", "m", "mm", "mmm"},
    {"", "c", "cc", "ccc", "cd", "d", "dc", "dcc", "dccc", "cm"},
    {"", "x", "xx", "xxx", "xl", "l", "lx", "lxx", "lxxx", "xc"},
    {"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix"},
}};

// The German lists that Debian installs, named by their language; the file names say less.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> KnownNames = {{
    {"ngerman", "German"},
    {"ogerman", "German (old spelling)"},
    {"swiss", "Swiss German"},
}};

// The last part of a file name that says the list's size rather than its language.
constexpr std::array<std::string_view, 5> Sizes = {"small", "medium", "large", "huge", "insane"};

// Debian's English lists: "<variety>-english", a size after it, from the package
// "w<variety>", the small list from "w<variety>-small".
constexpr std::string_view EnglishPart = "-english";
constexpr std::string_view SmallPart = "small";

}  // namespace

std::vector<std::string> DictionaryWords(std::string_view text, TWordChoice choice) {
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  const std::vector<std::string>& stopWords = StopWords();
  std::vector<std::string> words;
  std::vector<bool> seen(WordCodes);
  while (!text.empty()) {
    const std::string_view entry = Trimmed(TakeLine(text));
    std::string word = PuzzleWord(entry);
    if (word.empty()) continue;
    // The two tests need different forms: the numeral check compares lower-case letters and so
    // takes the raw entry, while the stop list is upper case and takes the converted word.
    if (choice == TWordChoice::SetterWords &&
        (IsRomanNumeral(entry) || std::binary_search(stopWords.begin(), stopWords.end(), word))) {
      continue;
    }
    // Coding comes after PuzzleWord has accepted the word, as the code is used directly as an
    // index into the table.
    const std::size_t code = WordCode(word);
    if (seen[code]) continue;
    seen[code] = true;
    words.push_back(std::move(word));
  }
  return words;
}

bool IsRomanNumeral(std::string_view entry) {
  if (entry.empty()) return false;
  for (const auto& place : RomanPlaces) {
    // The longest numeral of the place that starts the rest: a shorter one would leave a rest
    // starting with a letter of this place or a higher one, and no lower place starts so.
    std::size_t longest = 0;
    // For "xciv" the first two places take nothing, the tens take "xc" and the ones "iv", leaving
    // nothing: a numeral. For "mild" the thousands take "m" and the ones "i", but "ld" is left.
    // The unused slots of the thousands row are empty views, which never beat a longest of 0.
    for (std::string_view numeral : place) {
      if (numeral.size() > longest && entry.starts_with(numeral)) longest = numeral.size();
    }
    entry.remove_prefix(longest);
  }
  return entry.empty();
}

const std::vector<std::string>& StopWords() {
  // Built once, on the first call; later calls return the same list, so the reference stays valid
  // while the program runs normally.
  static const std::vector<std::string> words = [] {
    std::vector<std::string> list;
    std::string_view text = StopWordsText;
    while (!text.empty()) {
      std::string_view line = TakeLine(text);
      // Everything from '#' on is a remark. Cutting before trimming also removes the blanks
      // between a word and its remark, and a line with only a remark becomes empty and is skipped.
      line = Trimmed(line.substr(0, std::min(line.find('#'), line.size())));
      if (line.empty()) continue;
      std::string word;
      for (char c : line) word += UpperCase(c);
      list.push_back(std::move(word));
    }
    // DictionaryWords searches this list by bisection, which needs the order; unique also needs
    // equal entries side by side.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
  }();
  return words;
}

std::vector<TWordList> InstalledWordLists(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<TWordList> lists;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return lists;
  for (const fs::directory_entry& entry : entries) {
    const std::string fileName = entry.path().filename().string();
    // is_regular_file follows links, so a link to a list would pass it; the separate link test is
    // what keeps the same list from appearing twice.
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
    if (fileName.find('.') != std::string::npos || fileName.starts_with("README")) continue;
    lists.push_back({WordListName(fileName), fileName, entry.path().string()});
  }
  // Directory iteration has no specified order, so sorting makes the result repeatable.
  std::sort(lists.begin(), lists.end(),
            [](const TWordList& a, const TWordList& b) { return a.FileName < b.FileName; });
  return lists;
}

std::string WordListName(std::string_view fileName) {
  for (const auto& [file, name] : KnownNames) {
    if (file == fileName) return std::string(name);
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= fileName.size()) {
    const std::size_t end = std::min(fileName.find_first_of("-_", start), fileName.size());
    // Empty parts from doubled or trailing separators are dropped, which lets the capitalising
    // loop read part[0] without a check.
    if (end > start) parts.emplace_back(fileName.substr(start, end - start));
    start = end + 1;
  }
  std::string size;
  // A size is split off only when another part remains, so a file called just "huge" is named
  // "Huge" and not left without a name.
  if (parts.size() > 1 && std::find(Sizes.begin(), Sizes.end(), parts.back()) != Sizes.end()) {
    size = parts.back();
    parts.pop_back();
  }
  std::string name;
  for (std::string& part : parts) {
    if (part[0] >= 'a' && part[0] <= 'z') part[0] = static_cast<char>(part[0] - 'a' + 'A');
    name += (name.empty() ? "" : " ") + part;
  }
  if (!size.empty()) name += " (" + size + ")";
  return name;
}

std::optional<std::vector<std::string>> ReadWordList(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  // An empty file is no failure: it gives an empty word list, not nullopt.
  if (file.bad()) return std::nullopt;
  return DictionaryWords(text.str());
}

std::optional<TCommonList> CommonListOf(std::string_view fileName) {
  const std::size_t english = fileName.find(EnglishPart);
  // Position 0 would mean an empty variety, and so a package name without one.
  if (english == 0 || english == std::string_view::npos) return std::nullopt;
  const std::string_view variety = fileName.substr(0, english);
  const std::string_view size = fileName.substr(english + EnglishPart.size());
  // For "british-english-huge" the variety is "british" and the rest "-huge", giving
  // "british-english-small" and "wbritish-small". A small list yields itself, and an unknown
  // ending such as "-huge.bak" yields none.
  const bool knownSize =
      size.empty() || (size.starts_with('-') &&
                       std::find(Sizes.begin(), Sizes.end(), size.substr(1)) != Sizes.end());
  if (!knownSize || variety.find_first_of("-_.") != std::string_view::npos) return std::nullopt;
  TCommonList list;
  list.FileName.append(variety).append(EnglishPart).append("-").append(SmallPart);
  list.Package.append("w").append(variety).append("-").append(SmallPart);
  return list;
}

std::optional<std::string> InstalledCommonList(std::string_view fileName,
                                               const std::string& folder) {
  const std::optional<TCommonList> common = CommonListOf(fileName);
  if (!common) return std::nullopt;
  const std::filesystem::path path = std::filesystem::path(folder) / common->FileName;
  std::error_code error;
  // The error_code overload reports a missing file as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  return path.string();
}

std::vector<std::string> CommonWords(const std::vector<std::string>& words,
                                     const std::vector<std::string>& common) {
  std::vector<bool> known(WordCodes);
  for (const std::string& word : common) {
    // IsFullWord guards the index here and in the filter below, since callers may pass words of
    // other shapes; those are dropped. Repeats in `words` are kept.
    if (IsFullWord(word)) known[WordCode(word)] = true;
  }
  std::vector<std::string> kept;
  std::copy_if(words.begin(), words.end(), std::back_inserter(kept), [&](const std::string& word) {
    return IsFullWord(word) && known[WordCode(word)];
  });
  return kept;
}

}  // namespace solver
