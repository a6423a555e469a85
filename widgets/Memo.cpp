#include "widgets/Memo.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

namespace platform {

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
  // The raw text keeps the no-break space, which toPlainText() turns into a blank; the
  // separators of paragraphs, lines and frames become line breaks, as toPlainText() does.
  QString raw = document()->toRawText();
  for (QChar& c : raw) {
    switch (c.unicode()) {
      case QChar::ParagraphSeparator:
      case QChar::LineSeparator:
      case 0xFDD0:  // start of a frame
      case 0xFDD1:  // end of a frame
        c = u'\n';
        break;
      default:
        break;
    }
  }
  std::string text = raw.toLatin1().toStdString();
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

bool TMemo::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && source->hasText() && !source->text().isEmpty() &&
         QPlainTextEdit::canInsertFromMimeData(source);
}

// The clipboard, the selection and a drop may hold data with no text at all (an empty
// selection, an image). Qt's own insertion faults on some such data, so it only ever sees the
// plain text, and data without text inserts nothing.
void TMemo::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) return;
  const QString text = source->text();
  if (text.isEmpty()) return;
  QMimeData plain;
  plain.setText(text);
  QPlainTextEdit::insertFromMimeData(&plain);
}

bool TMemo::WordWrap() const { return lineWrapMode() == QPlainTextEdit::WidgetWidth; }

void TMemo::SetWordWrap(bool on) {
  const LineWrapMode mode = on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
  if (lineWrapMode() != mode) setLineWrapMode(mode);
}

}  // namespace platform
