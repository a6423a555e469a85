#pragma once
// A list box: one plain text line per item of the TItemList it owns, in rows of one text line,
// single selection, and a vertical scroll bar when the items do not fit.
//
// It is Qt's list view over the item list, so screen readers find a list with one item per line,
// and the keyboard, selection, focus and the drawing of the rows, right to left too, are the
// style's own. The rows are of uniform height, so tens of thousands of lines are laid out without
// asking for each one's size.

#include <QListView>

#include "platform/ItemList.h"

namespace widgets {

class TListBox : public QListView {
  Q_OBJECT

 public:
  explicit TListBox(QWidget* parent);
  platform::TItemList& Items() { return items_; }
  const platform::TItemList& Items() const { return items_; }
  // The selected line, or -1.
  int ItemIndex() const;
  // Selects `line` and scrolls it into view; a line outside the list selects none.
  void SetItemIndex(int line);
  int RowHeight() const;
  // The first line in view.
  int TopIndex() const;
  // Lays a list that a reset left with lines out at once, so its scroll bar is right before the
  // lines are first painted and they are painted once, not again when the bar appears. An emptied
  // list is laid out when next needed.
  void reset() override;

 protected:
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

 private:
  // Rows are laid out on a grid one text line high, as a classic list box has them (the style's
  // item size adds margins that would show fewer lines in the same height); the layout then steps
  // from row to row without asking for each row's index and size.
  void FitGrid();

  platform::TItemList items_;
};

}  // namespace widgets
