/*
 * Paints one letter square and turns mouse input into a pick or a drag. Show stores the whole
 * state and asks for a repaint; paintEvent works from that state, the palette and the font. A left
 * press records where it began, and a move far enough from there starts a drag carrying the
 * letter. The tile never changes its own letter: its user answers the signal or the drop and calls
 * Show again.
 */
#include "window/PlayTile.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "widgets/Contrast.h"

namespace window {
namespace {

// The red of a mistake or a conflict, made readable on the palette's base colour.
const QColor MistakeRed(204, 0, 0);

}  // namespace

void SetName(QWidget* widget, const QString& name) {
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

const char* const TPlayTile::LetterMime = "application/x-quillor-letter";

TPlayTile::TPlayTile(QWidget* parent, bool inTray) : QToolButton(parent), inTray_(inTray) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // The letter is read at the click, so the signal follows later calls of Show; an empty face
  // sends 0.
  connect(this, &QToolButton::clicked, this, [this] { emit Picked(letter_); });
}

void TPlayTile::Show(char letter, int die, bool selected, bool wrong) {
  if (letter == letter_ && die == die_ && selected == selected_ && wrong == wrong_) return;
  letter_ = letter;
  die_ = die;
  selected_ = selected;
  wrong_ = wrong;
  update();
}

QSize TPlayTile::sizeHint() const {
  const QFontMetrics metrics(font());
  // With a height of 16 and a W 14 wide, the side is 32.
  const int side = std::max(metrics.height(), metrics.horizontalAdvance(QLatin1Char('W'))) * 2;
  return {side, side};
}

void TPlayTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  // The inset leaves room for the 3-pixel edge: on a tile of 32 the box spans 29, and the wide pen
  // still stays inside.
  const QRect box = rect().adjusted(1, 1, -2, -2);
  const bool placedFromTray = inTray_ && die_ != 0;
  QColor fill = colours.color(QPalette::Base);
  QColor ink = colours.color(QPalette::Text);
  if (selected_) {
    fill = colours.color(QPalette::Highlight);
    ink = colours.color(QPalette::HighlightedText);
  } else if (placedFromTray) {
    fill = colours.color(QPalette::Window);  // placed: the tray keeps only its shadow
    ink = colours.color(QPalette::PlaceholderText);
  }
  // Derived after the fill is settled, since a selected tile has another background.
  const QColor red = widgets::ReadableOn(MistakeRed, fill);
  QPen edge(wrong_ ? red : colours.color(QPalette::WindowText));
  edge.setWidth(wrong_ ? 3 : 1);
  painter.setPen(edge);
  painter.setBrush(fill);
  painter.drawRect(box);
  if (letter_ != 0) {
    QFont big = font();
    big.setBold(true);
    // A font sized in points reports a pixel size of -1, so the enlargement uses whichever unit is
    // set.
    if (big.pixelSize() > 0) {
      big.setPixelSize(big.pixelSize() * 3 / 2);
    } else {
      big.setPointSizeF(big.pointSizeF() * 1.5);
    }
    painter.setFont(big);
    painter.setPen(wrong_ ? red : ink);
    painter.drawText(box, Qt::AlignCenter, QString(QLatin1Char(letter_)));
    if (placedFromTray) {
      painter.setFont(font());
      painter.drawText(box.adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignBottom,
                       QString::number(die_));
    }
  }
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = box.adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

void TPlayTile::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressedAt_ = event->position().toPoint();
  QToolButton::mousePressEvent(event);
}

void TPlayTile::mouseMoveEvent(QMouseEvent* event) {
  if ((event->buttons() & Qt::LeftButton) == 0 || letter_ == 0 ||
      (event->position().toPoint() - pressedAt_).manhattanLength() <
          QApplication::startDragDistance()) {
    QToolButton::mouseMoveEvent(event);
    return;
  }
  // The drag takes the mouse release, so the button would otherwise stay pressed.
  setDown(false);
  auto* data = new QMimeData;
  data->setData(LetterMime, QByteArray(1, letter_));
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  drag->setPixmap(grab());
  drag->setHotSpot(event->position().toPoint());
  // Blocks until the letter is dropped or the drag cancelled.
  drag->exec(Qt::MoveAction);
}

}  // namespace window
