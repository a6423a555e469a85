#pragma once
// The holder of a scrolling page inside the page control: the page keeps at least its design
// size and scrolls inside a smaller page area; in a larger one it fills the area.

#include <QScrollArea>

namespace widgets {

class TPageScroller final : public QScrollArea {
  Q_OBJECT

 public:
  // Takes `page` into the scroller, which is named after it.
  TPageScroller(QWidget* page, const QSize& designSize);
};

}  // namespace widgets
