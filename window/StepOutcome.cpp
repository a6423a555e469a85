/*
 * Words the result of a finished step as one translated sentence, from the counts of the four dice
 * or from the lines of the solution listing.
 */
#include "window/StepOutcome.h"

#include <QCoreApplication>
#include <QStringList>

namespace window {
namespace {

// Must stay the same as the context written in each QT_TRANSLATE_NOOP, or the lookup finds no
// translation and the English text is used.
constexpr const char* Context = "window::StepOutcome";

QString WithCounts(const char* pattern, const std::array<int, solver::DieCount>& counts) {
  QString text = QCoreApplication::translate(Context, pattern);
  // Each arg() fills the lowest-numbered marker left, so die 1's count goes to %1 wherever a
  // translation places it.
  for (int count : counts) text = text.arg(count);
  return text;
}

}  // namespace

QString CombinationsOutcome(const std::array<int, solver::DieCount>& counts) {
  return WithCounts(
      QT_TRANSLATE_NOOP("window::StepOutcome", "Candidate sets for dice 1 to 4: %1, %2, %3 and %4"),
      counts);
}

QString CleaningOutcome(const std::array<int, solver::DieCount>& counts) {
  return WithCounts(
      QT_TRANSLATE_NOOP("window::StepOutcome",
                        "Sets left after cleaning for dice 1 to 4: %1, %2, %3 and %4"),
      counts);
}

QString SolutionOutcome(const platform::TItemList& listing) {
  // The listing: one line per die, an empty line, the heading, then one sorted line per die.
  constexpr int SortedFrom = solver::DieCount + 2;
  if (listing.Count() < SortedFrom + solver::DieCount) {
    return QCoreApplication::translate("window::StepOutcome", "No solution found");
  }
  QStringList dice;
  for (int d = 0; d < solver::DieCount; ++d) {
    dice << QString::fromStdString(listing.Strings(SortedFrom + d));
  }
  return QCoreApplication::translate("window::StepOutcome", "Solution for dice 1 to 4: %1")
      .arg(dice.join(", "));
}

}  // namespace window
