#include "widgets/Memo.h"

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

}  // namespace platform
