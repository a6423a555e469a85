/*
 * Turns millimetres and points into device units and draws wrapped, shrunk and numbered text on a
 * paged device. One factor, taken from the device's resolution, scales lengths, while fonts are
 * measured against the device itself, so a measured width or height matches what the painter then
 * draws. The text methods lay out within the shared area, which page numbering shortens, so
 * numbering comes before any layout.
 */
#include "sheet/SheetPainter.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

namespace sheet {
namespace {

// Fonts shrink to fit no smaller than this.
constexpr double SmallestPoints = 5;
constexpr double ShrinkStep = 0.95;
// The page number's size, and the room kept between the area and the number below it.
constexpr double PageNumberPoints = 9;
constexpr double PageNumberGapMillimetres = 1.5;

}  // namespace

// At 300 dpi a millimetre is 300 / 25.4, about 11.8 units; the horizontal resolution serves both
// axes.
TSheetPainter::TSheetPainter(QPagedPaintDevice& device, QPainter& painter)
    : device_(device),
      painter_(painter),
      unit_(device.logicalDpiX() / MillimetresPerInch),
      area_(0, 0, device.width(), device.height()) {
  painter_.setRenderHint(QPainter::Antialiasing);
}

void TSheetPainter::NewPage() {
  device_.newPage();
  ++page_;
  if (!pageLabel_.isEmpty()) DrawPageNumber();
}

// The foot is cut from the area's present bottom, so a second call would take another strip off
// it.
void TSheetPainter::NumberPages(const QString& label) {
  pageLabel_ = label;
  const double height = Metrics(Font(PageNumberPoints)).height();
  foot_ = QRectF(area_.left(), area_.bottom() - height, area_.width(), height);
  area_.setBottom(foot_.top() - Mm(PageNumberGapMillimetres));
  DrawPageNumber();
}

// Saves and restores the painter because NewPage can come amid a caller's drawing, whose font and
// pen must survive.
void TSheetPainter::DrawPageNumber() {
  painter_.save();
  painter_.setFont(Font(PageNumberPoints));
  painter_.setPen(Ink);
  painter_.drawText(foot_, static_cast<int>(Qt::AlignHCenter | Qt::AlignBottom),
                    pageLabel_.arg(page_));
  painter_.restore();
}

QFont TSheetPainter::Font(double points, bool bold) const {
  QFont font = QGuiApplication::font();
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QFontMetricsF TSheetPainter::Metrics(const QFont& font) const {
  return QFontMetricsF(font, &device_);
}

QPen TSheetPainter::Pen(double millimetres, Qt::PenStyle style) const {
  return Pen(millimetres, style, Ink);
}

QPen TSheetPainter::Pen(double millimetres, Qt::PenStyle style, const QColor& colour) const {
  QPen pen(colour, Mm(millimetres), style, Qt::FlatCap, Qt::MiterJoin);
  pen.setCosmetic(false);
  return pen;
}

double TSheetPainter::Paragraph(const QString& text, const QFont& font, double top,
                                Qt::Alignment align) {
  const QRectF box(area_.left(), top, area_.width(), area_.bottom() - top);
  painter_.setFont(font);
  painter_.setPen(Ink);
  QRectF used;
  painter_.drawText(box, static_cast<int>(align | Qt::AlignTop) | Qt::TextWordWrap, text, &used);
  return used.bottom();
}

// The box has no height because only its width steers the wrapping; the bounding rectangle grows
// past it.
double TSheetPainter::ParagraphHeight(const QString& text, const QFont& font) const {
  return Metrics(font)
      .boundingRect(QRectF(0, 0, area_.width(), 0), Qt::AlignTop | Qt::TextWordWrap, text)
      .height();
}

void TSheetPainter::FittedLine(const QString& text, QFont font, const QRectF& box,
                               Qt::Alignment align) {
  // Only the width is tested: 11 points become 10.45, then about 9.93. Text still too wide at the
  // floor is drawn anyway.
  while (Metrics(font).horizontalAdvance(text) > box.width() && font.pointSizeF() > SmallestPoints)
    font.setPointSizeF(font.pointSizeF() * ShrinkStep);
  painter_.setFont(font);
  painter_.setPen(Ink);
  painter_.drawText(box, static_cast<int>(align | Qt::AlignVCenter), text);
}

void TSheetPainter::FittedParagraphs(const std::vector<std::pair<QString, QFont>>& paragraphs,
                                     const QRectF& box, Qt::Alignment align) {
  const int flags = static_cast<int>(align | Qt::AlignTop) | Qt::TextWordWrap;
  auto scaled = [](QFont font, double factor) {
    font.setPointSizeF(font.pointSizeF() * factor);
    return font;
  };
  auto height = [&](double factor) {
    double total = 0;
    for (const auto& [text, font] : paragraphs)
      total += Metrics(scaled(font, factor))
                   .boundingRect(QRectF(0, 0, box.width(), 0), flags, text)
                   .height();
    return total;
  };
  // The smallest font sets the limit for all: with 20 and 9 points the factor may not go below 5 /
  // 9, about 0.556, so it stops at 0.569 after eleven steps.
  double smallest = 0;
  for (const auto& paragraph : paragraphs)
    smallest = std::max(smallest, SmallestPoints / paragraph.second.pointSizeF());
  double factor = 1;
  while (height(factor) > box.height() && factor * ShrinkStep >= smallest) factor *= ShrinkStep;
  double top = box.top();
  painter_.setPen(Ink);
  for (const auto& [text, font] : paragraphs) {
    painter_.setFont(scaled(font, factor));
    QRectF used;
    painter_.drawText(QRectF(box.left(), top, box.width(), box.bottom() - top), flags, text, &used);
    // The painter reports the used rectangle in page coordinates, so its bottom is directly the
    // next paragraph's top.
    top = used.bottom();
  }
}

}  // namespace sheet
