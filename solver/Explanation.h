#pragma once
// A puzzle explained as a puzzle setter writes it: numbered steps, each one rule applied to what
// is known, from the naming of the dice to the solution, and the level the puzzle demands.
//
// What is known is, for every letter of the puzzle, the set of dice (1..4, as a 4-bit mask) still
// open to it. A step's claims narrow those sets; nothing a later step says takes a claim back.
// Every letter of a word stands on a die of its own and every die has six letters; a word of
// four letters (a full word) has one letter on each die, and only full words name the dice.
// Letters of the dice in no word (free letters) go on the faces the words leave.
//
// A letter is placed when a claim has put it on a die; a die's free faces are six less its
// placed letters. Two consequences need no step and are no claims: a placed letter keeps the
// letters it shares a word with off its die, and a die with six letters placed takes no other.
// The reasons name them where they are used. Each step is one rule applied once, with all it
// concludes; the rules are tried in this order, and the first that concludes something new
// makes the step (solver/Reasoner.h holds the rules, each once):
//
//   Step 1       The dice are named: a full word puts its letters on dice 1 to 4.
//   Easy
//   last die     A word letter with one die left goes there; its reason names, for each die
//                ruled out, the word and its letters that keep it off (or the full die, or the
//                step that ruled it out). A letter whose one word keeps it off all three other
//                dice completes that word; such a letter goes first, then alphabetical order.
//   elimination  When only free letters are left, each with one die open, they fill the free
//                faces.
//   Medium
//   count on a die
//                A die with k free faces and exactly k letters not placed still open to it takes
//                them all.
//   only place in a word
//                The one letter of a full word that can still go on a die goes there.
//   Hard
//   tied letters Two or three letters of a word that together can only go on as many dice keep
//                the word's other letters off those dice.
//   tied dice    Letters that can only go on two dice, as many as those dice have free faces,
//                fill them: no other letter goes on them.
//   words fill a die
//                k full words without a letter on a die that has k free faces, no two of them
//                sharing a letter that can go on it, take one face each: no other letter goes on
//                it.
//   Expert
//   trial        Supposing a letter on a die leads, by the rules above, to a contradiction: the
//                letter is not on that die (and on its last die, when one is left). A trial may
//                suppose again inside it, as deep as it needs (its depth); the shallowest trial
//                found goes first; of those without a trial inside, among the letters with the
//                fewest dice open, the one whose chain is the shortest to read of the first found
//                and a few after it. Its chain holds the steps, as the rules below Expert would
//                take them under the supposition, that lead to the contradiction, each with only
//                the claims the contradiction rests on; the suppositions stay in the reason,
//                never in the claims. Only suppositions that no solution has are tried: the one
//                solution tells which, or for several solutions a search.
//
// A contradiction: a letter without a die; a die with more than six letters placed, or fewer
// than six open to it; a full word with no letter for a die, or a word with two placed on one;
// letters that can only go on two dice, more of them than those dice have free faces.
//
// A solved explanation leaves out the claims that place no letter and that no later step rests
// on, and the steps left without a claim (its reasons' step numbers follow): a trial that puts
// its letter on its last die claims that alone. Its level is the highest of the steps kept.
//
// The explanation ends Solved when every letter is placed, NoSolution as soon as what is known
// holds a contradiction, and Stuck when no rule concludes anything new (the puzzle has several
// solutions; its trials then stop after a bounded amount of work, about 0.1 s).
//
// The starting word: a puzzle with one solution is explained from each full word in turn, and
// its level is the lowest that one of them reaches. The two words that reach it with the
// lightest steps (a trial weighs most, a placement that completes its word least; the first in
// the order of promise, StartingWordOrder, among equals) are written in full, chains and all,
// and the one shorter to read is kept, the lightest among equals, and only where its level is
// the lightest one's. An Expert puzzle's are also written with a trial before the Hard rules
// where the trial's chain is short, under each of two limits on its length, and the shortest to
// read of the six kept: such a trial can take the place of a Hard step's exclusions and of the
// steps that cite them. Other puzzles are explained from the first full word in that order.
//
// Worked example, the built-in words (level Easy, 21 steps):
//   1. T on die 1, I on die 2, L on die 3, E on die 4: TILE names the dice
//   2. B on die 3: completes BITE
//   3. H on die 1: HELM keeps it off dice 3 and 4, NIGH off die 2
//   4. M on die 2: completes HELM
//   ...
//   Solved: 1 = AHJTWZ, 2 = CFIMRS, 3 = BGKLOU, 4 = DENPQY

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/Letters.h"
#include "solver/Levels.h"
#include "solver/Puzzle.h"

