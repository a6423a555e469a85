#pragma once
// What a screen reader is told when a step has ended, in the user's language.

#include <QString>
#include <array>
#include <optional>

#include "solver/Letters.h"
#include "solver/Search.h"

namespace window {

// After "Combinations": the number of candidate sets of each die, die 1 first.
QString CombinationsOutcome(const std::array<int, solver::DieCount>& counts);
// After "Clean": the number of sets left for each die, die 1 first.
QString CleaningOutcome(const std::array<int, solver::DieCount>& counts);
// After "Find Solution": the listing's lines with each die's letters sorted, or that no solution
// was found.
QString SolutionOutcome(const std::optional<solver::TChoice>& choice);

}  // namespace window
