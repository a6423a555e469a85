#pragma once
// The page selectors of a page control, drawn as flat buttons: no frame at rest, a frame under
// the mouse, and the selected one pressed in the palette's midlight with text readable on it.
// Drawn by hand rather than by a style sheet: a style sheet on the selectors stops the palette
// of the whole page control, and so of its pages, from following the desktop's palette.

#include <QTabBar>

namespace widgets {

class TPageSelectors final : public QTabBar {
  Q_OBJECT

 public:
  explicit TPageSelectors(QWidget* parent);

 protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int hovered_ = -1;
};

}  // namespace widgets