namespace solver {

enum class TRule {
  NamedDice,        // step 1: the starting word's letters on dice 1 to 4
  LastDie,          // Easy: a word letter with one die left goes there
  Elimination,      // Easy: the free letters, each with one die left, fill the free faces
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
    DieShort,          // Die has fewer letters open to it (Letters) than it has faces
    WordWithoutDie,    // no letter of Word can go on Die
    WordOnOneDie,      // two letters of Word on Die
    DiceOverfull,      // Letters can only go on Dice, which have fewer free faces than Letters
  };
  TKind Kind = TKind::LetterWithoutDie;
  char Letter = 0;     // where the kind names a letter
  int Die = 0;         // where the kind names a die (1..4)
  std::string Word{};  // where the kind names a word
  // DiceOverfull: the letters not yet placed that can only go on Dice; DieShort: the letters
  // open to Die, those placed on it among them.
  TLetterMask Letters = 0;
  unsigned Dice = 0;  // DiceOverfull: the dice, bit d - 1 for die d
  int FreeFaces = 0;  // DiceOverfull: the faces of Dice not yet taken by placed letters
  bool operator==(const TContradiction&) const = default;
};

// Why a letter is not on some dice, as the reason of its placement names it.
struct TCause {
  enum class TKind {
    Word,     // Letters of Word, on Dice, keep it off them
    FullDie,  // Dice are full
    Step,     // step Step (from 1) ruled it out of Dice
  };
  TKind Kind = TKind::Word;
  std::string Word{};
  std::string Letters{};  // Word: its letters on Dice, in the order of the dice
  unsigned Dice = 0;      // bit d - 1 for die d
  int Step = 0;
  bool operator==(const TCause&) const = default;
};

struct TStep {
  std::vector<TClaim> Claims{};
  TRule Rule = TRule::NamedDice;
  // What the reason names, as the rule uses it:
  //   NamedDice        Word: the starting word
  //   LastDie          Letters: the letter; Dice: its die; Causes: why not on each other die,
  //                    words first (the one that rules out most dice first), then full dice,
  //                    then steps; one word ruling out all three other dice completes it
  //   Elimination      Letters: the free letters
  //   OnlyPlaceInWord  Word; Letters: its one letter that can go on the die; Dice: the die
  //   CountOnDie       Letters: the letters that fill the die; Dice: the die (free faces =
  //                    the number of Letters)
  //   TiedLetters      Word; Letters: its tied letters; Dice: the dice they are tied to
  //   TiedDice         Letters: the letters that can only go on Dice; Dice: two dice, whose free
  //                    faces number as many as Letters
  //   WordsFillDie     Words: the words that fill the die, as many as its free faces; Letters:
  //                    their letters that can go on it; Dice: the die
  //   Trial            Supposition, Contradiction, Depth; Chain (empty inside a chain)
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
  std::vector<TCause> Causes{};
  // Trial: the steps that lead from the supposition to Contradiction, as the rules below Expert
  // take them, only those the contradiction rests on (a placement's chief word in Word, a trial
  // inside with its claim); a trial inside a trial has no chain of its own.
  std::vector<TStep> Chain{};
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
// no steps and the outcome NoSolution), from the starting word chosen as above.
TExplanation Explain(const TPuzzle& puzzle);

// The explanation from what a player knows: `known` holds, per letter index, the dice (bit d - 1
// for die d) still open to it, in the numbering of the dice that names them after some full word
// whose letters it places one on each die; each fact of it agrees with a solution. Its steps
// follow from there as the whole explanation's do, numbered from 1; where a step names a step,
// it is one of these. Without such a word placed, the whole explanation (Explain(puzzle)); a
// `known` that no solution has gives an explanation without steps and the outcome NoSolution.
TExplanation Explain(const TPuzzle& puzzle, const std::array<unsigned, LetterCount>& known);

// What the claims of the first `steps` steps of `explanation` on `puzzle` say (all of them when
// `steps` is larger): bit d - 1 of entry n set when die d is still open to the letter with index
// n; every die open to every letter of the puzzle before step 1, and 0 for letters not in it.
// The consequences that need no step (see above) are not applied.
std::array<unsigned, LetterCount> KnownAfter(const TPuzzle& puzzle, const TExplanation& explanation,
                                             std::size_t steps);

}  // namespace solver
