#pragma once
// Paces a progress display to the screen it is shown on.

#include <QElapsedTimer>
#include <QtGlobal>

class QWidget;

namespace widgets {

// Says when a frame of the screen that `window` is on (60 Hz where the screen names no rate)
// has passed since it last said so. A repaint more often than the screen shows frames is never
// seen, and on X each synchronous repaint is a round trip to the display server.
class TFramePacer {
 public:
  explicit TFramePacer(const QWidget* window);
  bool FrameDue();

 private:
  QElapsedTimer clock_;
  qint64 frame_ = 0;
};

}  // namespace widgets
