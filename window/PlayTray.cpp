/*
 * Keeps one tile for each letter of the puzzle and passes their picks and the letters dropped here
 * on as signals. SetLetters builds the tiles and must come before Show, which only restyles and
 * renames those that exist. A drop leaves the tray as it is: the receiver of the signal changes
 * the position and calls Show.
 */
#include "window/PlayTray.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QMimeData>

namespace window {
namespace {

constexpr int TrayColumns = 12;

}  // namespace

TPlayTray::TPlayTray(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PlayTray"));
  setAccessibleName(tr("Letters"));
  setAcceptDrops(true);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
}

void TPlayTray::SetLetters(solver::TLetterMask letters) {
  // Deleting a tile also takes it out of the grid, so the cells are free for the new ones.
  for (TPlayTile* tile : tiles_) delete tile;
  tiles_.clear();
  auto* grid = static_cast<QGridLayout*>(layout());
  int at = 0;
  for (char letter : solver::LettersOf(letters)) {
    auto* tile = new TPlayTile(this, true);
    tile->setObjectName(QStringLiteral("PlayTile%1").arg(QLatin1Char(letter)));
    tile->Show(letter, 0, false, false);
    connect(tile, &TPlayTile::Picked, this, &TPlayTray::LetterPicked);
    // Fills row by row: the letter at index 13 goes to row 1, column 1.
    grid->addWidget(tile, at / TrayColumns, at % TrayColumns);
    tiles_.push_back(tile);
    ++at;
  }
}

void TPlayTray::Show(const solver::TPosition& position, char selected, solver::TLetterMask red) {
  for (TPlayTile* tile : tiles_) {
    const char letter = tile->Letter();
    const int die = position.DieOf(letter);
    // Die 0 means not placed; a `selected` that matches no tile leaves them all unselected.
    tile->Show(letter, die, letter == selected, (red & solver::LetterBit(letter)) != 0);
    SetName(tile, die == 0 ? tr("%1, not placed").arg(QLatin1Char(letter))
                           : tr("%1, on die %2").arg(QLatin1Char(letter)).arg(die));
  }
}

TPlayTile* TPlayTray::Tile(char letter) const {
  for (TPlayTile* tile : tiles_) {
    if (tile->Letter() == letter) return tile;
  }
  return nullptr;
}

void TPlayTray::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(TPlayTile::LetterMime)) event->acceptProposedAction();
}

void TPlayTray::dropEvent(QDropEvent* event) {
  const QByteArray letter = event->mimeData()->data(TPlayTile::LetterMime);
  // Only a payload of exactly one byte is a letter; front() needs it not to be empty.
  if (letter.size() != 1) return;
  event->acceptProposedAction();
  emit Dropped(letter.front());
}

}  // namespace window
