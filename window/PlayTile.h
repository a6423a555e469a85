#pragma once
// TPlayTile: one letter of the page "  Play" as a tile: in the tray, or on a face of a die. A
// click selects it; a drag carries its letter (LetterMime) to a die or back to the tray. A
// screen reader reads its accessible name, which says the letter and where it stands.

#include <QToolButton>

namespace window {

// Sets `widget`'s accessible name where it changes, so a screen reader hears only changes.
void SetName(QWidget* widget, const QString& name);

class TPlayTile final : public QToolButton {
  Q_OBJECT

 public:
  // The MIME type a dragged letter travels as: one byte, the letter 'A'..'Z'.
  static const char* const LetterMime;

  // A tile of the tray (`inTray`: a placed letter stays there, greyed, its die in a corner) or
  // a face of a die.
  TPlayTile(QWidget* parent, bool inTray);

  // The letter shown, 0 for an empty face.
  char Letter() const { return letter_; }
  // The letter, the number of the die it stands on (0 for none; a tray tile shows it in a
  // corner), whether it is selected, and whether it is marked as a mistake or a conflict.
  void Show(char letter, int die, bool selected, bool wrong);
  bool Wrong() const { return wrong_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  void Picked(char letter);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool inTray_;
  char letter_ = 0;
  int die_ = 0;
  bool selected_ = false;
  bool wrong_ = false;
  QPoint pressedAt_;
};

}  // namespace window
