#include "widgets/Form.h"

#include <QEvent>
#include <QShowEvent>

namespace platform {

TForm::TForm(QWidget* parent) : QWidget(parent) {}

void TForm::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system (restoring a minimised window);
  // only the program's own showing runs DoShow.
  if (!event->spontaneous()) DoShow();
  QWidget::showEvent(event);
}

bool TForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    DoActivate();
  }
  return handled;
}

}  // namespace platform
