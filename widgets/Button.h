#pragma once
// A push button that Return and Enter press as Space does: down while the key is held, clicked
// when it is let go. Qt's push button outside a dialog ignores Return.
//
// Its keyboard shortcut (the `&` mnemonic of its caption, or setShortcut) clicks it at once and
// gives it the focus, so a screen reader then reads the button and what it tells after its
// action, wherever the focus was. Qt's own button clicks for a shortcut only after a delay
// (animateClick), and its delayed click comes even when the button has been disabled meanwhile:
// a shortcut followed by a click would run the button's action inside the click's. A delayed
// click that still comes (a screen reader's press action goes through animateClick) is dropped
// when it falls due on a disabled button, so a disabled button never tells anyone it was clicked.

#include <QPushButton>

namespace widgets {

class TButton : public QPushButton {
  Q_OBJECT

 public:
  TButton(const QString& caption, QWidget* parent);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
};

}  // namespace widgets
