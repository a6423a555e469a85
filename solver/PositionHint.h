#pragma once
// A hint for a game being played: the next step of the puzzle's explanation that the player's
// position does not already hold, with its dice in the player's numbering.
//
// From the player's position, what the player knows is what it places and marks: a letter on a
// die, so not on the other three, and a letter not on a marked die. The explanation's dice are
// renamed to the player's by the first of the 24 renamings, in lexicographic order, under which
// the position agrees with the solution. Until the player holds the naming of the dice (step 1),
// that step is the hint; after it, the hint is the first step of the explanation from what the
// player knows (Explain(puzzle, known)), so it may rest on letters the player found out of the
// explanation's order. Its number is that of the first step of the whole explanation whose claims
// are not all known. A position that agrees with no solution gets no step: its mistakes come
// first.

#include <array>

#include "solver/Explanation.h"
#include "solver/Position.h"
#include "solver/Puzzle.h"

namespace solver {

// Die e of the explanation is the player's die Renaming[e - 1]; a permutation of 1..4.
using TRenaming = std::array<int, DieCount>;

struct THint {
  enum class TKind {
    Mistakes,          // the position agrees with no solution: Mistakes letters are wrong
    Step,              // Step, renamed, is the next step; Number is its number (from 1)
    Solved,            // every letter placed where the solution has it: nothing to hint
    NoSolution,        // the puzzle has no solution
    SeveralSolutions,  // the explanation stops short of a solution: no step follows from it
  };
  TKind Kind = TKind::Solved;
  int Mistakes = 0;
  int Number = 0;
  TStep Step{};
};

// `step` with every die it names (its claims, its dice, its supposition and contradiction)
// renamed by `renaming`.
TStep RenamedStep(const TStep& step, const TRenaming& renaming);

// The hint for `position` on `puzzle`, whose explanation is `explanation` (Explain(puzzle)).
// Searches as CheckPosition does, and at most once.
THint NextHint(const TPuzzle& puzzle, const TExplanation& explanation, const TPosition& position);

}  // namespace solver
