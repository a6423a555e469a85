#pragma once
// How many sets of dice a puzzle has, and the dice the solver page lists for it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "solver/Letters.h"
#include "solver/Puzzle.h"

namespace solver {

// The number of solutions of `puzzle`, dice unordered: two solutions differ only in which
// letters share a die. 0 for a puzzle that is not usable (IsUsable).
//
// Counts without visiting the solutions. A puzzle with a word of fewer than four letters or a
// free letter is counted as colourings of the graph of its words (ColouringCount.h). A puzzle
// of four-letter words only that use all 24 letters has the faster count below.
//
// Every word has exactly one letter on each die, so the union U of two dice holds exactly two
// letters of every word; each solution splits into a pair of dice and the other pair in three ways,
// and U containing one fixed letter picks one union of each split. So
//   count = (1/3) * sum over 12-letter U holding the fixed letter, |U n w| = 2 for every word w,
//           of P(U) * P(the other 12 letters),
// where P(V) is the number of ways to part V into two unordered six-letter dice that keep
// apart each word's two letters in V: the balanced 2-colourings of the graph on V whose edges
// are those pairs, halved. The sets U come from a depth-first walk over the letters that
// stops as soon as some word has three letters in U or three out of it.
// No overflow: the sum is at most C(23, 11) * (C(12, 6) / 2)^2 < 2^39.
std::uint64_t CountSolutions(const TPuzzle& puzzle);

// The dice that the solver page lists for the first starting word in order of promise, die 1
// first, each die's six letters in alphabetical order; none when that word gives no listing
// (exactly when the puzzle has no solution) and for a puzzle that is not usable (IsUsable). The
// solver page's four steps, run on values.
std::optional<std::array<std::string, DieCount>> FirstListedDice(const TPuzzle& puzzle);

}  // namespace solver
