/*
 * Turns the screen's refresh rate into a frame length in nanoseconds, against which FrameDue
 * measures the time since it last returned true.
 */
#include "widgets/FramePacer.h"

#include <QScreen>
#include <QWidget>

namespace widgets {

TFramePacer::TFramePacer(const QWidget* window) {
  const QScreen* screen = window->screen();
  const qreal hertz = screen != nullptr && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
  frame_ = static_cast<qint64>(1e9 / hertz);
  clock_.start();
}

bool TFramePacer::FrameDue() {
  if (clock_.nsecsElapsed() < frame_) return false;
  clock_.restart();
  return true;
}

}  // namespace widgets
