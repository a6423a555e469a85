#pragma once
// A painter on a paged device with the sheet's measures: device units per millimetre, the area
// inside the margins (the painter's origin is its top-left corner), point-sized fonts measured
// on the device, and non-cosmetic pens, so that the sheet is drawn alike at every resolution.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QRectF>
#include <QString>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace sheet {

inline constexpr double MillimetresPerInch = 25.4;
inline constexpr double MillimetresPerPoint = MillimetresPerInch / 72;
// The colour of everything the sheet prints: a sheet is printed on white paper in black.
inline const QColor Ink(Qt::black);
// The grey of the rules between parts of a page.
inline const QColor RuleShade(0x99, 0x99, 0x99);

class TSheetPainter {
 public:
  // `painter` is active on `device`; both outlive this.
  TSheetPainter(QPagedPaintDevice& device, QPainter& painter);

  double Mm(double millimetres) const { return millimetres * unit_; }
  const QRectF& Area() const { return area_; }
  QPainter& Painter() { return painter_; }
  const QPagedPaintDevice& Device() const { return device_; }

  // Ends the page and begins the next one, numbered when NumberPages was called.
  void NewPage();

  // From now on every page carries its number at the foot, `label` with %1 for the number
  // ("Page %1"), the first page 1, and Area() ends above that foot: the current page's number
  // is drawn now, each further page's as NewPage begins it. Call it once, before drawing.
  void NumberPages(const QString& label);
  // The number of the page being drawn, from 1.
  int PageNumber() const { return page_; }

  // The desktop's font at `points`.
  QFont Font(double points, bool bold = false) const;
  QFontMetricsF Metrics(const QFont& font) const;

  // A pen of `millimetres` width, never cosmetic, so lines keep their width on every device.
  QPen Pen(double millimetres, Qt::PenStyle style = Qt::SolidLine) const;
  QPen Pen(double millimetres, Qt::PenStyle style, const QColor& colour) const;

  // `text` in `font`, wrapped across the area's width from `top`; returns the bottom of the text.
  double Paragraph(const QString& text, const QFont& font, double top, Qt::Alignment align);
  // The height Paragraph takes for `text` in `font`.
  double ParagraphHeight(const QString& text, const QFont& font) const;

  // One line of `text` in `font` within `box`, its point size reduced until it fits the width.
  void FittedLine(const QString& text, QFont font, const QRectF& box, Qt::Alignment align);

  // Paragraphs of text, each in its font, wrapped across `box` one below the other from its top,
  // every font reduced by the same factor until all of them fit the box's height.
  void FittedParagraphs(const std::vector<std::pair<QString, QFont>>& paragraphs, const QRectF& box,
                        Qt::Alignment align);

 private:
  QPagedPaintDevice& device_;
  QPainter& painter_;
  // The page's number in the foot below the area.
  void DrawPageNumber();

  double unit_;
  QRectF area_;
  int page_ = 1;
  QString pageLabel_;  // empty: the pages are not numbered
  QRectF foot_;
};

}  // namespace sheet
