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

}  // namespace platform
