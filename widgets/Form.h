#pragma once
// A top-level window that runs DoShow when it is shown (before it appears on the screen),
// DoFirstExpose when its contents first reach the screen (before they are painted; a window
// manager's frame around it is known by then), and DoActivate when it first becomes the active
// window. The window stays the program's active window from then on, so switching away and back
// does not activate it again.

#include <QWidget>

namespace widgets {

class TForm : public QWidget {
  Q_OBJECT

 public:
  explicit TForm(QWidget* parent = nullptr);

 protected:
  virtual void DoShow() {}
  virtual void DoActivate() {}
  virtual void DoFirstExpose() {}
  // Whether DoActivate has run.
  bool Activated() const { return activated_; }
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool activated_ = false;
  bool exposed_ = false;
};

}  // namespace widgets
