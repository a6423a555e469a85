#pragma once
// Keeps a window's input out of a step that lets pending events run.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <utility>
#include <vector>

namespace widgets {

// While it lives: disables `controls` (the controls that start a step), so a click or a choice
// that arrives meanwhile cannot interleave with the step; lets keyboard input to `window` go
// nowhere, so keys typed meanwhile land in no control; and parks the keyboard focus on a holder
// that takes no part in Tab, so it does not move on from a disabled button to the next control.
// On destruction puts back the enabled states and the focus, also when the step fails.
// A shortcut that arrives meanwhile is held back with the keys. A click that Qt delivers late
// (QAbstractButton::animateClick, after 100 ms, even on a disabled button) finds a TButton
// disabled and does nothing, and the window's handlers refuse a disabled control; a TButton's
// own shortcut clicks at once rather than late.
class TStepInputLock final : public QObject {
  Q_OBJECT

 public:
  TStepInputLock(QWidget* window, std::initializer_list<QWidget*> controls);
  ~TStepInputLock() override;
  TStepInputLock(const TStepInputLock&) = delete;
  TStepInputLock& operator=(const TStepInputLock&) = delete;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  QWidget* window_;
  QPointer<QWidget> focus_;
  QPointer<QWidget> holder_;
  std::vector<std::pair<QWidget*, bool>> saved_;
};

}  // namespace widgets
