#include "sheet/DiceNet.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <array>

#include "sheet/SheetPainter.h"
#include "solver/Letters.h"

namespace sheet {
namespace {

// The faces' top-left corners in reading order, the order the die's letters go on.
constexpr std::array<QPointF, solver::FacesPerDie> FaceCorners = {
    {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}, {1, 3}}};

struct TEdge {
  QPointF From;
  QPointF To;
  QPointF Out;  // away from its face
  bool Tab;
};
// The fourteen edges of the outline. Folded, they meet in seven seams, each closed by the one tab
// it has: top face left / left face top, top right / right top, top face's far edge / back
// face's far edge, left bottom / bottom left, right bottom / bottom right, left face's outer
// edge / back left, right outer / back right.
constexpr std::array<TEdge, 14> OutlineEdges = {{
    {{1, 0}, {2, 0}, {0, -1}, false},  // top face
    {{1, 0}, {1, 1}, {-1, 0}, true},
    {{2, 0}, {2, 1}, {1, 0}, true},
    {{0, 1}, {1, 1}, {0, -1}, false},  // left face
    {{0, 1}, {0, 2}, {-1, 0}, false},
    {{0, 2}, {1, 2}, {0, 1}, false},
    {{2, 1}, {3, 1}, {0, -1}, false},  // right face
    {{3, 1}, {3, 2}, {1, 0}, false},
    {{2, 2}, {3, 2}, {0, 1}, false},
    {{1, 2}, {1, 3}, {-1, 0}, true},  // bottom face
    {{2, 2}, {2, 3}, {1, 0}, true},
    {{1, 3}, {1, 4}, {-1, 0}, true},  // back face
    {{2, 3}, {2, 4}, {1, 0}, true},
    {{1, 4}, {2, 4}, {0, 1}, true},
}};
// The five edges between faces.
constexpr std::array<std::array<QPointF, 2>, 5> FoldEdges = {{
    {{{1, 1}, {2, 1}}},
    {{{1, 1}, {1, 2}}},
    {{{2, 1}, {2, 2}}},
    {{{1, 2}, {2, 2}}},
    {{{1, 3}, {2, 3}}},
}};
// Where the die's name goes: the free corner right of the bottom face, clear of its tab.
constexpr double NamePad = 0.05;
constexpr QRectF NameCell(ColumnRight + NamePad, 2 + NamePad,
                          NetColumns - ColumnRight - 2 * NamePad, 1 - 2 * NamePad);

constexpr double NamePoints = 11;
// A face's letter, its size as a share of the face; an underline below its baseline, its gap
// and its weight as shares of the letter's size.
constexpr double LetterShare = 0.55;
constexpr double UnderlineGap = 0.08;
constexpr double UnderlineWeight = 0.06;

const QColor TabShade(0xdd, 0xdd, 0xdd);

constexpr double BlankLineMillimetres = 0.35;
constexpr double CutLineMillimetres = 0.3;
// Dashes of 2 mm with gaps of 1.5 mm.
constexpr double FoldLineMillimetres = 0.2;
constexpr double FoldDashMillimetres = 2;
constexpr double FoldGapMillimetres = 1.5;

// One face's letter, upright and centred by its capital height; underlined when it reads as
// another turned.
void DrawLetter(QPainter& painter, const QFont& font, const QFontMetricsF& metrics,
                double letterSize, const QRectF& box, char letter) {
  const QString text{QLatin1Char(letter)};
  const QPointF centre = box.center();
  const double baseline = centre.y() + metrics.capHeight() / 2;
  painter.setFont(font);
  painter.setPen(Ink);
  painter.drawText(QPointF(centre.x() - metrics.horizontalAdvance(text) / 2, baseline), text);
  if (TurnedLookalikes.find(letter) == std::string_view::npos) return;
  const double inkWidth = metrics.tightBoundingRect(text).width();
  painter.fillRect(QRectF(centre.x() - inkWidth / 2, baseline + UnderlineGap * letterSize, inkWidth,
                          UnderlineWeight * letterSize),
                   Ink);
}

}  // namespace

void DrawNet(TSheetPainter& sheet, QPointF origin, double face, const QString& name,
             const std::string& letters) {
  QPainter& painter = sheet.Painter();
  const QTransform toDevice =
      QTransform::fromScale(face, face) * QTransform::fromTranslate(origin.x(), origin.y());
  const bool toMake = !letters.empty();
  const QPen cut = sheet.Pen(toMake ? CutLineMillimetres : BlankLineMillimetres);
  // Qt measures dashes in units of the pen's width.
  QPen fold = sheet.Pen(FoldLineMillimetres);
  fold.setDashPattern(
      {FoldDashMillimetres / FoldLineMillimetres, FoldGapMillimetres / FoldLineMillimetres});
  auto line = [&](QPointF from, QPointF to, const QPen& pen) {
    painter.setPen(pen);
    painter.drawLine(toDevice.map(from), toDevice.map(to));
  };

  for (const TEdge& edge : OutlineEdges) {
    if (!toMake || !edge.Tab) {
      line(edge.From, edge.To, cut);
      continue;
    }
    const QPointF along = (edge.To - edge.From) * TabDepth;
    const QPointF out = edge.Out * TabDepth;
    const QPolygonF tab({edge.From, edge.From + out + along, edge.To + out - along, edge.To});
    painter.setPen(Qt::NoPen);
    painter.setBrush(TabShade);
    painter.drawPolygon(toDevice.map(tab));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(cut);
    painter.drawPolyline(toDevice.map(tab));
    line(edge.From, edge.To, fold);
  }
  for (const auto& [from, to] : FoldEdges) line(from, to, toMake ? fold : cut);

  sheet.FittedLine(name, sheet.Font(NamePoints), toDevice.mapRect(NameCell), Qt::AlignHCenter);
  if (!toMake) return;
  const double letterSize = face * LetterShare;
  QFont font = sheet.Font(letterSize / sheet.Mm(MillimetresPerPoint), true);
  const QFontMetricsF metrics = sheet.Metrics(font);
  for (std::size_t i = 0; i < FaceCorners.size() && i < letters.size(); ++i)
    DrawLetter(painter, font, metrics, letterSize,
               toDevice.mapRect(QRectF(FaceCorners[i], QSizeF(1, 1))), letters[i]);
}

}  // namespace sheet
