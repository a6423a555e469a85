#include "widgets/PageScroller.h"

namespace widgets {

TPageScroller::TPageScroller(QWidget* page, const QSize& designSize) {
  setObjectName(page->objectName() + "Scroller");
  setFrameShape(QFrame::NoFrame);
  // The page's controls take the focus; the scroller brings the focused one into view.
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  page->setMinimumSize(designSize);
  setWidget(page);
}

}  // namespace widgets
