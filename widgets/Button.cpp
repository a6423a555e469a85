#include "widgets/Button.h"

#include <QKeyEvent>
#include <QShortcutEvent>
#include <QSignalBlocker>

namespace widgets {
namespace {

bool IsReturn(const QKeyEvent* event) {
  return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
         (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The same key event as if it were Space.
QKeyEvent AsSpace(const QKeyEvent* event) {
  return QKeyEvent(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                   event->isAutoRepeat(), static_cast<quint16>(event->count()));
}

}  // namespace

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

// A button receives shortcut events only for the shortcut it grabbed itself. An ambiguous one
// (two controls share the key) is left to Qt, which moves the focus without clicking.
bool TButton::event(QEvent* event) {
  if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
    return QPushButton::event(event);
  if (isEnabled()) {
    setFocus(Qt::ShortcutFocusReason);
    click();
  }
  return true;
}

// The timers of a button are its delayed click and its auto-repeat. One that falls due while the
// button is disabled runs as Qt runs it, which lets the button up, with its signals held back.
void TButton::timerEvent(QTimerEvent* event) {
  if (isEnabled()) return QPushButton::timerEvent(event);
  const QSignalBlocker quiet(this);
  QPushButton::timerEvent(event);
}

void TButton::keyPressEvent(QKeyEvent* event) {
  if (!IsReturn(event)) return QPushButton::keyPressEvent(event);
  QKeyEvent space = AsSpace(event);
  QPushButton::keyPressEvent(&space);
  event->setAccepted(space.isAccepted());
}

void TButton::keyReleaseEvent(QKeyEvent* event) {
  if (!IsReturn(event)) return QPushButton::keyReleaseEvent(event);
  QKeyEvent space = AsSpace(event);
  QPushButton::keyReleaseEvent(&space);
  event->setAccepted(space.isAccepted());
}

}  // namespace widgets
