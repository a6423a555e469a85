#include "widgets/Button.h"

#include <QKeyEvent>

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

bool TButton::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut && isEnabled()) setFocus(Qt::ShortcutFocusReason);
  return QPushButton::event(event);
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
