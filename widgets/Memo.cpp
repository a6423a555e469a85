#include "widgets/Memo.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

namespace widgets {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TMemo::AddLine(const std::string& line) { appendPlainText(QString::fromStdString(line)); }

int TMemo::LineCount() const { return document()->isEmpty() ? 0 : document()->blockCount(); }

std::string TMemo::Line(int i) const {
  return document()->findBlockByNumber(i).text().toStdString();
}

std::string TMemo::GetText() const {
  // The raw text keeps the no-break space, which toPlainText() turns into a blank. The
  // separators of paragraphs, lines and frames become CR LF, as line breaks do in toPlainText().
  const QString raw = document()->toRawText();
  QString text;
  text.reserve(raw.size() + raw.size() / 16);
  for (const QChar c : raw) {
    switch (c.unicode()) {
      case u'\n':
      case QChar::ParagraphSeparator:
      case QChar::LineSeparator:
      case 0xFDD0:  // start of a frame
      case 0xFDD1:  // end of a frame
        text += u"\r\n";
        break;
      default:
        text += c;
    }
  }
  return text.toStdString();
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
  setPlainText(QString::fromStdString(plain));
}

bool TMemo::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && source->hasText() && !source->text().isEmpty() &&
         QPlainTextEdit::canInsertFromMimeData(source);
}

// The clipboard, the selection and a drop may hold data with no text at all (an empty
// selection, an image). Qt's own insertion faults on some such data, so it only ever sees the
// plain text, and data without text inserts nothing.
void TMemo::insertFromMimeData(const QMimeData* source) {
  if (!canInsertFromMimeData(source)) return;
  QMimeData plain;
  plain.setText(source->text());
  QPlainTextEdit::insertFromMimeData(&plain);
}

bool TMemo::WordWrap() const { return lineWrapMode() == QPlainTextEdit::WidgetWidth; }

void TMemo::SetWordWrap(bool on) {
  const LineWrapMode mode = on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
  if (lineWrapMode() != mode) setLineWrapMode(mode);
}

}  // namespace widgets
