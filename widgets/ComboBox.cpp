#include "widgets/ComboBox.h"

#include <QWheelEvent>

namespace widgets {

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(16);
  // Focus by click or Tab, not by the wheel.
  setFocusPolicy(Qt::StrongFocus);
}

void TComboBox::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();  // passes on to the parent, which may scroll
    return;
  }
  QComboBox::wheelEvent(event);
}

void TComboBox::Clear() {
  clear();
  setCurrentIndex(-1);
}

}  // namespace widgets
