#pragma once
// TPlayGrid: the pencil marks of the page "  Play": a row for each die, a column for each letter
// of the puzzle. A cell is open, marked "not on this die" (a cross), or holds the letter placed
// on that die (a dot; a dot and a cross where the letter stands on a die it is marked off). A
// click, Space or Return toggles the cell's mark. Letter and digit keys are left to the page,
// which places letters with them.

#include <QTableWidget>
#include <string>

#include "solver/Position.h"

namespace window {

class TPlayGrid final : public QTableWidget {
  Q_OBJECT

 public:
  explicit TPlayGrid(QWidget* parent);

  // One column for each letter of `letters`, alphabetically.
  void SetLetters(solver::TLetterMask letters);
  // Shows `position`'s marks and placements; the marks of `wrongMarks` (per letter index, bit
  // d - 1 for die d) in red.
  void Show(const solver::TPosition& position,
            const std::array<unsigned, solver::LetterCount>& wrongMarks);
  char LetterOfColumn(int column) const;

 signals:
  void Toggled(char letter, int die);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::string letters_;
};

}  // namespace window
