/*
 * Tabs whose pages may sit inside a TPageScroller: Page unwraps the scroller, and the other page
 * lookups go through it, so callers deal with the page they added.
 */
#include "widgets/PageControl.h"

#include <QApplication>

#include "widgets/PageScroller.h"
#include "widgets/PageSelectors.h"

namespace widgets {

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
  // The tab bar has to be replaced before the first page is added.
  setTabBar(new TPageSelectors(this));
  setDocumentMode(true);
}

int TPageControl::AddScrollingPage(QWidget* page, const QString& caption, const QSize& designSize) {
  return addTab(new TPageScroller(page, designSize), caption);
}

QWidget* TPageControl::Page(int index) const {
  QWidget* held = widget(index);
  if (auto* scroller = qobject_cast<TPageScroller*>(held)) return scroller->widget();
  return held;
}

QWidget* TPageControl::CurrentPage() const { return Page(currentIndex()); }

int TPageControl::IndexOfPage(const QWidget* page) const {
  for (int i = 0; i < count(); ++i) {
    if (Page(i) == page) return i;
  }
  return -1;
}

// For a widget that is no page the index is -1, which leaves the current page as it is.
void TPageControl::SetCurrentPage(QWidget* page) { setCurrentIndex(IndexOfPage(page)); }

bool TPageControl::focusNextPrevChild(bool next) {
  const bool moved = QTabWidget::focusNextPrevChild(next);
  QWidget* focus = QApplication::focusWidget();
  // The scroller is looked up after the move, and only focus that landed inside its page scrolls
  // it.
  if (auto* scroller = qobject_cast<TPageScroller*>(currentWidget());
      moved && focus != nullptr && scroller != nullptr && scroller->widget()->isAncestorOf(focus)) {
    scroller->ensureWidgetVisible(focus);
  }
  return moved;
}

}  // namespace widgets
