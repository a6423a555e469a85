/*
 * Draws lettered dice as unfolded nets beside a table that tells which die shows each letter of
 * each word. SetDice sorts each die's letters, hands them to that die's net and fills the table
 * from the same sorted copies, while Clear empties all of it. Both end by refitting the table's
 * width to its contents. The nets size themselves from their font, so measuring and painting share
 * one face size.
 */
#include "widgets/DiceView.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

namespace widgets {
namespace {

// Cells of the net, as (column, row) in a grid of four columns and three rows, in the order the
// letters go on: the top face, the row of four, the bottom face.
constexpr std::array<QPoint, TDiceView::FaceCount> FaceCells = {
    {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 2}}};
constexpr int NetColumns = 4;
constexpr int NetRows = 3;

// Letters spaced by blanks: "AHJTWZ" -> "A H J T W Z".
QString Spaced(const std::string& letters) {
  // Each char counts as one Latin-1 letter, and an empty string gives an empty result.
  QStringList spaced;
  for (const char letter : letters) spaced << QString(QLatin1Char(letter));
  return spaced.join(QLatin1Char(' '));
}

}  // namespace

// The caption comes from TDiceView's translation context, so it shares one translation with the
// table's headings.
TDieNet::TDieNet(QWidget* parent, int number)
    : QWidget(parent), name_(TDiceView::tr("Die %1").arg(number)) {
  setObjectName(QStringLiteral("Die%1").arg(number));
  setAccessibleName(name_);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TDieNet::SetLetters(const std::string& letters) {
  letters_ = letters;
  setAccessibleDescription(Spaced(letters));
  update();
}

// A font set in points reports a pixel size of -1, so only the unit in use is scaled. In whole
// pixels the half is cut off: 13 becomes 19.
QFont TDieNet::LetterFont() const {
  QFont letterFont = font();
  letterFont.setBold(true);
  if (letterFont.pixelSize() > 0) {
    letterFont.setPixelSize(letterFont.pixelSize() * 3 / 2);
  } else {
    letterFont.setPointSizeF(letterFont.pointSizeF() * 1.5);
  }
  return letterFont;
}

// A face holds its letter with room around it, whatever the font.
int TDieNet::FaceSize() const {
  const QFontMetrics metrics(LetterFont());
  return std::max(metrics.height(), metrics.horizontalAdvance(QLatin1Char('W'))) * 2;
}

QSize TDieNet::sizeHint() const {
  const int face = FaceSize();
  // The 2 extra pixels leave room for the outline, as cells start at offset 1. With a face of 40
  // and a caption of 16 this gives 162 by 138, and the rightmost cell ends at 161.
  return {NetColumns * face + 2, fontMetrics().height() + NetRows * face + 2};
}

void TDieNet::changeEvent(QEvent* event) {
  // The size hint depends on the font, and the layout asks for it again only when told.
  if (event->type() == QEvent::FontChange) updateGeometry();
  QWidget::changeEvent(event);
}

void TDieNet::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette& colours = palette();
  const int face = FaceSize();
  const int captionHeight = fontMetrics().height();

  painter.setPen(colours.color(QPalette::WindowText));
  painter.drawText(QRect(0, 0, width(), captionHeight), Qt::AlignLeft | Qt::AlignVCenter, name_);

  painter.setFont(LetterFont());
  QPen edge(colours.color(QPalette::WindowText));
  edge.setCosmetic(true);
  for (std::size_t i = 0; i < FaceCells.size(); ++i) {
    const QRectF cell(1 + FaceCells[i].x() * face, 1 + captionHeight + FaceCells[i].y() * face,
                      face, face);
    // Set anew for each face, because drawing a letter changes the pen.
    painter.setPen(edge);
    painter.setBrush(colours.brush(QPalette::Base));
    painter.drawRect(cell);
    // With fewer letters than faces the remaining faces stay blank; surplus letters are not drawn.
    if (i < letters_.size()) {
      painter.setPen(colours.color(QPalette::Text));
      painter.drawText(cell, Qt::AlignCenter, QString(QLatin1Char(letters_[i])));
    }
  }
}

TDiceView::TDiceView(QWidget* parent) : QWidget(parent) {
  setAccessibleName(tr("Dice"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* netGrid = new QGridLayout;
  for (int die = 0; die < DieCount; ++die) {
    nets_[static_cast<std::size_t>(die)] = new TDieNet(this, die + 1);
    netGrid->addWidget(nets_[static_cast<std::size_t>(die)], die / 2, die % 2);
  }
  // The row below the nets takes the spare height, so they stay together at the top.
  netGrid->setRowStretch(2, 1);
  layout->addLayout(netGrid);

  table_ = new QTableWidget(0, DieCount, this);
  table_->setObjectName(QStringLiteral("DiceTable"));
  table_->setAccessibleName(tr("The die that shows each letter of each word"));
  QStringList headings;
  for (int die = 1; die <= DieCount; ++die) headings << tr("Die %1").arg(die);
  table_->setHorizontalHeaderLabels(headings);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  // Tab moves on to the next control instead of from cell to cell.
  table_->setTabKeyNavigation(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  layout->addWidget(table_);
  layout->addStretch(1);
  // Needs the nets and the table, so it comes after both are built.
  Clear();
}

// The table is as wide as its headings and letters, with room for its scroll bar, so it never
// scrolls sideways.
void TDiceView::FitTable() {
  // The sections are measured first, since the width below adds up their current sizes.
  table_->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
  table_->verticalHeader()->resizeSections(QHeaderView::ResizeToContents);
  const int headerWidth = table_->verticalHeader()->sizeHint().width();
  table_->setFixedWidth(2 * table_->frameWidth() + headerWidth +
                        table_->horizontalHeader()->length() +
                        table_->verticalScrollBar()->sizeHint().width());
}

void TDiceView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitTable();
  QWidget::changeEvent(event);
}

void TDiceView::SetDice(const TDice& dice, const std::vector<std::string>& words) {
  QStringList described;
  for (std::size_t die = 0; die < dice.size(); ++die) {
    std::string letters = dice[die];
    // Sorting a copy leaves the caller's dice alone and fixes the faces: "WJAHTZ" becomes
    // "AHJTWZ", with A on top, H J T W across and Z at the bottom.
    std::sort(letters.begin(), letters.end());
    dice_[die] = letters;
    nets_[die]->SetLetters(letters);
    described << tr("Die %1: %2").arg(die + 1).arg(Spaced(letters));
  }
  setAccessibleDescription(described.join(QStringLiteral("; ")));

  table_->setUpdatesEnabled(false);
  table_->setRowCount(static_cast<int>(words.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    const std::string& word = words[static_cast<std::size_t>(row)];
    // The table owns its items and deletes the one replaced, so rows kept from an earlier call
    // leak nothing.
    table_->setVerticalHeaderItem(row, new QTableWidgetItem(QString::fromStdString(word)));
    for (int die = 0; die < DieCount; ++die) {
      QString shown;
      // Letters keep the word's order and repeats: for "THAT", a die with A and T shows "TAT". A
      // letter on two dice appears in both columns, one on no die in none.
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

}  // namespace widgets
