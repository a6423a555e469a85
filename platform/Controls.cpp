/*
 * Builds the window's controls on Qt widgets, turning Qt events and model signals into the plain
 * operations that handlers call. In the list box, the item list signals a change, ItemsChanged
 * adjusts the scroll range, and the repaint it requests reads just the rows in view back from that
 * list. The scroll bar's value is the sole record of the top row, so painting, mouse hits and
 * scrolling to a selection agree. The memo converts line breaks in both directions, and the label
 * refits itself when its caption changes.
 */
#include "platform/Controls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>

namespace platform {

TForm::TForm(QWidget* parent) : QWidget(parent) {}

void TForm::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system (restoring a minimised window);
  // only the program's own showing runs DoShow.
  if (!event->spontaneous()) DoShow();
  QWidget::showEvent(event);
}

bool TForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate && !activated_) {
    // The flag is set before DoActivate runs: a modal box opened in there hands activation back on
    // closing, and that nested event must not run DoActivate again.
    activated_ = true;
    DoActivate();
  }
  return handled;
}

// Construction leaves the label's size alone; FitCaption first runs when SetCaption brings a
// different text.
TLabel::TLabel(QWidget* parent, const std::string& caption, Sizing sizing, bool wordWrap)
    : QLabel(parent), sizing_(sizing) {
  // Plain text keeps a caption such as "<b>" literal instead of letting Qt detect markup in it.
  setTextFormat(Qt::PlainText);
  // Opaque in the parent's colour: a repaint then paints the label alone, not what lies under it.
  setAutoFillBackground(true);
  setWordWrap(wordWrap);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setText(QString::fromStdString(caption));
}

void TLabel::SetCaption(const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  // An unchanged caption costs no refit; SetCaptionAndRepaint still paints in that case.
  if (text == this->text()) return;
  setText(text);
  FitCaption();
}

void TLabel::SetCaptionAndRepaint(const std::string& caption) {
  SetCaption(caption);
  repaint();
}

void TLabel::SetBackground(const QColor& colour) {
  // Editing a copy of the current palette keeps the label's other colours, among them the text
  // colour that paintEvent reads.
  QPalette p = palette();
  p.setColor(QPalette::Window, colour);
  setPalette(p);
}

// One-line labels take exactly the text's advance and the font's height, which matches paintEvent
// drawing from x 0 without margins.
void TLabel::FitCaption() {
  if (sizing_ == Sizing::Fixed) return;
  if (wordWrap()) {
    resize(width(), heightForWidth(width()));
  } else {
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.horizontalAdvance(text()), metrics.height());
  }
}

void TLabel::paintEvent(QPaintEvent* event) {
  if (wordWrap()) return QLabel::paintEvent(event);
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  // drawText takes the baseline as y, so the ascent puts the top of the font at the label's upper
  // edge.
  painter.drawText(0, fontMetrics().ascent(), text());
}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TMemo::AddLine(const std::string& line) {
  appendPlainText(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
}

// An empty document still holds one block, so without the isEmpty test it would count as one line.
// Text ending in a line break counts the empty last line too: "a" plus a break gives 2.
int TMemo::LineCount() const { return document()->isEmpty() ? 0 : document()->blockCount(); }

// A number without a block yields an invalid block, whose text is empty, so the result is then an
// empty string rather than an error.
std::string TMemo::Line(int i) const {
  return document()->findBlockByNumber(i).text().toLatin1().toStdString();
}

std::string TMemo::GetText() const {
  std::string text = toPlainText().toLatin1().toStdString();
  std::string out;
  // One extra byte is needed per line break; a sixteenth more room is an estimate, and the string
  // grows if there are more breaks.
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

void TMemo::SetText(const std::string& text) {
  // CR LF and a lone CR are both one line break inside the editor.
  std::string plain;
  plain.reserve(text.size());
  // A CR becomes LF and swallows an LF right after it, so "a", CR LF, "b", CR, "c" gives three
  // lines. A lone LF passes through, and the bound check covers a CR at the very end.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      plain += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      plain += text[i];
    }
  }
  setPlainText(QString::fromLatin1(plain.data(), static_cast<qsizetype>(plain.size())));
}

bool TMemo::WordWrap() const { return lineWrapMode() == QPlainTextEdit::WidgetWidth; }

void TMemo::SetWordWrap(bool on) {
  const LineWrapMode mode = on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
  if (lineWrapMode() != mode) setLineWrapMode(mode);
}

TListBox::TListBox(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  // After a rebuild the old line number says nothing about the new lines, so the selection is
  // dropped.
  connect(&items_, &TItemList::modelReset, this, [this] {
    current_ = -1;
    ItemsChanged();
  });
  // The item list inserts at the end only, so the selected line keeps its number here.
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

// At least 1, because callers divide by it.
int TListBox::RowHeight() const { return std::max(1, fontMetrics().height()); }

// Counts whole rows only: 100 pixels with rows of 16 give 6. The minimum of 1 keeps the page keys
// moving in a view lower than one row.
int TListBox::VisibleRows() const { return std::max(1, viewport()->height() / RowHeight()); }

int TListBox::TopIndex() const { return verticalScrollBar()->value(); }

void TListBox::ItemsChanged() {
  // The scroll bar counts lines: one step is one row, as in a classic list box.
  QScrollBar* bar = verticalScrollBar();
  // The maximum is the top row at which the last line is fully in view: 100 lines with 6 visible
  // give 0 to 94. Qt clamps the current value to the new range, so a shortened list cannot stay
  // scrolled past its end.
  bar->setRange(0, std::max(0, items_.Count() - VisibleRows()));
  bar->setPageStep(VisibleRows());
  bar->setSingleStep(1);
  viewport()->update();
}

void TListBox::SetItemIndex(int line) {
  // A number outside the list clears the selection and leaves the scroll position alone.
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
      // A one-pixel pen outlines one pixel beyond the given width and height, hence the minus 1 to
      // stay inside the row.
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
  // In an empty list the computed line can be -1 or 0, neither of which exists, so the key is
  // consumed without effect.
  if (count > 0) SetItemIndex(line);
}

void TListBox::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // The highlight's colour group and the dotted frame depend on the focus, so gaining or losing it
  // needs a repaint.
  viewport()->update();
}

void TListBox::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void TListBox::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // A new font changes the row height and with it the number of visible rows and the scroll range.
  if (event->type() == QEvent::FontChange) ItemsChanged();
}

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(16);
}

void TComboBox::Clear() {
  clear();
  setCurrentIndex(-1);
}

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
  setDocumentMode(true);
  tabBar()->setDrawBase(false);
  tabBar()->setExpanding(false);
  // Unselected tabs carry a transparent border of the same width, so hovering or selecting colours
  // it without shifting the text.
  tabBar()->setStyleSheet(
      "QTabBar::tab { border: 1px solid transparent; border-radius: 2px; padding: 3px 8px;"
      " margin: 2px 1px; background: transparent; }"
      "QTabBar::tab:hover { border-color: palette(mid); }"
      "QTabBar::tab:selected { border-color: palette(dark); background: palette(midlight); }");
}

}  // namespace platform
