#include "widgets/ListBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace platform {

TListBox::TListBox(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  connect(&items_, &TItemList::modelReset, this, [this] {
    current_ = -1;
    ItemsChanged();
  });
  connect(&items_, &TItemList::rowsInserted, this, [this] { ItemsChanged(); });
  connect(&items_, &TItemList::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
    if (current_ > last) {
      current_ -= last - first + 1;
    } else if (current_ >= first) {
      current_ = -1;
    }
    ItemsChanged();
  });
  ItemsChanged();
}

int TListBox::RowHeight() const { return std::max(1, fontMetrics().height()); }

int TListBox::VisibleRows() const { return std::max(1, viewport()->height() / RowHeight()); }

int TListBox::TopIndex() const { return verticalScrollBar()->value(); }

void TListBox::ItemsChanged() {
  // The scroll bar counts lines: one step is one row, as in a classic list box.
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, std::max(0, items_.Count() - VisibleRows()));
  bar->setPageStep(VisibleRows());
  bar->setSingleStep(1);
  viewport()->update();
}

void TListBox::SetItemIndex(int line) {
  current_ = line >= 0 && line < items_.Count() ? line : -1;
  if (current_ >= 0) ScrollTo(current_);
  viewport()->update();
}

void TListBox::ScrollTo(int line) {
  QScrollBar* bar = verticalScrollBar();
  if (line < bar->value()) {
    bar->setValue(line);
  } else if (line >= bar->value() + VisibleRows()) {
    bar->setValue(line - VisibleRows() + 1);
  }
}

void TListBox::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const int rowHeight = RowHeight();
  const int top = TopIndex();
  const int first = top + event->rect().top() / rowHeight;
  const int last = std::min(items_.Count() - 1, top + event->rect().bottom() / rowHeight);
  const int ascent = fontMetrics().ascent();
  const int width = viewport()->width();
  const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
  for (int line = first; line <= last; ++line) {
    const int y = (line - top) * rowHeight;
    const std::string& text = items_.Strings(line);
    const bool selected = line == current_;
    if (selected) {
      painter.fillRect(0, y, width, rowHeight, palette().brush(group, QPalette::Highlight));
    }
    painter.setPen(palette().color(isEnabled() ? group : QPalette::Disabled,
                                   selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(2, y + ascent,
                     QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    if (selected && hasFocus()) {
      painter.setPen(QPen(palette().color(QPalette::HighlightedText), 1, Qt::DotLine));
      painter.drawRect(0, y, width - 1, rowHeight - 1);
    }
  }
}

void TListBox::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  ItemsChanged();
}

void TListBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  const int line = TopIndex() + static_cast<int>(event->position().y()) / RowHeight();
  if (line < items_.Count()) SetItemIndex(line);
}

void TListBox::keyPressEvent(QKeyEvent* event) {
  const int count = items_.Count();
  int line = current_;
  switch (event->key()) {
    case Qt::Key_Up:
      line = std::max(0, current_ - 1);
      break;
    case Qt::Key_Down:
      line = std::min(count - 1, current_ + 1);
      break;
    case Qt::Key_PageUp:
      line = std::max(0, current_ - VisibleRows());
      break;
    case Qt::Key_PageDown:
      line = std::min(count - 1, std::max(current_, 0) + VisibleRows());
      break;
    case Qt::Key_Home:
      line = 0;
      break;
    case Qt::Key_End:
      line = count - 1;
      break;
    default:
      return QAbstractScrollArea::keyPressEvent(event);
  }
  if (count > 0) SetItemIndex(line);
}

void TListBox::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void TListBox::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void TListBox::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) ItemsChanged();
}

}  // namespace platform
