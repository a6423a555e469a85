#pragma once
// A puzzle explained as a person solves it: numbered steps, each one rule applied to what is
// known, from the naming of the dice to the solution, and the level the puzzle demands.
//
// What is known is, for every letter of the puzzle, the set of dice (1..4, as a 4-bit mask) still
// open to it. A step's claims narrow those sets; nothing a later step says takes a claim back.
// Every word has one letter on each die and every die six letters: the rules below use nothing
// else.
//
// The rules, in the order the explanation tries them (RULES is filled in below).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/Letters.h"
#include "solver/Puzzle.h"

namespace solver {

// The levels of the rules, in the order the explanation tries them: each step uses the lowest
// level that makes progress; a puzzle's level is the highest level its explanation uses.
enum class TLevel { Easy, Medium, Hard, Expert };

enum class TRule {
  NamedDice,        // step 1: the starting word's letters on dice 1 to 4
  Partners,         // Easy: letters that share a word with a placed letter are not on its die
  LastDie,          // Easy: a letter with one die left goes there
  FullDie,          // Easy: a die with six letters takes no more
  OnlyPlaceInWord,  // Medium: the one letter of a word that can still go on a die goes there
  CountOnDie,       // Medium: a die with k free faces and exactly k letters open to it takes them
  TiedLetters,      // Hard: n letters of a word open to the same n dice keep the word's others off
  TiedDice,         // Hard: letters confined to a group of dice fill its free faces: others off
  WordsFillDie,     // Hard: words that need a die's free faces, sharing no letter: others off
  Trial,            // Expert: supposing a letter on a die leads to a contradiction
};

// NamedDice counts as Easy.
TLevel LevelOf(TRule rule);

// "X on die D" or "X not on die D"; Die is 1..4.
struct TClaim {
  char Letter = 'A';
  int Die = 1;
  bool On = true;
  bool operator==(const TClaim&) const = default;
};

// What made a contradiction (of a trial's supposition, or of the puzzle itself).
struct TContradiction {
  enum class TKind {
    LetterWithoutDie,  // Letter has no die left
    DieOverfull,       // Die holds more than six letters
    DieShort,          // Die has fewer letters open to it than it has faces
    WordWithoutDie,    // no letter of Word can go on Die
    WordOnOneDie,      // two letters of Word on Die
    DiceOverfull,      // Letters can only go on Dice, which have fewer free faces than Letters
  };
  TKind Kind = TKind::LetterWithoutDie;
  char Letter = 0;          // where the kind names a letter
  int Die = 0;              // where the kind names a die (1..4)
  std::string Word{};       // where the kind names a word
  TLetterMask Letters = 0;  // DiceOverfull: the letters not yet placed that can only go on Dice
  unsigned Dice = 0;        // DiceOverfull: the dice, bit d - 1 for die d
  int FreeFaces = 0;        // DiceOverfull: the faces of Dice not yet taken by placed letters
  bool operator==(const TContradiction&) const = default;
};

struct TStep {
  std::vector<TClaim> Claims{};
  TRule Rule = TRule::NamedDice;
  // What the reason names, as the rule uses it:
  //   NamedDice        Word: the starting word
  //   Partners         Letters: the placed letter; Dice: its die
  //   LastDie          Letters: the letter; Dice: its die
  //   FullDie          Dice: the full die
  //   OnlyPlaceInWord  Word; Letters: its one letter that can go on the die; Dice: the die
  //   CountOnDie       Letters: the letters that fill the die; Dice: the die (free faces =
  //                    the number of Letters)
  //   TiedLetters      Word; Letters: its tied letters; Dice: the dice they are tied to
  //   TiedDice         Letters: the letters that can only go on Dice; Dice: two dice, whose free
  //                    faces number as many as Letters
  //   WordsFillDie     Words: the words that fill the die, as many as its free faces; Letters:
  //                    their letters that can go on it; Dice: the die
  //   Trial            Supposition, Contradiction, Depth
  std::string Word{};
  std::vector<std::string> Words{};
  TLetterMask Letters = 0;
  unsigned Dice = 0;  // bit d - 1 for die d
  // Trial: the supposition (the one claim holds its opposite) and where it led; Depth 1 for a
  // trial whose supposition the rules below Expert refute, 2 for one that needs a trial inside,
  // and so on.
  std::optional<TClaim> Supposition{};
  std::optional<TContradiction> Contradiction{};
  int Depth = 0;
};

struct TExplanation {
  enum class TOutcome { Solved, Stuck, NoSolution };
  std::vector<TStep> Steps{};
  TOutcome Outcome = TOutcome::Stuck;
  // The letters each die holds at the end: all six of each when Solved, those placed when Stuck.
  std::array<TLetterMask, DieCount> Dice{};
  // Stuck: the letters whose die is not fixed.
  TLetterMask OpenLetters = 0;
  // The puzzle's number of solutions (CountSolutions): 1 when Solved, more when Stuck, 0 for
  // NoSolution.
  std::uint64_t Solutions = 0;
  // NoSolution: what cannot be satisfied.
  std::optional<TContradiction> Contradiction{};
  // Solved: the highest level of its steps; none otherwise.
  std::optional<TLevel> Level{};
};

// The whole explanation of `puzzle` (a usable one, IsUsable; any other gives an explanation with
// no steps and the outcome NoSolution), the dice named after the first word of
// StartingWordOrder.
TExplanation Explain(const TPuzzle& puzzle);

// What is known after the first `steps` steps of `explanation` on `puzzle` (all of them when
// `steps` is larger): bit d - 1 of entry n set when die d is still open to the letter with index
// n; every die open to every letter of the puzzle before step 1, and 0 for letters not in it.
std::array<unsigned, LetterCount> KnownAfter(const TPuzzle& puzzle, const TExplanation& explanation,
                                             std::size_t steps);

}  // namespace solver
