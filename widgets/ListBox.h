#pragma once
// A list box: one plain text line per item of the TItemList it owns, in rows of one text line,
// single selection, and a vertical scroll bar when the items do not fit.
//
// It paints only the rows in view straight from the item list, so a list of tens of thousands of
// lines costs no more to show than a short one: no per-row layout, no item delegates.

#include <QAbstractScrollArea>

#include "platform/ItemList.h"

namespace platform {

class TListBox : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TListBox(QWidget* parent);
  TItemList& Items() { return items_; }
  const TItemList& Items() const { return items_; }
  // The selected line, or -1.
  int ItemIndex() const { return current_; }
  void SetItemIndex(int line);
  int RowHeight() const;
  // The first line in view.
  int TopIndex() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ItemsChanged();
  int VisibleRows() const;
  void ScrollTo(int line);

  TItemList items_;
  int current_ = -1;
};

}  // namespace platform
