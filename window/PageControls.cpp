/*
 * Gives the pages' push buttons one common setup.
 */
#include "window/PageControls.h"

#include "widgets/Button.h"

namespace window {

QPushButton* MakePageButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = Named(new widgets::TButton(caption, parent), name);
  // Qt otherwise turns this on for buttons inside a QDialog.
  button->setAutoDefault(false);
  return button;
}

}  // namespace window
