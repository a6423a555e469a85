#pragma once
// A puzzle explained as a person solves it: numbered steps, each one rule applied to what is
// known, from the naming of the dice to the solution, and the level the puzzle demands.
//
// What is known is, for every letter of the puzzle, the set of dice (1..4, as a 4-bit mask) still
// open to it. A step's claims narrow those sets; nothing a later step says takes a claim back.
// Every word has one letter on each die and every die six letters: the rules below use nothing
// else.
//
// A letter is placed when a claim has put it on a die; a die's free faces are six less its
// placed letters. Each step is one rule applied once, with all it concludes; the rules are
// tried in this order, and the first that concludes something new makes the step:
//
//   Step 1       The dice are named: the first word in the order of promise (StartingWordOrder)
//                puts its letters on dice 1 to 4. Which die is which does not matter otherwise.
//   Easy
//   full die     A die with six letters placed takes no other letter.
//   partners     A placed letter keeps the letters it shares a word with off its die; one step
//                for each placed letter, in the order they were placed.
//   last die     A letter with one die left goes there.
//   Medium
//   count on a die
//                A die with k free faces and exactly k letters not placed still open to it takes
//                them all.
//   only place in a word
//                The one letter of a word that can still go on a die goes there.
//   Hard
//   tied letters Two or three letters of a word that together can only go on as many dice keep
//                the word's other letters off those dice.
//   tied dice    Letters that can only go on two dice, as many as those dice have free faces,
//                fill them: no other letter goes on them. (For one die this is the full die,
//                for three the count on the fourth.)
//   words fill a die
//                k words without a letter on a die that has k free faces, no two of them sharing
//                a letter that can go on it, take one face each: no other letter goes on it.
//   Expert
//   trial        Supposing a letter on a die leads, by the rules above, to a contradiction: the
//                letter is not on that die. A trial may suppose again inside it, as deep as it
//                needs (its depth); the shallowest trial found goes first, and the suppositions
//                stay in the reason, never in the claims. Only suppositions that no solution
//                has are tried: the one solution tells which, or for several solutions a search.
//
// A contradiction: a letter without a die; a die with more than six letters placed, or fewer
// than six open to it; a word with no letter for a die, or two placed on one; letters that can
// only go on two dice, more of them than those dice have free faces.
//
// The explanation ends Solved when every letter is placed, NoSolution as soon as what is known
// holds a contradiction, and Stuck when no rule concludes anything new (the puzzle has several
// solutions; its trials then stop after a bounded amount of work, about 0.1 s).
//
// Worked example, the built-in words (level Easy, 37 steps):
//   1. T on die 1, I on die 2, L on die 3, E on die 4: the dice are named after TILE
//   2. B not on die 1, D not on die 1, K not on die 1, M not on die 1, O not on die 1,
//      P not on die 1, R not on die 1, S not on die 1, U not on die 1: partners of T on die 1
//   3. B not on die 2, G not on die 2, ...: partners of I on die 2
//   ...
//   6. B on die 3: the only die left for B       (T, I and E of BITE keep it off dice 1, 2, 4)
//   7. R not on die 3: partners of B on die 3
//   ...
//   27. J not on die 3, Q not on die 3: die 3 is full         (B, G, K, L, O and U are on it)
//   ...
//   Solved: 1 = AHJTWZ, 2 = CFIMRS, 3 = BGKLOU, 4 = DENPQY
// and from FRSQ YHKR VRXY UNTO MEJD MEAU XQFW JQOP BUSH TGWI CMGO (level Expert):
//   10. K on die 3: the only letter of YHKR that can go on die 3
//   11. C not on die 3, D not on die 3, N not on die 3: die 3 has 3 free faces, one for each of
//       MEAU, JQOP and TGWI, which have no letter for it in common
//   12. G not on die 3: if G were on die 3, no letter of UNTO could go on die 3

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

// The level's name in the user's language ("Easy", "Medium", "Hard", "Expert"), UTF-8.
std::string LevelText(TLevel level);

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
