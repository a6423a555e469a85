#pragma once
// Keeps a top-level window no larger than the screens can show.

#include <QObject>
#include <QSize>
#include <QWidget>

class QScreen;

namespace widgets {

// Owned by `window`: keeps its maximum size at the size of all screens together (never below
// `designSize`, the window's design client size) as screens come, go or change size, so no
// resize request can make it allocate a picture of gigabytes. Without a window manager, the
// window system applies another program's resize request as it stands, whatever the size hints
// say; such a size is taken back before anything is painted.
class TMaximumSizeBound final : public QObject {
  Q_OBJECT

 public:
  TMaximumSizeBound(QWidget* window, const QSize& designSize);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(QScreen* screen);
  // Applies the bound, leaving out `leaving`, a screen that is being removed.
  void Apply(const QScreen* leaving = nullptr);

  QWidget* window_;
  QSize designSize_;
};

}  // namespace widgets
