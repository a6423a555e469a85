#pragma once
// TPlayDie: one die of the page "  Play" as the net of a cube, its name above: six faces that
// show the letters the player put on it, alphabetically, the rest empty. A letter dropped on
// the die (TPlayTile::LetterMime) asks to go on it; a face clicked asks for its letter, or for
// the selected one to go on the die.

#include <QLabel>
#include <QWidget>
#include <array>

#include "solver/Letters.h"
#include "window/PlayTile.h"

namespace window {

class TPlayDie final : public QWidget {
  Q_OBJECT

 public:
  // The die numbered `number` (1..4).
  TPlayDie(QWidget* parent, int number);
  int Number() const { return number_; }

  // Shows `letters` (at most six) on the faces; `selected` is drawn selected, the letters of
  // `red` as mistakes or conflicts.
  void Show(solver::TLetterMask letters, char selected, solver::TLetterMask red);

  // The faces: the top face, the row of four, the bottom face.
  std::array<TPlayTile*, solver::FacesPerDie> Faces{};

 signals:
  // A face was clicked; `letter` is its letter, 0 for an empty face.
  void FacePicked(int die, char letter);
  void Dropped(int die, char letter);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  int number_;
  QLabel* caption_ = nullptr;
};

}  // namespace window
