#pragma once
// TPlayTray: the 24 letters of the puzzle in the page "  Play", in two rows, alphabetically. A
// placed letter stays in its place, greyed, the number of its die in a corner. A letter dropped
// on the tray asks to come off its die.

#include <QWidget>
#include <vector>

#include "solver/Letters.h"
#include "solver/Position.h"
#include "window/PlayTile.h"

namespace window {

class TPlayTray final : public QWidget {
  Q_OBJECT

 public:
  explicit TPlayTray(QWidget* parent);

  // One tile for each letter of `letters`, alphabetically.
  void SetLetters(solver::TLetterMask letters);
  // Shows where `position` puts each letter; `selected` drawn selected, `red` as mistakes.
  void Show(const solver::TPosition& position, char selected, solver::TLetterMask red);

  // The tile of `letter`, null for a letter not in the tray.
  TPlayTile* Tile(char letter) const;
  const std::vector<TPlayTile*>& Tiles() const { return tiles_; }

 signals:
  void LetterPicked(char letter);
  void Dropped(char letter);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  std::vector<TPlayTile*> tiles_;
};

}  // namespace window
