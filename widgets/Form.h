#pragma once
// A top-level window that runs DoShow when it is shown (before it appears on the screen) and
// DoActivate when it first becomes the active window. The window stays the program's active
// window from then on, so switching away and back does not activate it again.

#include <QWidget>

namespace platform {

class TForm : public QWidget {
  Q_OBJECT

 public:
  explicit TForm(QWidget* parent = nullptr);

 protected:
  virtual void DoShow() {}
  virtual void DoActivate() {}
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool activated_ = false;
};

}  // namespace platform
