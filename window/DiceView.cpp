/*
 * Builds a view with the dice nets on the left and, beside them, a table that has a column per die
 * and a row per word. SetDice drives both: it gives each net its letters, gathers the nets' own
 * descriptions into one for the whole view, and refills the table. Clear empties the same parts.
 * Both finish in FitTable, because the table's width is fixed from its contents and has to be
 * measured again when those, the font or the style change.
 */
#include "window/DiceView.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include "window/DieNet.h"

namespace window {

TDiceView::TDiceView(QWidget* parent) : QWidget(parent) {
  setAccessibleName(tr("Dice"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* netGrid = new QGridLayout;
  for (int die = 0; die < solver::DieCount; ++die) {
    auto* net = new TDieNet(this, die + 1, tr("Die %1").arg(die + 1));
    nets_[static_cast<std::size_t>(die)] = net;
    // Two nets to a row: index 2, which is die 3, goes to row 1, column 0.
    netGrid->addWidget(net, die / 2, die % 2);
  }
  // Row 2 lies below the nets and holds nothing; it takes the spare height, so the nets stay
  // together at the top.
  netGrid->setRowStretch(2, 1);
  layout->addLayout(netGrid);

  table_ = new QTableWidget(0, solver::DieCount, this);
  table_->setObjectName(QStringLiteral("DiceTable"));
  table_->setAccessibleName(tr("The die that shows each letter of each word"));
  QStringList headings;
  for (int die = 1; die <= solver::DieCount; ++die) headings << tr("Die %1").arg(die);
  table_->setHorizontalHeaderLabels(headings);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  // Tab leaves the table at once instead of walking through its cells.
  table_->setTabKeyNavigation(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  layout->addWidget(table_);
  layout->addStretch(1);
  // Comes last, since Clear uses the nets and the table.
  Clear();
}

// The table is as wide as its headings and letters, with room for its scroll bar, so it never
// scrolls sideways.
void TDiceView::FitTable() {
  // The sections must be resized before length() is read below, as it sums their current widths.
  table_->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
  table_->verticalHeader()->resizeSections(QHeaderView::ResizeToContents);
  const int headerWidth = table_->verticalHeader()->sizeHint().width();
  // With a frame of 1, a row header of 60, columns of 200 in all and a scroll bar of 15, the width
  // is 2 + 60 + 200 + 15 = 277.
  table_->setFixedWidth(2 * table_->frameWidth() + headerWidth +
                        table_->horizontalHeader()->length() +
                        table_->verticalScrollBar()->sizeHint().width());
}

void TDiceView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitTable();
  QWidget::changeEvent(event);
}

QString TDiceView::EliminationHeading() { return tr("by elimination"); }

void TDiceView::SetDice(const TDice& dice, const std::vector<std::string>& words) {
  dice_ = dice;
  solver::TLetterMask inWords = 0;
  // The union of the letters of all words; what a die holds outside it is free. A die AHJTWZ whose
  // letters except Z occur in words keeps "Z".
  for (const std::string& word : words) inWords |= solver::LetterMask(word);
  // Per die, its letters in no word, alphabetically.
  std::array<std::string, solver::DieCount> free;
  bool anyFree = false;
  for (std::size_t die = 0; die < dice_.size(); ++die) {
    free[die] = solver::LettersOf(solver::LetterMask(dice_[die]) & ~inWords);
    anyFree |= !free[die].empty();
  }

  QStringList described;
  for (std::size_t die = 0; die < dice_.size(); ++die) {
    // SetLetters writes the net's description, so it has to run before the next line reads it.
    nets_[die]->SetLetters(dice_[die]);
    described << tr("Die %1: %2").arg(die + 1).arg(nets_[die]->accessibleDescription());
  }
  QString description = described.join(QStringLiteral("; "));
  if (anyFree) {
    QStringList placed;
    for (std::size_t die = 0; die < free.size(); ++die) {
      if (free[die].empty()) continue;
      QStringList letters;
      for (char letter : free[die]) letters << QString(QLatin1Char(letter));
      placed << tr("%1 on die %2").arg(letters.join(QLatin1Char(' '))).arg(die + 1);
    }
    description += QStringLiteral("; ") + EliminationHeading() + QStringLiteral(": ") +
                   placed.join(QStringLiteral(", "));
  }
  setAccessibleDescription(description);

  table_->setUpdatesEnabled(false);
  // Rows must exist before items are set in them. With 16 words and a free letter there are 17
  // rows, and the elimination row has index 16.
  table_->setRowCount(static_cast<int>(words.size()) + (anyFree ? 1 : 0));
  if (anyFree) {
    const int row = static_cast<int>(words.size());
    table_->setVerticalHeaderItem(row, new QTableWidgetItem(EliminationHeading()));
    for (int die = 0; die < solver::DieCount; ++die) {
      auto* item =
          new QTableWidgetItem(QString::fromStdString(free[static_cast<std::size_t>(die)]));
      item->setTextAlignment(Qt::AlignCenter);
      // The table owns the item from here on and deletes the one it replaces.
      table_->setItem(row, die, item);
    }
  }
  for (int row = 0; row < static_cast<int>(words.size()); ++row) {
    const std::string& word = words[static_cast<std::size_t>(row)];
    table_->setVerticalHeaderItem(row, new QTableWidgetItem(QString::fromStdString(word)));
    for (int die = 0; die < solver::DieCount; ++die) {
      QString shown;
      // Letters come out in the order of the word, and a die that holds two of them shows both;
      // one that holds none gets an empty cell.
      for (const char letter : word) {
        if (dice_[static_cast<std::size_t>(die)].find(letter) != std::string::npos) {
          shown += QLatin1Char(letter);
        }
      }
      auto* item = new QTableWidgetItem(shown);
      item->setTextAlignment(Qt::AlignCenter);
      table_->setItem(row, die, item);
    }
  }
  table_->setUpdatesEnabled(true);
  FitTable();
}

void TDiceView::Clear() {
  dice_ = {};
  for (TDieNet* net : nets_) net->SetLetters({});
  setAccessibleDescription(QString());
  table_->setRowCount(0);
  FitTable();
}

}  // namespace window
