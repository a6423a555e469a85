#pragma once
// A push button that Return and Enter press as Space does: down while the key is held, clicked
// when it is let go. Qt's push button outside a dialog ignores Return. Its keyboard shortcut
// (setShortcut) clicks it and gives it the focus, so a screen reader then reads the button and
// what it tells after its action, wherever the focus was.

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
};

}  // namespace widgets
