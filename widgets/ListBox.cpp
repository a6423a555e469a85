#include "widgets/ListBox.h"

#include <QFocusEvent>
#include <QPainter>
#include <algorithm>

namespace widgets {

TListBox::TListBox(QWidget* parent) : QListView(parent) {
  setModel(&items_);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The scroll bar counts lines: one step is one row, as in a classic list box.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setWordWrap(false);
  setTextElideMode(Qt::ElideRight);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  FitGrid();
}

void TListBox::FitGrid() {
  // One pixel wide: in a list without wrapping the rows are stretched to the viewport anyway.
  setGridSize(QSize(1, RowHeight()));
}

int TListBox::ItemIndex() const {
  const QModelIndexList selected = selectionModel()->selectedRows();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::SetItemIndex(int line) {
  if (line < 0 || line >= items_.rowCount()) {
    selectionModel()->clear();
    return;
  }
  const QModelIndex index = items_.index(line);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  scrollTo(index);
}

int TListBox::RowHeight() const { return std::max(1, fontMetrics().height()); }

int TListBox::TopIndex() const {
  const QModelIndex top = indexAt(QPoint(0, 0));
  return top.isValid() ? top.row() : 0;
}

void TListBox::reset() {
  QListView::reset();
  // An emptied list waits: it is mostly refilled before the next paint, and laying it out now
  // would hide the scroll bar only to show it again.
  if (items_.rowCount() > 0) executeDelayedItemsLayout();
}

void TListBox::changeEvent(QEvent* event) {
  QListView::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitGrid();
}

void TListBox::focusInEvent(QFocusEvent* event) {
  // The item view would make the first line current on the first focus by keyboard; a list box
  // has no current line until the user picks one, so only the scroll area's handling runs. The
  // first arrow key then picks the first line, as the view does from no current line.
  QAbstractScrollArea::focusInEvent(event);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  viewport()->update();
}

void TListBox::focusOutEvent(QFocusEvent* event) {
  QListView::focusOutEvent(event);
  viewport()->update();  // takes away the focus frame of a list without a current line
}

void TListBox::paintEvent(QPaintEvent* event) {
  QListView::paintEvent(event);
  // With the focus but no current line, no row draws the focus: the frame then goes around the
  // whole list, so a keyboard user sees where the focus is while no line is picked.
  if (!hasFocus() || currentIndex().isValid()) return;
  QPainter painter(viewport());
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = viewport()->rect();
  focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
  focus.backgroundColor = palette().color(QPalette::Base);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void TListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  // When the selected line goes, none is selected: the view would select its neighbour, a line
  // the user did not pick.
  const int current = currentIndex().row();
  if (current >= start && current <= end) selectionModel()->clear();
  QListView::rowsAboutToBeRemoved(parent, start, end);
}

}  // namespace widgets
