#include "widgets/ComboBox.h"

namespace platform {

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(16);
}

void TComboBox::Clear() {
  clear();
  setCurrentIndex(-1);
}

}  // namespace platform
