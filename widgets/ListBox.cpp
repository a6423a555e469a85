#include "widgets/ListBox.h"

#include <QFocusEvent>
#include <QStyledItemDelegate>
#include <algorithm>

namespace platform {
namespace {

// Rows exactly one text line of the view's font high, as a classic list box draws them; the
// style's item size adds margins that would show fewer lines in the same height.
class TLineDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(1, option.fontMetrics.height()));
    return size;
  }
};

}  // namespace

TListBox::TListBox(QWidget* parent) : QListView(parent) {
  setItemDelegate(new TLineDelegate(this));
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

void TListBox::focusInEvent(QFocusEvent* event) {
  // The item view would make the first line current on the first focus by keyboard; a list box
  // has no current line until the user picks one, so only the scroll area's handling runs. The
  // first arrow key then picks the first line, as the view does from no current line.
  QAbstractScrollArea::focusInEvent(event);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  viewport()->update();
}

void TListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  // When the selected line goes, none is selected: the view would select its neighbour, a line
  // the user did not pick.
  const int current = currentIndex().row();
  if (current >= start && current <= end) selectionModel()->clear();
  QListView::rowsAboutToBeRemoved(parent, start, end);
}

}  // namespace platform

#include "ListBox.moc"
