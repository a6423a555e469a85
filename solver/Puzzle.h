#pragma once
// A puzzle of the dice kind: a list of words that four dice of six faces must each throw, and
// the 24 letters the dice carry. The built-in puzzle is one; a user's list becomes one after
// CheckPuzzle accepts it.
//
// A usable puzzle: every word is one to four different letters A to Z (a word's letters stand
// on different dice), no word is listed twice, at least one word has four letters (it names the
// dice), and Letters are exactly 24 letters holding every letter of the words. The letters of
// Letters that stand in no word are free: they go on the faces the words leave, by elimination.
// The two letters outside Letters are on no die. Whether the dice exist is a separate question
// (SolutionCount.h): a usable puzzle may have no solution.

#include <array>
#include <cstddef>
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
  TLetterMask Letters = 0;         // the 24 letters of the dice: the words' and the free ones
};

// The letters the words of `puzzle` use.
TLetterMask WordLetters(const TPuzzle& puzzle);
// The letters of the dice that stand in no word: Letters less WordLetters.
TLetterMask FreeLetters(const TPuzzle& puzzle);
// The two letters on no die: A to Z less Letters.
TLetterMask LettersOnNoDie(const TPuzzle& puzzle);

// What keeps one word (as read, upper-cased) from being a word of the kind.
enum class TWordProblem {
  None,         // one to four different letters A to Z
  NotALetter,   // a character outside A to Z
  TooLong,      // five letters or more
  LetterTwice,  // a letter appears twice
};
TWordProblem WordProblemOf(std::string_view word);
// Whether `word` is of the kind and has four letters, so that it names the dice when it starts.
bool IsFullWord(std::string_view word);

// The sixteen PuzzleWords in table order; Letters == AllLettersMask.
const TPuzzle& BuiltInPuzzle();

// The puzzle of `words` as they stand (upper case, each once; not checked): the words and, when
// `onNoDie` is 0, the letters they use; otherwise every letter but those of `onNoDie`.
TPuzzle PuzzleOfWords(std::vector<std::string> words, TLetterMask onNoDie = 0);

// A puzzle file read and checked: the puzzle, or the first problem met.
struct TPuzzleCheck {
  enum class TProblem {
    None,             // usable: Puzzle is filled
    NotALetter,       // Word holds a character outside A to Z
    TooLong,          // Word has five letters or more
    LetterTwice,      // Word has a letter twice
    LineLetterCount,  // the line "without:" names Count letters, not two
    LineNotALetter,   // the line names Word, which is not one letter A to Z
    LineLetterTwice,  // the line names Letter twice
    LineTwice,        // a second line "without:"
    NoWords,          // no word at all
    LetterCount,      // no line "without:", and the words use Count letters, not 24
    OnNoDie,          // Word uses Letter, which the line puts on no die (OnNoDie)
    NoFullWord,       // no word of four letters to name the dice after
  };
  bool Usable = false;
  TProblem Problem = TProblem::NoWords;
  // The word as read, upper-cased (for a line's entry, as typed): what the problem names.
  std::string Word{};
  char Letter = 0;
  int Count = 0;
  // The letters the line "without:" names, 0 without one; Usable: the words' count and letters.
  TLetterMask OnNoDie = 0;
  std::size_t Words = 0;
  int WordLetters = 0;
  TPuzzle Puzzle{};  // filled when Usable
};

// Reads `text` leniently and checks it, stopping at the first problem in reading order (the
// words and the line as they come, then the list as a whole: NoWords, LetterCount or OnNoDie,
// NoFullWord). The format:
//   - lines end at LF or CR; '#' starts a comment that runs to the end of the line;
//   - words are separated by blanks (space, tab, vertical tab, form feed), commas, semicolons
//     and line ends; lower-case a to z are read as upper case; a word given again counts once;
//   - a line whose first entry is "without:" (any case) names the two letters on no die,
//     separated by blanks or commas; at most one such line, anywhere. With it, the dice carry
//     the other 24 letters; without it, the words must use exactly 24.
// `text` is UTF-8 (or any 8-bit text), a byte-order mark at its start skipped: every other byte
// outside A-Z and a-z in a word is "not a letter". Linear in the length of `text`.
TPuzzleCheck CheckPuzzle(std::string_view text);

// The words of `text` read as CheckPuzzle reads them, upper-cased, in order, repeats and words
// not of the kind included, the line "without:" left out: the entries a word source takes.
std::vector<std::string> PuzzleEntries(std::string_view text);

// Whether `puzzle` is usable (see the top of this file): one that CheckPuzzle gives.
bool IsUsable(const TPuzzle& puzzle);

// The words, one a line, each line ending in '\n', after the line "without: Q X" when some
// letter is free: the form for the memo and for a file. CheckPuzzle(PuzzleText(p)) gives p
// back.
std::string PuzzleText(const TPuzzle& puzzle);

}  // namespace solver
