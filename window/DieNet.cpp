/*
 * Paints one die as an unfolded cube under its name. SetLetters stores the letters and marks,
 * updates the description and asks for a repaint. Every measure starts from the widget's font:
 * LetterFont enlarges it, FaceSize derives the side of a face, and both sizeHint and paintEvent
 * use that side, so the drawing fills the size the widget asks for.
 */
#include "window/DieNet.h"

#include <QEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <array>

#include "solver/Letters.h"
#include "window/MarkColours.h"

namespace window {
namespace {

// Cells of the net, as (column, row) in a grid of four columns and three rows, in the order the
// letters go on: the top face, the row of four, the bottom face.
constexpr std::array<QPoint, solver::FacesPerDie> FaceCells = {
    {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 2}}};
// The extent of FaceCells, columns 0 to 3 and rows 0 to 2; sizeHint relies on the two agreeing.
constexpr int NetColumns = 4;
constexpr int NetRows = 3;

// Letters spaced by blanks: "AHJTWZ" -> "A H J T W Z".
QString Spaced(const std::string& letters) {
  QStringList spaced;
  for (const char letter : letters) spaced << QString(QLatin1Char(letter));
  return spaced.join(QLatin1Char(' '));
}

}  // namespace

TDieNet::TDieNet(QWidget* parent, int number, const QString& name) : QWidget(parent), name_(name) {
  setObjectName(QStringLiteral("Die%1").arg(number));
  setAccessibleName(name_);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// An empty set of marks also drops those of an earlier call.
void TDieNet::SetLetters(const std::string& letters) { SetLetters(letters, {}); }

void TDieNet::SetLetters(const std::string& letters, const std::string& marked) {
  letters_ = letters;
  marked_.clear();
  // Walking the die's letters, not the marks, gives die order and drops strangers and repeats:
  // "ZQA" on AHJTWZ becomes "AZ".
  for (const char letter : letters_) {
    if (marked.find(letter) != std::string::npos) marked_ += letter;
  }
  setAccessibleDescription(marked_.empty()
                               ? Spaced(letters_)
                               : tr("%1; just placed: %2").arg(Spaced(letters_), Spaced(marked_)));
  update();
}

QFont TDieNet::LetterFont() const {
  QFont letterFont = font();
  letterFont.setBold(true);
  // A font set in points reports a pixel size of -1, so only the unit in use is scaled: 13 pixels
  // become 19, 10 points become 15.
  if (letterFont.pixelSize() > 0) {
    letterFont.setPixelSize(letterFont.pixelSize() * 3 / 2);
  } else {
    letterFont.setPointSizeF(letterFont.pointSizeF() * 1.5);
  }
  return letterFont;
}

// A face holds its letter with room around it, whatever the font.
int TDieNet::FaceSize() const {
  const QFontMetrics metrics(LetterFont());
  return std::max(metrics.height(), metrics.horizontalAdvance(QLatin1Char('W'))) * 2;
}

QSize TDieNet::sizeHint() const {
  // The 2 extra pixels leave one on each side for the outer edges. A face of 40 and a caption of
  // 16 give 162 by 138.
  const int face = FaceSize();
  return {NetColumns * face + 2, fontMetrics().height() + NetRows * face + 2};
}

void TDieNet::changeEvent(QEvent* event) {
  // The size hint depends on the font, so the layout has to ask for it again.
  if (event->type() == QEvent::FontChange) updateGeometry();
  QWidget::changeEvent(event);
}

void TDieNet::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette& colours = palette();
  const int face = FaceSize();
  const int captionHeight = fontMetrics().height();

  painter.setPen(colours.color(QPalette::WindowText));
  // Drawn before the loop sets a letter font, so the name appears in the widget's own font.
  painter.drawText(QRect(0, 0, width(), captionHeight), Qt::AlignLeft | Qt::AlignVCenter, name_);

  const QFont letterFont = LetterFont();
  QFont markedFont = letterFont;
  markedFont.setUnderline(true);  // marked without relying on colour alone
  const TMarkColours marks(colours);
  QPen edge(colours.color(QPalette::WindowText));
  edge.setCosmetic(true);
  for (std::size_t i = 0; i < FaceCells.size(); ++i) {
    // For a face of 40 and a caption of 16, the fourth face, cell (2, 1), starts at x = 81, y =
    // 57.
    const QRectF cell(1 + FaceCells[i].x() * face, 1 + captionHeight + FaceCells[i].y() * face,
                      face, face);
    // The length is tested first, as a blank die has no letter to look up.
    const bool marked = i < letters_.size() && marked_.find(letters_[i]) != std::string::npos;
    // Set anew for each face, because drawing a letter changes the pen.
    painter.setPen(edge);
    painter.setBrush(marked ? marks.Background : colours.color(QPalette::Base));
    painter.drawRect(cell);
    if (i < letters_.size()) {
      painter.setFont(marked ? markedFont : letterFont);
      painter.setPen(marked ? marks.Text : colours.color(QPalette::Text));
      painter.drawText(cell, Qt::AlignCenter, QString(QLatin1Char(letters_[i])));
    }
  }
}

}  // namespace window
