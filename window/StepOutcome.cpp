#include "window/StepOutcome.h"

#include <QCoreApplication>
#include <QStringList>

namespace U_Quillor2 {
namespace {

constexpr const char* Context = "U_Quillor2::StepOutcome";

QString WithCounts(const char* pattern, const std::array<int, DieCount>& counts) {
  QString text = QCoreApplication::translate(Context, pattern);
  for (int count : counts) text = text.arg(count);
  return text;
}

}  // namespace

QString CombinationsOutcome(const std::array<int, DieCount>& counts) {
  return WithCounts(QT_TRANSLATE_NOOP("U_Quillor2::StepOutcome",
                                      "Candidate sets for dice 1 to 4: %1, %2, %3 and %4"),
                    counts);
}

QString CleaningOutcome(const std::array<int, DieCount>& counts) {
  return WithCounts(
      QT_TRANSLATE_NOOP("U_Quillor2::StepOutcome",
                        "Sets left after cleaning for dice 1 to 4: %1, %2, %3 and %4"),
      counts);
}

QString SolutionOutcome(const platform::TItemList& listing) {
  // The listing: one line per die, an empty line, the heading, then one sorted line per die.
  constexpr int SortedFrom = DieCount + 2;
  if (listing.Count() < SortedFrom + DieCount) {
    return QCoreApplication::translate("U_Quillor2::StepOutcome", "No solution found");
  }
  QStringList dice;
  for (int d = 0; d < DieCount; ++d) {
    dice << QString::fromLatin1(listing.Strings(SortedFrom + d).c_str());
  }
  return QCoreApplication::translate("U_Quillor2::StepOutcome", "Solution for dice 1 to 4: %1")
      .arg(dice.join(", "));
}

}  // namespace U_Quillor2
