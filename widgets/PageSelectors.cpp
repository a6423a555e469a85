/*
 * Draws the tab bar's selectors as flat buttons: the selected one filled, the hovered one
 * outlined, the rest as bare text. The size hint and the painting share the same spacing
 * constants, so the frame and focus rectangle fit the space reserved around each caption. Hover
 * events record the selector under the mouse, and painting reads it.
 */
#include "widgets/PageSelectors.h"

#include <QHoverEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "widgets/Contrast.h"

namespace widgets {
namespace {

// Around each caption, inside out: padding, a one-pixel frame, and a margin to the next selector.
constexpr int PaddingX = 8, PaddingY = 3, Border = 1, MarginX = 1, MarginY = 2;
constexpr qreal Radius = 2;

}  // namespace

TPageSelectors::TPageSelectors(QWidget* parent) : QTabBar(parent) {
  // Without this attribute the widget gets no hover events, and hovered_ would not follow the
  // mouse.
  setAttribute(Qt::WA_Hover);
  setDrawBase(false);
  setExpanding(false);
}

QSize TPageSelectors::tabSizeHint(int index) const {
  const QFontMetrics metrics = fontMetrics();
  // A caption 40 pixels wide and 16 high gives 40 + 2 * 10 = 60 by 16 + 2 * 6 = 28.
  return {metrics.horizontalAdvance(tabText(index)) + 2 * (PaddingX + Border + MarginX),
          metrics.height() + 2 * (PaddingY + Border + MarginY)};
}

bool TPageSelectors::event(QEvent* event) {
  if (event->type() == QEvent::HoverMove || event->type() == QEvent::HoverEnter ||
      event->type() == QEvent::HoverLeave) {
    const int now = event->type() == QEvent::HoverLeave
                        ? -1
                        : tabAt(static_cast<QHoverEvent*>(event)->position().toPoint());
    // Repaints only when the mouse crosses to another selector, not on each move within one.
    if (now != hovered_) {
      hovered_ = now;
      update();
    }
  }
  return QTabBar::event(event);
}

void TPageSelectors::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette& colours = palette();
  const QColor pressed = colours.color(QPalette::Midlight);
  for (int i = 0; i < count(); ++i) {
    // The half-pixel inset puts the one-pixel pen on pixel centres; on the edges, antialiasing
    // would smear it over two pixels.
    const QRectF frame = QRectF(tabRect(i).adjusted(MarginX, MarginY, -MarginX, -MarginY))
                             .adjusted(0.5, 0.5, -0.5, -0.5);
    const bool selected = i == currentIndex();
    QColor text = colours.color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled,
                                QPalette::WindowText);
    if (selected) {
      painter.setPen(colours.color(QPalette::Dark));
      painter.setBrush(pressed);
      painter.drawRoundedRect(frame, Radius, Radius);
      // A palette need not pair its midlight with its text colour (a high-contrast one may
      // give white text and a light grey midlight).
      text = ReadableOn(text, pressed);
    } else if (i == hovered_) {
      painter.setPen(colours.color(QPalette::Mid));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(frame, Radius, Radius);
    }
    painter.setPen(text);
    painter.drawText(tabRect(i), Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
    if (selected && hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      // Insets of 1 + 2 = 3 across and 2 + 2 = 4 down leave one pixel between the button's frame
      // and the focus rectangle.
      focus.rect = tabRect(i).adjusted(MarginX + 2 * Border, MarginY + 2 * Border,
                                       -MarginX - 2 * Border, -MarginY - 2 * Border);
      focus.backgroundColor = pressed;
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
  }
}

}  // namespace widgets
