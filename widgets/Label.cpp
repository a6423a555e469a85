#include "widgets/Label.h"

namespace widgets {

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
  const QString text = QString::fromStdString(caption);
  if (text == this->text()) return;
  setText(text);
  FitCaption();
}

void TLabel::SetCaptionAndRepaint(const std::string& caption) {
  SetCaption(caption);
  repaint();
}

void TLabel::FitCaption() {
  if (sizing_ == Sizing::Fixed) return;
  if (wordWrap()) {
    resize(width(), heightForWidth(width()));
  } else {
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.horizontalAdvance(text()), metrics.height());
  }
}

}  // namespace widgets
