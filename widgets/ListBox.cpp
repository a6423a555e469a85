#include "widgets/ListBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace widgets {
namespace {

// Whether `text` may be wider than `width`. The characters' own advances add up to the line's width
// but for kerning, a pixel or so per pair, so a line well inside that sum is known to fit without
// shaping it; only the others are measured exactly.
bool MayOverflow(const QString& text, const QFontMetrics& metrics, int width) {
  if (text.size() * metrics.maxWidth() <= width) return false;
  int sum = static_cast<int>(text.size());  // the kerning allowance
  for (const QChar c : text) {
    sum += metrics.horizontalAdvance(c);
    if (sum > width) return true;
  }
  return false;
}

// Rows exactly one text line of the view's font high, as a classic list box draws them; the
// style's item size adds margins that would show fewer lines in the same height.
//
// A row is one line of plain text: the style draws its panel (background, selection) and the focus
// frame, and the text is drawn straight onto the row. The style's general item drawing lays the
// text out twice per row for icons, check boxes and wrapping that these rows never have.
class TLineDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(1, option.fontMetrics.height()));
    return size;
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    painter->save();
    painter->setClipRect(item.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = item.rect.adjusted(margin, 0, -margin, 0);
    const QFontMetrics& metrics = item.fontMetrics;
    QString text = item.text;
    // Measured only where it could matter: a line that may not fit, or one not set from the left.
    const Qt::Alignment align = QStyle::visualAlignment(item.direction, item.displayAlignment);
    const bool fromLeft = !(align & (Qt::AlignRight | Qt::AlignHCenter));
    int advance = !fromLeft || MayOverflow(text, metrics, textRect.width())
                      ? metrics.horizontalAdvance(text)
                      : 0;
    if (advance > textRect.width()) {
      text = metrics.elidedText(text, item.textElideMode, textRect.width());
      advance = metrics.horizontalAdvance(text);
    }
    const bool enabled = item.state & QStyle::State_Enabled;
    const QPalette::ColorGroup group = !enabled                              ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    painter->setFont(item.font);
    painter->setPen(item.palette.color(
        group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    int x = textRect.left();
    if (align & Qt::AlignRight) {
      x = textRect.right() + 1 - advance;
    } else if (align & Qt::AlignHCenter) {
      x = textRect.left() + (textRect.width() - advance) / 2;
    }
    const int baseline =
        textRect.top() + (textRect.height() - metrics.height()) / 2 + metrics.ascent();
    painter->drawText(QPoint(x, baseline), text);

    if (item.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(item);
      focus.rect = item.rect;
      focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
      focus.backgroundColor = item.palette.color(
          group, item.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
      style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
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

#include "ListBox.moc"
