#include "widgets/Form.h"

#include <QEvent>
#include <QShowEvent>
#include <QWindow>

#include "widgets/Accessibility.h"

namespace widgets {

TForm::TForm(QWidget* parent) : QWidget(parent) { InstallFormAccessibility(); }

void TForm::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system (restoring a minimised window);
  // only the program's own showing runs DoShow.
  if (!event->spontaneous()) DoShow();
  // The first exposure reaches the window's QWindow, not the widget.
  if (!exposed_ && windowHandle() != nullptr) windowHandle()->installEventFilter(this);
  QWidget::showEvent(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  if (!exposed_ && watched == windowHandle() && event->type() == QEvent::Expose &&
      windowHandle()->isExposed()) {
    exposed_ = true;
    windowHandle()->removeEventFilter(this);
    DoFirstExpose();
  }
  return QWidget::eventFilter(watched, event);
}

bool TForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    DoActivate();
  }
  return handled;
}

}  // namespace widgets
