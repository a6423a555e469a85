/*
 * Recomputes the window's maximum size whenever the set of screens or their geometry changes, and
 * filters the window's resize events to shrink any size that exceeds it.
 */
#include "widgets/MaximumSizeBound.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace widgets {

TMaximumSizeBound::TMaximumSizeBound(QWidget* window, const QSize& designSize)
    : QObject(window), window_(window), designSize_(designSize) {
  for (QScreen* screen : QGuiApplication::screens()) Follow(screen);
  connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
    Follow(screen);
    Apply();
  });
  connect(qApp, &QGuiApplication::screenRemoved, this,
          [this](const QScreen* screen) { Apply(screen); });
  window->installEventFilter(this);
  Apply();
}

bool TMaximumSizeBound::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Resize) {
    const QSize size = window_->size();
    const QSize bounded = size.boundedTo(window_->maximumSize());
    // This raises a second resize event, which finds the size within the bound and stops there.
    if (bounded != size) window_->resize(bounded);
  }
  return false;
}

void TMaximumSizeBound::Follow(QScreen* screen) {
  connect(screen, &QScreen::geometryChanged, this, [this] { Apply(); });
}

void TMaximumSizeBound::Apply(const QScreen* leaving) {
  QRect screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen != leaving) screens |= screen->geometry();
  }
  // Two 1920x1080 screens side by side unite to 3840x1080; with no screen left the union is empty
  // and the design size alone counts.
  window_->setMaximumSize(screens.size().expandedTo(designSize_));
}

}  // namespace widgets
