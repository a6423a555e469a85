#pragma once
// A page control whose page selectors are drawn as flat buttons.

#include <QTabWidget>

namespace platform {

class TPageControl : public QTabWidget {
  Q_OBJECT

 public:
  explicit TPageControl(QWidget* parent);
};

}  // namespace platform
