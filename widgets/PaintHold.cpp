/*
 * Suspends updates only on widgets still painting and records those, so a nested hold leaves the
 * outer one's alone.
 */
#include "widgets/PaintHold.h"

namespace widgets {

void TPaintHold::Hold(QWidget* widget) {
  if (widget == nullptr || !widget->updatesEnabled()) return;
  widget->setUpdatesEnabled(false);
  held_.emplace_back(widget);
}

TPaintHold::~TPaintHold() {
  for (const QPointer<QWidget>& widget : held_) {
    if (widget != nullptr) widget->setUpdatesEnabled(true);
  }
}

}  // namespace widgets
