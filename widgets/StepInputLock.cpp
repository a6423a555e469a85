/*
 * Shields one window from input while an object lives, then restores it. The constructor parks
 * focus, disables the controls and installs an application-wide filter; the destructor undoes
 * this. The window and the controls must outlive the lock, which keeps plain pointers to them.
 */
#include "widgets/StepInputLock.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace widgets {

TStepInputLock::TStepInputLock(QWidget* window, std::initializer_list<QWidget*> controls)
    : window_(window), focus_(QApplication::focusWidget()) {
  // Must precede the disabling below: Qt moves focus on from a focused widget that becomes
  // disabled.
  if (focus_ != nullptr && focus_->window() == window) {
    holder_ = new QWidget(window);
    holder_->setFocusPolicy(Qt::NoFocus);
    holder_->setGeometry(0, 0, 0, 0);
    holder_->show();
    holder_->setFocus(Qt::OtherFocusReason);
  }
  for (QWidget* control : controls) {
    saved_.emplace_back(control, control->isEnabled());
    control->setEnabled(false);
  }
  QCoreApplication::instance()->installEventFilter(this);
}

TStepInputLock::~TStepInputLock() {
  QCoreApplication::instance()->removeEventFilter(this);
  // Enabling comes first, as the focus widget may be one of these controls and is tested next.
  for (auto& [control, enabled] : saved_) control->setEnabled(enabled);
  if (focus_ != nullptr && focus_->isEnabled() && focus_->isVisible()) {
    focus_->setFocus(Qt::OtherFocusReason);
  }
  delete holder_;
}

bool TStepInputLock::eventFilter(QObject* receiver, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
      break;
    default:
      return false;
  }
  // Other windows, such as a message box the step opens, keep their keyboard.
  const bool inWindow =
      receiver == window_->windowHandle() ||
      (receiver->isWidgetType() && static_cast<QWidget*>(receiver)->window() == window_);
  if (inWindow) event->accept();  // an accepted shortcut override keeps shortcuts from firing
  return inWindow;
}

}  // namespace widgets
