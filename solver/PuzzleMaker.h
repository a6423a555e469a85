#pragma once
// Puzzles made from a list of words: one with exactly one solution at a chosen level, and a
// puzzle with several solutions made unique by adding words.
//
// Making a puzzle, from a seed:
//   1. Dice that every letter can reach: 24 letters parted into four dice of six, such that
//      every die letter is in some source word those dice throw (one letter on each die). The
//      two letters left out are drawn uniformly once, so every letter the source uses is left
//      out about equally often, and kept while dice are drawn for them; the rest parted at
//      random, a draw that some letter cannot reach drawn again, and the letters left out drawn
//      again only after many such draws in a row. When free letters are asked for, they are
//      drawn from one die (two on different dice could change places) and need no word.
//   2. The source words those dice throw, shuffled, taken from the front until the puzzle has
//      exactly one solution and a level no higher than the one asked for (each found by halving,
//      as more words only narrow the solutions and, as the explanation's survey found, mostly
//      lower the level).
//   3. Every word that is not needed dropped, in the order taken, until none is: removing any
//      one word of the result leaves more than one solution, a letter other than the free ones
//      in no word, or a puzzle of a higher level than the one asked for (so easy puzzles keep
//      the words that make them easy).
//   4. The result taken when its level is the one asked for; otherwise the next dice from 1.
// Of minimal random puzzles without a bound on the level about 6% are Easy, 6% Medium, 56% Hard
// and 32% Expert: step 2's bound keeps Easy and Medium within reach, step 4 finds the Expert
// ones in a few tries.
//
// The random numbers come from std::mt19937 through this file's own uniform draws and shuffles
// (the standard library's distributions and std::shuffle differ between implementations), so
// the same words, level and seed make the same puzzle everywhere. The search is bounded by a
// fixed amount of work, not by time, for the same reason.
//
// Both makers can be stopped: they poll the stop token they are given between one count or
// explanation of a puzzle and the next, and between dice drawn, each at most a few
// milliseconds of work, and then give up with the outcome Stopped. They use plain values only,
// no widgets and no shared state that changes, so a worker thread can run them.

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "solver/Explanation.h"
#include "solver/Letters.h"
#include "solver/Puzzle.h"

namespace solver {

// The most letters of the dice a made puzzle leaves to elimination (free letters).
inline constexpr int MostFreeLetters = 2;

// What MakePuzzle is asked for.
struct TMakeRequest {
  TLevel Level = TLevel::Medium;
  // How many of the dice's 24 letters stand in no word, 0 to MostFreeLetters (clamped): the
  // published style, whose file names the letters on no die (PuzzleText writes the line).
  int FreeLetters = 0;
};

struct TMadePuzzle {
  enum class TProblem {
    None,           // Puzzle is made
    TooFewWords,    // the source has fewer than six words of the kind, or they use fewer than
                    // 24 letters: SourceWords and SourceLetters say how many
    NoDice,         // no dice set found that every letter can reach and that gives exactly one
                    // solution, within the bound of the search
    LevelNotFound,  // puzzles with one solution found, none at the level asked for
    Stopped,        // the stop token was stopped before a puzzle was found
  };
  TProblem Problem = TProblem::None;
  // None: the puzzle, with exactly one solution, every word needed for it or for the level, and
  // level Level; its words
  // in the order they were taken, its Letters the dice's 24 (the free ones among them).
  TPuzzle Puzzle{};
  TLevel Level = TLevel::Easy;
  std::uint32_t Seed = 0;
  // The distinct words of the kind in the source, and the letters they use.
  std::size_t SourceWords = 0;
  int SourceLetters = 0;
};

// A puzzle of `request` made from `words` (upper case; entries that are not four different
// letters A to Z are ignored, a word given twice counts once) from `seed`, as the header
// describes. Deterministic for the same words in the same order, request and seed. TooFewWords
// is told even when `stop` is stopped already; after that, Stopped as soon as it is.
TMadePuzzle MakePuzzle(const std::vector<std::string>& words, const TMakeRequest& request,
                       std::uint32_t seed, std::stop_token stop = {});
// The same, at `level` with no free letters.
TMadePuzzle MakePuzzle(const std::vector<std::string>& words, TLevel level, std::uint32_t seed,
                       std::stop_token stop = {});

// The first line of a made puzzle's file: "# Medium, seed 4711, from american-english", and
// ", common words" after it when only the common words of the source were taken.
std::string MadeComment(TLevel level, std::uint32_t seed, std::string_view source,
                        bool commonOnly = false);

struct TMadeUnique {
  enum class TOutcome {
    Unique,         // Added makes the puzzle's solution unique
    AlreadyUnique,  // the puzzle has one solution as it stands: nothing added
    NoSolution,     // the puzzle has no solution: Conflict says what cannot be satisfied
    NotUsable,      // the puzzle is not usable (IsUsable): nothing to make unique
    NotFound,       // no words of the source found that leave exactly one solution
    Stopped,        // the stop token was stopped before the outcome was known: nothing else set
  };
  TOutcome Outcome = TOutcome::NotFound;
  // The letters that can stand on more than one die across the solutions, the dice named after
  // the first word in the order of promise (StartingWordOrder): 0 unless the puzzle has several
  // solutions.
  TLetterMask OpenLetters = 0;
  // Unique: the source words added, in the order added; none of them can be left out.
  std::vector<std::string> Added{};
  // Unique: the puzzle's words and then Added.
  TPuzzle Puzzle{};
  // NoSolution: the word or letters that conflict, as the explanation finds them.
  std::optional<TContradiction> Conflict{};
};

// Makes `puzzle` unique with the fewest words of `words` (upper case, as MakePuzzle takes them)
// that it finds: every word of the puzzle kept, source words of its letters that one of its
// solutions throws added one at a time, each time the one that leaves the fewest solutions,
// until one is left; then each added word that is not needed dropped. Deterministic. NotUsable
// is told even when `stop` is stopped already; after that, Stopped as soon as it is. One step
// polls nothing: the dice of the first solution (FirstListedDice), which takes up to some tens
// of milliseconds for a puzzle with many solutions.
TMadeUnique MakeUnique(const TPuzzle& puzzle, const std::vector<std::string>& words,
                       std::stop_token stop = {});

}  // namespace solver
