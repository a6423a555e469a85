#pragma once
// Words for a puzzle from a dictionary: the word lists installed in the system's dictionary
// folder, and the words of the kind that a list gives.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

// Where Debian installs its word lists (packages wamerican, wbritish, wngerman, ...).
inline constexpr std::string_view DictionaryFolder = "/usr/share/dict";

// Which entries DictionaryWords keeps of those of the kind.
enum class TWordChoice {
  SetterWords,  // the words a puzzle setter would use: roman numerals and the stop list left out
  EveryWord,    // every entry of the kind, as for words a person typed
};

// The puzzle words of a dictionary text: one entry a line (UTF-8, LF or CRLF line ends, blanks
// around an entry ignored, a byte-order mark at the start skipped), upper-cased, in the order
// first met and each once. An entry is of the kind when it is four different letters a to z
// with a vowel among them (A, E, I, O, U or Y). So these are left out:
//   names: the dictionary's capitalised entries (any letter A to Z in the entry);
//   abbreviations: entries without a vowel ("bldg");
//   entries with any other character: apostrophes, digits, and every letter outside a to z,
//     German umlauts and ß included (dropped, not mapped: "müde" is not MUDE).
// For SetterWords, also the entries of the kind that a made puzzle should not show:
//   roman numerals in their usual form (IsRomanNumeral: "lxiv", "xciv"; "mild" stays);
//   the stop list, solver/StopWords.txt compiled in (StopWords): abbreviations with a vowel
//     ("avdp", "govt"), vulgar words and slurs. The lists hold many of both, in lower case
//     like their ordinary words, so the rules above let them through.
std::vector<std::string> DictionaryWords(std::string_view text,
                                         TWordChoice choice = TWordChoice::SetterWords);

// Whether `entry` (lower case) is a roman numeral from 1 to 3999 in its usual form: thousands,
// hundreds, tens and ones in turn, each one of "", "i", "ii", "iii", "iv", "v", "vi", "vii",
// "viii", "ix" in its own letters ("mcmxciv"; "iiii", "il" and "mild" are not).
bool IsRomanNumeral(std::string_view entry);

// The entries of the stop list, upper case, sorted.
const std::vector<std::string>& StopWords();

// One installed word list.
struct TWordList {
  std::string Name;      // as a person reads it: "American English"
  std::string FileName;  // as installed: "american-english"
  std::string Path;      // the folder and the file name
  bool operator==(const TWordList&) const = default;
};

// The word lists in `folder`, by file name: its regular files less links (Debian's "words" and
// its kin point at a list that is there already), files whose name holds a dot (backups and
// the like, "words.pre-dictionaries-common") and README files. None for a folder that is
// missing or cannot be read.
std::vector<TWordList> InstalledWordLists(
    const std::string& folder = std::string(DictionaryFolder));

// The name a person reads for the list installed as `fileName`: the German lists by their
// language ("ngerman" -> "German"), any other the words of its file name capitalised, a size
// in brackets ("american-english-huge" -> "American English (huge)").
std::string WordListName(std::string_view fileName);

// DictionaryWords of the file at `path`; none when it cannot be read.
std::optional<std::vector<std::string>> ReadWordList(const std::string& path);

// The list of common words of a dictionary's language: Debian's small list of it, which holds
// the words most people know. A made puzzle from common words only shows none of the rare ones
// a large list has ("gens", "lept", "swop").
struct TCommonList {
  std::string FileName;  // as installed: "american-english-small"
  std::string Package;   // the Debian package that installs it: "wamerican-small"
  bool operator==(const TCommonList&) const = default;
};

// The common list of the list installed as `fileName`: for an English list of any size
// ("british-english-huge"), the small one of its variety; none for the others (Debian has no
// small German list).
std::optional<TCommonList> CommonListOf(std::string_view fileName);

// The path of the common list of `fileName` when it is installed in `folder` as a regular file;
// none otherwise.
std::optional<std::string> InstalledCommonList(
    std::string_view fileName, const std::string& folder = std::string(DictionaryFolder));

// The words of `words` that `common` also has, in the order of `words`.
std::vector<std::string> CommonWords(const std::vector<std::string>& words,
                                     const std::vector<std::string>& common);

}  // namespace solver
