#pragma once
// Holds the painting of some widgets for the lifetime of a scope: they take their changes as
// usual but paint nothing until the scope ends, and then paint once. A step that lets pending
// events run while it fills several lists then costs one paint of each list, not one paint of
// the window per list, and on X each paint of the window is a trip to the display server.

#include <QPointer>
#include <QWidget>
#include <vector>

namespace widgets {

class TPaintHold {
 public:
  // `widgets`: a range of widget pointers.
  template <class Widgets>
  explicit TPaintHold(const Widgets& widgets) {
    for (QWidget* widget : widgets) Hold(widget);
  }
  // Lets the widgets paint again, those that were painting before the hold.
  ~TPaintHold();
  TPaintHold(const TPaintHold&) = delete;
  TPaintHold& operator=(const TPaintHold&) = delete;

 private:
  void Hold(QWidget* widget);

  std::vector<QPointer<QWidget>> held_;
};

}  // namespace widgets
