#include "platform/Controls.h"

#include <QEvent>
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
    activated_ = true;
    DoActivate();
  }
  return handled;
}

TLabel::TLabel(QWidget* parent, const std::string& caption, Sizing sizing, bool wordWrap)
    : QLabel(parent), sizing_(sizing) {
  setTextFormat(Qt::PlainText);
  // Opaque in the parent's colour: a repaint then paints the label alone, not what lies under it.
  setAutoFillBackground(true);
  setWordWrap(wordWrap);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setText(QString::fromStdString(caption));
}

void TLabel::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
  FitCaption();
}

void TLabel::SetCaptionAndRepaint(const std::string& caption) {
  SetCaption(caption);
  repaint();
}

void TLabel::SetBackground(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Window, colour);
  setPalette(p);
  setAutoFillBackground(true);
}

void TLabel::FitCaption() {
  if (sizing_ == Sizing::Fixed) return;
  if (wordWrap()) {
    resize(width(), heightForWidth(width()));
  } else {
    resize(sizeHint());
  }
}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TMemo::AddLine(const std::string& line) {
  appendPlainText(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
}

int TMemo::LineCount() const { return document()->isEmpty() ? 0 : document()->blockCount(); }

std::string TMemo::Line(int i) const {
  return document()->findBlockByNumber(i).text().toLatin1().toStdString();
}

std::string TMemo::GetText() const {
  std::string text = toPlainText().toLatin1().toStdString();
  std::string out;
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

TListBox::TListBox(QWidget* parent) : QListView(parent) {
  setModel(&items_);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setLayoutMode(QListView::SinglePass);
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
  tabBar()->setStyleSheet(
      "QTabBar::tab { border: 1px solid transparent; border-radius: 2px; padding: 3px 8px;"
      " margin: 2px 1px; background: transparent; }"
      "QTabBar::tab:hover { border-color: palette(mid); }"
      "QTabBar::tab:selected { border-color: palette(dark); background: palette(midlight); }");
}

}  // namespace platform
