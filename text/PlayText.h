#pragma once
// The texts of a game being played (solver/Position*.h), in the user's language: conflicts,
// the check, hints, the clock and the solved line.
//
//   conflict  "BITE has B and E on die 2", "Q is on die 4, marked not on it",
//             "K is marked not on every die"
//   check     "Everything so far agrees with a solution", "2 letters are wrong", "No solution"
//   pointer   "Look at TILE", "Look at die 3", "Look at B"
//   clock     "4:12", "1:02:03"
//   solved    "Solved in 4:12 with 1 hint"

#include <QString>
#include <optional>

#include "solver/Explanation.h"
#include "solver/PositionCheck.h"
#include "solver/PositionHint.h"

namespace text {

QString ConflictLine(const solver::TConflict& conflict);
// What Check found; `complete` when every letter is placed.
QString CheckLine(const solver::TPositionCheck& check, bool complete);
// What Show Mistakes marked.
QString MistakesLine(const solver::TPositionCheck& check);
// A hint: for a step, the pointer to where it looks (`whole` false) or its line as Step by Step
// words it (`whole` true); for the other kinds, why there is no step.
QString HintLine(const solver::THint& hint, bool whole);
// Minutes and seconds, hours in front from an hour on.
QString ClockText(long long seconds);
QString SolvedLine(long long seconds, int hints);
// The solutions a puzzle has, said where it is not one: empty for exactly one.
QString SolutionsLine(std::uint64_t solutions);
QString BestTimeLine(solver::TLevel level, long long seconds);

}  // namespace text
