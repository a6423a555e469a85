#pragma once
// The puzzle data and the work of the solving steps, on item lists alone.
//
// The item lists are the solver's working store: each step reads, by line number, what the step
// before wrote. The window (TForm1) passes its list boxes' item lists in and shows the results.
//
// Line formats:
//   letter line  "A:CLYRGE" - the index letter, ':', then the listed letters (possibly none);
//                line n of a letter list belongs to the letter with index n.
//   combo line   "TAHJWZ"   - a die's starting letter, then five letters in the order of the
//                starting letter's ALLOWED line; it carries a TIdentita with the letters' mask.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ItemList.h"
#include "solver/Letters.h"

namespace UcomboV2 {
struct TComboSet;
}

namespace solver {

using platform::TItemList;

inline constexpr int WordCount = 16;
inline constexpr std::size_t LetterLinePrefix = 2;  // "A:"

// The sixteen words that the four dice can each throw; together they use every letter but V, X.
inline constexpr std::array<std::string_view, WordCount> PuzzleWords = {
    "BITE", "BREW", "CLAY", "FLEW", "HELM", "JUMP", "JURY", "MUTE",
    "NIGH", "POST", "QUIZ", "RAGE", "TILE", "TREK", "TROD", "ZERO"};

// The object a combo line carries: the mask of its six letters, computed once when the line is
// made; the line owns it.
class TIdentita final : public platform::TObject {
 public:
  TLetterMask Mask = 0;
};

// Entry n: the letters that share a word with letter n, once each, in order of first
// appearance (words in table order, letters left to right).
using TNotAllowed = std::array<std::string, LetterCount>;

// Letter lists and starting words, made when the window shows ---------------------------------

// Fills `notAllowed` from `words` (in their order) and replaces `unShared` by its 26 letter
// lines; without `words`, from PuzzleWords.
void BuildNotAllowedLines(TNotAllowed& notAllowed, TItemList& unShared,
                          const std::vector<std::string>& words);
void BuildNotAllowedLines(TNotAllowed& notAllowed, TItemList& unShared);
// Replaces `shared` by one line per line of `unShared`: the index letter, ':', then in
// alphabetical order every die letter (a letter of `dieLetters`) that occurs nowhere in that line.
void BuildAllowedLines(const TItemList& unShared, TItemList& shared,
                       TLetterMask dieLetters = AllLettersMask);
// The words of `words`, fewest ALLOWED letters first (the sum over a word's letters of the
// lengths of their `shared` lines), equal sums in alphabetical order.
std::vector<std::string> StartingWordOrder(const TItemList& words, const TItemList& shared);

// Step 2, candidate face sets ------------------------------------------------------------------

// The ALLOWED letters of `letter`: its `shared` line from the third character on.
std::string AllowedLetters(const TItemList& shared, char letter);
// Appends to `die` one combo line for every choice of five letters of `allowed`, in
// lexicographic order of positions, using `combos` as the generator. Fewer than five allowed
// letters give no line.
void MakeDieCombos(char letter, const std::string& allowed, UcomboV2::TComboSet& combos,
                   TItemList& die);

// Step 3, cleaning -----------------------------------------------------------------------------

// The NOT-allowed lines of `unShared` as one mask per letter, read once for a whole cleaning.
class TConflicts {
 public:
  explicit TConflicts(const TItemList& unShared);
  // True when no two letters of `combo` share a word: for every letter but the last, none of
  // its NOT-allowed letters occurs in the combo (the relation is symmetric, so the last letter's
  // own list adds nothing). Throws std::out_of_range for a character other than 'A'..'Z'.
  bool IsValidCombo(std::string_view combo) const;

 private:
  std::array<TLetterMask, LetterCount> notAllowed_{};
};

// TConflicts(unShared).IsValidCombo(combo), for a single combo.
bool IsValidCombo(const std::string& combo, const TItemList& unShared);
// Deletes from `die`, walking from the last line to the first, every line that fails
// IsValidCombo, in one pass. For a deleted line whose index is a multiple of 256, calls
// `progress(n)` with the number of lines the list holds once that line is gone, as a walk that
// deleted each line on the spot would then count.
void PruneDieList(TItemList& die, const TItemList& unShared,
                  const std::function<void(int linesLeft)>& progress);

// Step 4, search -------------------------------------------------------------------------------

// True when each word's letters are found exactly four times among the four combo texts.
bool CanThrowAllWords(const std::array<std::string, DieCount>& combos, const TItemList& words);
// Picks the first line of each die list, die 1 outermost, whose masks are disjoint and cover
// `dieLetters` and whose texts pass CanThrowAllWords, and appends the ten-line listing to
// `listing`. Returns false, writing nothing, when no choice passes.
bool FindSolution(const std::array<const TItemList*, DieCount>& dice, const TItemList& words,
                  TItemList& listing, TLetterMask dieLetters = AllLettersMask);

}  // namespace solver
