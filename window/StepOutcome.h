#pragma once
// What a screen reader is told when a step has ended, in the user's language.

#include <QString>
#include <array>

#include "platform/ItemList.h"
#include "solver/SolverSteps.h"

namespace window {

// After "Combinations": the number of candidate sets of each die, die 1 first.
QString CombinationsOutcome(const std::array<int, solver::DieCount>& counts);
// After "Clean": the number of sets left for each die, die 1 first.
QString CleaningOutcome(const std::array<int, solver::DieCount>& counts);
// After "Find Solution": the lines of the listing with each die's letters sorted (the lines
// after the heading of the sorted part), or that no solution was found when it is empty.
QString SolutionOutcome(const platform::TItemList& listing);

}  // namespace window
