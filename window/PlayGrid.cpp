/*
 * Keeps a table of pencil marks with a row per die and a column per letter. SetLetters builds the
 * columns and an item for every cell; Show then writes the signs, spoken texts and colours of a
 * position into those items, so it depends on SetLetters having made them. A click, Space or
 * Return only emits Toggled with the letter and die; the cell changes at the next Show.
 */
#include "window/PlayGrid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "widgets/Contrast.h"

namespace window {
namespace {

const QString Placed = QStringLiteral("\u25CF");     // a filled circle
const QString MarkedOff = QStringLiteral("\u00D7");  // a cross
const QColor MistakeRed(204, 0, 0);

}  // namespace

TPlayGrid::TPlayGrid(QWidget* parent) : QTableWidget(parent) {
  setObjectName(QStringLiteral("PlayGrid"));
  setAccessibleName(tr("Pencil marks: dice and letters"));
  setRowCount(solver::DieCount);
  QStringList headings;
  for (int d = 1; d <= solver::DieCount; ++d) headings << tr("Die %1").arg(d);
  setVerticalHeaderLabels(headings);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Lets the columns become as narrow as the size set next, whatever minimum the style has.
  horizontalHeader()->setMinimumSectionSize(1);
  // Columns and rows get the same size, so cells are square: a font height of 16 gives 24.
  horizontalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
  // Without scroll bars, the grid relies on the size policy below to ask for room for all its
  // cells.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // Rows count from 0 and dice from 1, hence the added 1.
  connect(this, &QTableWidget::cellClicked, this,
          [this](int row, int column) { emit Toggled(LetterOfColumn(column), row + 1); });
}

// The new cells stay blank until the next Show. For 24 letters and four dice it makes 96 items.
void TPlayGrid::SetLetters(solver::TLetterMask letters) {
  letters_ = solver::LettersOf(letters);
  clearContents();
  setColumnCount(static_cast<int>(letters_.size()));
  QStringList headings;
  for (char letter : letters_) headings << QString(QLatin1Char(letter));
  setHorizontalHeaderLabels(headings);
  for (int column = 0; column < columnCount(); ++column) {
    for (int row = 0; row < rowCount(); ++row) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      setItem(row, column, item);
    }
  }
}

char TPlayGrid::LetterOfColumn(int column) const {
  // A column outside the letters, such as -1, gives 0 instead of reading past the string.
  return column >= 0 && column < static_cast<int>(letters_.size())
             ? letters_[static_cast<std::size_t>(column)]
             : 0;
}

void TPlayGrid::Show(const solver::TPosition& position,
                     const std::array<unsigned, solver::LetterCount>& wrongMarks) {
  // Worked out at every call, so the red suits the base colour of the current palette.
  const QColor red = widgets::ReadableOn(MistakeRed, palette().color(QPalette::Base));
  for (int column = 0; column < columnCount(); ++column) {
    const char letter = LetterOfColumn(column);
    for (int row = 0; row < rowCount(); ++row) {
      const int die = row + 1;
      const bool placed = position.DieOf(letter) == die;
      const bool marked = position.IsMarked(letter, die);
      // Bit 0 stands for die 1: a value of binary 0100 shifted by row 2 gives 1, a wrong mark on
      // die 3.
      const bool wrong =
          (wrongMarks[static_cast<std::size_t>(solver::LetterIndex(letter))] >> row & 1U) != 0;
      QString shown;
      QString spoken;
      // A letter placed on a die and also marked off it contradicts itself, so the cell shows both
      // signs and turns red even if `wrong` is false.
      if (placed && marked) {
        shown = Placed + MarkedOff;
        spoken = tr("%1 on die %2, marked not on it").arg(QLatin1Char(letter)).arg(die);
      } else if (placed) {
        shown = Placed;
        spoken = tr("%1 on die %2").arg(QLatin1Char(letter)).arg(die);
      } else if (marked) {
        shown = MarkedOff;
        spoken = tr("%1 not on die %2").arg(QLatin1Char(letter)).arg(die);
      } else {
        spoken = tr("%1 open on die %2").arg(QLatin1Char(letter)).arg(die);
      }
      if (wrong) spoken = tr("%1, a mistake").arg(spoken);
      QTableWidgetItem* cell = item(row, column);
      // Text, spoken text and colour are each written only where they differ, so a small change in
      // the position touches few cells.
      if (cell->text() != shown) cell->setText(shown);
      if (cell->data(Qt::AccessibleTextRole).toString() != spoken)
        cell->setData(Qt::AccessibleTextRole, spoken);
      // An empty QVariant removes the cell's own colour, and the palette's text colour applies
      // again.
      const QVariant ink = (wrong || (placed && marked)) ? QVariant(red) : QVariant();
      if (cell->data(Qt::ForegroundRole) != ink) cell->setData(Qt::ForegroundRole, ink);
    }
  }
}

// Space and Return toggle the current cell; letters and digits go to the page, for placing.
void TPlayGrid::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Keys of the numeric pad carry KeypadModifier, so its Enter and digits count as plain keys;
  // with Ctrl, Alt or Shift a key goes to the table.
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Without a current cell the key is still consumed, but nothing is emitted.
      if (currentRow() >= 0 && currentColumn() >= 0) {
        emit Toggled(LetterOfColumn(currentColumn()), currentRow() + 1);
      }
      return;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) ||
        key == Qt::Key_Delete) {
      // An ignored key event passes on to the parent widget; the table's own handler would use
      // letters and digits to search its cells.
      event->ignore();
      return;
    }
  }
  QTableWidget::keyPressEvent(event);
}

}  // namespace window
