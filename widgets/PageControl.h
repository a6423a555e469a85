#pragma once
// A page control whose page selectors are drawn as flat buttons.

#include <QTabWidget>

namespace widgets {

class TPageControl : public QTabWidget {
  Q_OBJECT

 public:
  explicit TPageControl(QWidget* parent);

  // Adds a page laid out for a fixed design size. Where the page area is smaller than that, the
  // page scrolls inside it, so every control stays reachable; at that size or larger the page
  // fills the area as any other page does. The page itself stays the parent of its controls.
  int AddScrollingPage(QWidget* page, const QString& caption, const QSize& designSize);

  // The pages as added, a scrolling page itself rather than the scroll area that holds it; the
  // inherited widget(), currentWidget(), indexOf() and setCurrentWidget() keep their Qt meaning
  // and name that scroll area.
  QWidget* Page(int index) const;  // null for an index out of range
  QWidget* CurrentPage() const;
  int IndexOfPage(const QWidget* page) const;  // -1 for a widget that is no page
  void SetCurrentPage(QWidget* page);

 protected:
  // Focus that Tab or Shift+Tab moves from the page selector into a scrolling page brings the
  // focused control into view, as Tab within the page does.
  bool focusNextPrevChild(bool next) override;
};

}  // namespace widgets
