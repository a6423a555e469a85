#pragma once
// A puzzle of the dice kind: a list of four-letter words that four dice of six faces must each
// throw. The built-in puzzle is one; a user's list becomes one after CheckPuzzle accepts it.
//
// A usable puzzle: every word is four different letters A to Z, no word is listed twice, and
// the words together use exactly 24 letters (one per face). Whether the dice exist is a
// separate question (SolutionCount.h): a usable puzzle may have no solution.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "solver/Letters.h"

namespace solver {

inline constexpr int WordCount = 16;

// The sixteen words that the four dice can each throw; together they use every letter but V, X.
inline constexpr std::array<std::string_view, WordCount> PuzzleWords = {
    "BITE", "BREW", "CLAY", "FLEW", "HELM", "JUMP", "JURY", "MUTE",
    "NIGH", "POST", "QUIZ", "RAGE", "TILE", "TREK", "TROD", "ZERO"};

struct TPuzzle {
  std::vector<std::string> Words;  // distinct words, upper case, in the order first given
  TLetterMask Letters = 0;         // the 24 letters they use
};

// The sixteen PuzzleWords in table order; Letters == AllLettersMask.
const TPuzzle& BuiltInPuzzle();

// The puzzle of `words` as they stand (upper case, each once; not checked): the words and the
// letters they use.
TPuzzle PuzzleOfWords(std::vector<std::string> words);

struct TPuzzleCheck {
  bool Usable = false;
  // "16 words, 24 letters" when usable; otherwise the first problem met in reading order:
  //   the first word (as read, upper-cased) that is not a word of the kind, checked in turn for
  //     "Q1ZZ: only the letters A to Z", "CAT: a word needs four letters",
  //     "FOOD: a letter appears twice" (a word past 40 bytes is cut there, ending "...");
  //   then, for the list as a whole, "No words" or "The words use 22 letters; four dice need 24".
  std::string Text;
  TPuzzle Puzzle;  // filled when Usable
};

// Reads `text` leniently and checks it. Words are separated by blanks (space, tab, vertical
// tab, form feed), commas, semicolons and line breaks (LF, CR); '#' starts a comment that runs
// to the end of the line; lower-case a to z are read as upper case; a word given again is
// counted once. `text` is UTF-8 (or any 8-bit text), a byte-order mark at its start skipped:
// every other byte outside A-Z and a-z in a word is "not a letter".
// Linear in the length of `text`.
TPuzzleCheck CheckPuzzle(std::string_view text);

// Whether `puzzle` is one that CheckPuzzle gives as it stands: every word four different
// letters A to Z, none given twice, and Letters exactly the 24 letters they use.
bool IsUsable(const TPuzzle& puzzle);

// The words, one a line, each line ending in '\n': the form for the memo and for a file.
// CheckPuzzle(PuzzleText(p)) gives p back.
std::string PuzzleText(const TPuzzle& puzzle);

}  // namespace solver
