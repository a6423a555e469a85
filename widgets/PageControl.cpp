#include "widgets/PageControl.h"

#include <QTabBar>

namespace platform {

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
  setDocumentMode(true);
  tabBar()->setDrawBase(false);
  tabBar()->setExpanding(false);
  tabBar()->setStyleSheet(
      "QTabBar::tab { border: 1px solid transparent; border-radius: 2px; padding: 3px 8px;"
      " margin: 2px 1px; background: transparent; }"
      "QTabBar::tab:hover { border-color: palette(mid); }"
      "QTabBar::tab:selected { border-color: palette(dark); background: palette(midlight); }");
}

TPageScroller::TPageScroller(QWidget* page, const QSize& designSize) {
  setObjectName(page->objectName() + "Scroller");
  setFrameShape(QFrame::NoFrame);
  // The page's controls take the focus; the scroller brings the focused one into view.
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  page->setMinimumSize(designSize);
  setWidget(page);
}

int TPageControl::AddScrollingPage(QWidget* page, const QString& caption, const QSize& designSize) {
  return addTab(new TPageScroller(page, designSize), caption);
}

QWidget* TPageControl::widget(int index) const {
  QWidget* held = QTabWidget::widget(index);
  if (auto* scroller = qobject_cast<TPageScroller*>(held)) return scroller->widget();
  return held;
}

QWidget* TPageControl::currentWidget() const { return widget(currentIndex()); }

int TPageControl::indexOf(const QWidget* page) const {
  for (int i = 0; i < count(); ++i) {
    if (widget(i) == page) return i;
  }
  return -1;
}

void TPageControl::setCurrentWidget(QWidget* page) { setCurrentIndex(indexOf(page)); }

}  // namespace platform
