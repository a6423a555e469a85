#include "sheet/PuzzleSheet.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSaveFile>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "solver/Explanation.h"
#include "solver/SolutionCount.h"

namespace sheet {
namespace {

QString Tr(const char* source) { return QCoreApplication::translate("sheet::PuzzleSheet", source); }

constexpr double MillimetresPerInch = 25.4;
constexpr double MillimetresPerPoint = MillimetresPerInch / 72;

// The upright net in units of a face: a column of four faces (top, front, bottom, back) at
// column 1, the two side faces either side of the front one, in a box of 3 by 4 faces plus the
// one tab that reaches below it.
constexpr double TabDepth = 0.2;  // a tab's depth; its ends slope at 45 degrees
constexpr double NetColumns = 3;
constexpr double NetRows = 4 + TabDepth;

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
// Where the die's name goes: the free corner right of the top face (left of it across).
constexpr QRectF NameCell(2 + TabDepth + 0.05, 0.05, 1 - TabDepth - 0.1, 0.9);

// The nets of page 3 keep at least this apart, and below the page's heading.
constexpr double NetGapMillimetres = 4;
constexpr double NetsHeadingMillimetres = 14;
// The blank dice of page 1.
constexpr double BlankFaceMillimetres = 20;

constexpr double TitlePoints = 20;
constexpr double TextPoints = 11;
constexpr double SmallPoints = 9;
constexpr double WordPoints = 16;
constexpr double SmallestWordPoints = 9;
constexpr double TablePoints = 12;
// A face's letter, as a share of the face.
constexpr double LetterShare = 0.55;

const QColor Ink(Qt::black);
const QColor TabShade(0xdd, 0xdd, 0xdd);
const QColor RuleShade(0x99, 0x99, 0x99);

QString Title() { return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Letter Dice Puzzle")); }

QString DieName(int number) {
  return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Die %1")).arg(number);
}

// "30", "29.4" in the user's notation.
QString MillimetresText(double millimetres) { return QLocale().toString(millimetres, 'g', 3); }

// The refusal of a puzzle the sheet cannot show, or nothing.
std::optional<QString> Refusal(const solver::TPuzzle& puzzle) {
  if (!solver::IsUsable(puzzle))
    return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                                "These words are not a puzzle for four dice of 24 letters."));
  const std::uint64_t count = solver::CountSolutions(puzzle);
  if (count == 0)
    return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                                "This puzzle has no solution; a sheet needs a puzzle with exactly "
                                "one."));
  if (count > 1)
    return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                                "This puzzle has %1 solutions; a sheet needs a puzzle with exactly "
                                "one."))
        .arg(QLocale().toString(static_cast<qulonglong>(count)));
  return std::nullopt;
}

// A painter on the device with its measures: device units per millimetre and the area inside the
// margins. Pages begin at the top of that area.
class TSheetPainter {
 public:
  TSheetPainter(QPagedPaintDevice& device, QPainter& painter)
      : device_(device),
        painter_(painter),
        unit_(device.logicalDpiX() / MillimetresPerInch),
        area_(0, 0, device.width(), device.height()) {
    painter_.setRenderHint(QPainter::Antialiasing);
  }

  double Mm(double millimetres) const { return millimetres * unit_; }
  const QRectF& Area() const { return area_; }
  QPainter& Painter() { return painter_; }

  void NewPage() { device_.newPage(); }

  QFont Font(double points, bool bold = false) const {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
  }
  QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, &device_); }

  // A pen of `millimetres` width, never cosmetic, so lines keep their width on every device.
  QPen Pen(double millimetres, Qt::PenStyle style = Qt::SolidLine,
           const QColor& colour = Ink) const {
    QPen pen(colour, Mm(millimetres), style, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(false);
    return pen;
  }

  // `text` in `font`, wrapped across `width` from `top`; returns the bottom of the text.
  double Paragraph(const QString& text, const QFont& font, double top, Qt::Alignment align,
                   double width = -1) {
    if (width < 0) width = area_.width();
    const QRectF box(area_.left() + (area_.width() - width) / 2, top, width, area_.bottom() - top);
    painter_.setFont(font);
    painter_.setPen(Ink);
    QRectF used;
    painter_.drawText(box, static_cast<int>(align | Qt::AlignTop) | Qt::TextWordWrap, text, &used);
    return used.bottom();
  }

  // One line of `text` in `font` within `box`, its point size reduced until it fits the width.
  void FittedLine(const QString& text, QFont font, const QRectF& box, Qt::Alignment align) {
    while (Metrics(font).horizontalAdvance(text) > box.width() && font.pointSizeF() > 5)
      font.setPointSizeF(font.pointSizeF() * 0.95);
    painter_.setFont(font);
    painter_.setPen(Ink);
    painter_.drawText(box, static_cast<int>(align | Qt::AlignVCenter), text);
  }

  // Turns the drawing a quarter counter-clockwise: the area's width and height swap, and the page
  // reads with the sheet turned a quarter clockwise. Undone by the next page.
  void TurnAcross() {
    painter_.translate(area_.left(), area_.bottom());
    painter_.rotate(-90);
    area_ = QRectF(0, 0, area_.height(), area_.width());
  }
  void RestoreArea() { area_ = QRectF(0, 0, device_.width(), device_.height()); }

 private:
  QPagedPaintDevice& device_;
  QPainter& painter_;
  double unit_;
  QRectF area_;
};

// Draws one net: `toDevice` maps net units to the painter's coordinates. With `letters` empty
// the faces are blank and every line is a plain thin one (a die to fill in); otherwise the tabs,
// cut and fold lines of a die to make.
void DrawNet(TSheetPainter& sheet, const QTransform& toDevice, const QString& name,
             const std::string& letters) {
  QPainter& painter = sheet.Painter();
  const bool toMake = !letters.empty();
  const QPen cut = sheet.Pen(toMake ? 0.3 : 0.35);
  // Dashes of 2 mm with gaps of 1.5 mm, in units of the pen width as Qt measures them.
  constexpr double FoldWidth = 0.2;
  QPen fold = sheet.Pen(FoldWidth);
  fold.setDashPattern({2 / FoldWidth, 1.5 / FoldWidth});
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

  painter.setPen(Ink);
  painter.setFont(sheet.Font(TextPoints));
  painter.drawText(toDevice.mapRect(NameCell), Qt::AlignLeft | Qt::AlignTop, name);
  if (!toMake) return;
  const double faceMillimetres = toDevice.map(QLineF(0, 0, 1, 0)).length() / sheet.Mm(1);
  painter.setFont(sheet.Font(faceMillimetres * LetterShare / MillimetresPerPoint, true));
  for (std::size_t face = 0; face < FaceCorners.size() && face < letters.size(); ++face) {
    const QRectF box = toDevice.mapRect(QRectF(FaceCorners[face], QSizeF(1, 1)));
    painter.drawText(box, Qt::AlignCenter, QString(QLatin1Char(letters[face])));
  }
}

// Net units to the painter's coordinates for a net with faces of `face` device units whose box
// starts at `origin`; across, the column of four runs left to right.
QTransform NetTransform(QPointF origin, double face, bool across) {
  // Across: (x, y) -> (y, 3 - x), a quarter turn that keeps the net's box at the origin.
  const QTransform turn = across ? QTransform(0, -1, 1, 0, 0, NetColumns) : QTransform();
  return turn * QTransform::fromScale(face, face) *
         QTransform::fromTranslate(origin.x(), origin.y());
}

// Page 1: the title, the level, what to do, the words and four blank dice. Words that do not fit
// continue on further pages.
void DrawPuzzlePages(TSheetPainter& sheet, const solver::TPuzzle& puzzle,
                     const solver::TExplanation& explanation) {
  const QRectF& area = sheet.Area();
  double y = sheet.Paragraph(Title(), sheet.Font(TitlePoints, true), area.top(), Qt::AlignHCenter);
  if (explanation.Level)
    y = sheet.Paragraph(Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Level: %1"))
                            .arg(QString::fromStdString(solver::LevelText(*explanation.Level))),
                        sheet.Font(TextPoints + 1), y, Qt::AlignHCenter);
  y += sheet.Mm(5);
  y = sheet.Paragraph(
      Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                           "Write the 24 letters of these words on the faces of the four dice "
                           "below, one letter on each face, so that every word can be thrown: "
                           "each of its four letters on a die of its own.")),
      sheet.Font(TextPoints), y, Qt::AlignLeft);
  y += sheet.Mm(6);

  // The words in rows across the page, as large as the room above the blank dice allows; the
  // dice, two by two, below the words or, when the words go on, at the foot of the page.
  const double face = sheet.Mm(BlankFaceMillimetres);
  const double netWidth = 4 * face, netHeight = 3 * face, netGap = sheet.Mm(10);
  const double diceHeight = 2 * netHeight + netGap;
  const auto& words = puzzle.Words;
  std::size_t next = 0;
  double bottom = area.bottom() - diceHeight - sheet.Mm(10);
  double points = WordPoints;
  while (next < words.size()) {
    const QFont font = sheet.Font(points, true);
    const QFontMetricsF metrics = sheet.Metrics(font);
    double widest = 0;
    for (const std::string& word : words)
      widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(word)));
    const double cellWidth = widest + sheet.Mm(points * 0.6);
    const double cellHeight = metrics.height() * 1.4;
    const int columns = std::max(1, static_cast<int>(area.width() / cellWidth));
    const int rows = std::max(0, static_cast<int>((bottom - y) / cellHeight));
    const std::size_t left = words.size() - next;
    if (static_cast<std::size_t>(columns * rows) < left && points > SmallestWordPoints) {
      points = std::max(SmallestWordPoints, points - 1);
      continue;
    }
    const std::size_t shown = std::min(left, static_cast<std::size_t>(columns * rows));
    const int usedColumns = static_cast<int>(std::min<std::size_t>(columns, shown));
    const double gridLeft = area.center().x() - usedColumns * cellWidth / 2;
    QPainter& painter = sheet.Painter();
    painter.setFont(font);
    painter.setPen(Ink);
    for (std::size_t i = 0; i < shown; ++i) {
      const QRectF cell(gridLeft + static_cast<double>(i % columns) * cellWidth,
                        y + static_cast<double>(i / columns) * cellHeight, cellWidth, cellHeight);
      painter.drawText(cell, Qt::AlignCenter, QString::fromStdString(words[next + i]));
    }
    if (next == 0) {
      const double wordsBottom =
          y + static_cast<double>((shown + columns - 1) / columns) * cellHeight;
      const double diceTop =
          shown == words.size() ? wordsBottom + sheet.Mm(10) : area.bottom() - diceHeight;
      const double diceLeft = area.center().x() - netWidth - netGap / 2;
      for (int die = 0; die < solver::DieCount; ++die) {
        const QPointF origin(diceLeft + (die % 2) * (netWidth + netGap),
                             diceTop + (die / 2) * (netHeight + netGap));
        DrawNet(sheet, NetTransform(origin, face, true), DieName(die + 1), {});
      }
    }
    next += shown;
    if (next < words.size()) {
      sheet.NewPage();
      y = sheet.Paragraph(Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Words, continued")),
                          sheet.Font(TextPoints + 1, true), area.top(), Qt::AlignHCenter) +
          sheet.Mm(4);
      bottom = area.bottom();
    }
  }
}

// Page 2: the dice, and a table of each word's letter on each die, in as many blocks across and
// pages as it needs.
void DrawAnswerPages(TSheetPainter& sheet, const solver::TPuzzle& puzzle,
                     const std::array<std::string, solver::DieCount>& dice) {
  QPainter& painter = sheet.Painter();
  const QRectF& area = sheet.Area();
  const QString answer = Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Answer"));
  double y = sheet.Paragraph(answer, sheet.Font(TitlePoints, true), area.top(), Qt::AlignHCenter);
  y += sheet.Mm(5);

  // The dice, one a line: its name, then its six letters in cells of their own.
  const QFont diceFont = sheet.Font(TablePoints + 2, true);
  const QFontMetricsF diceMetrics = sheet.Metrics(diceFont);
  const double nameWidth = diceMetrics.horizontalAdvance(DieName(4)) + sheet.Mm(6);
  const double letterWidth = sheet.Mm(9);
  const double diceLeft = area.center().x() - (nameWidth + solver::FacesPerDie * letterWidth) / 2;
  painter.setFont(diceFont);
  painter.setPen(Ink);
  for (int die = 0; die < solver::DieCount; ++die) {
    const double lineHeight = diceMetrics.height() * 1.5;
    painter.drawText(QRectF(diceLeft, y, nameWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     DieName(die + 1));
    const std::string& letters = dice[static_cast<std::size_t>(die)];
    for (std::size_t face = 0; face < letters.size(); ++face)
      painter.drawText(QRectF(diceLeft + nameWidth + static_cast<double>(face) * letterWidth, y,
                              letterWidth, lineHeight),
                       Qt::AlignCenter, QString(QLatin1Char(letters[face])));
    y += lineHeight;
  }
  y += sheet.Mm(8);

  // The table: a word, then the letter of it that each die shows.
  const QFont font = sheet.Font(TablePoints);
  const QFont headFont = sheet.Font(TablePoints, true);
  const QFontMetricsF metrics = sheet.Metrics(headFont);
  const QString wordHead = Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Word"));
  double wordWidth = metrics.horizontalAdvance(wordHead);
  for (const std::string& word : puzzle.Words)
    wordWidth = std::max(wordWidth, metrics.horizontalAdvance(QString::fromStdString(word)));
  wordWidth += sheet.Mm(8);
  double dieWidth = sheet.Mm(6);
  for (int die = 1; die <= solver::DieCount; ++die)
    dieWidth = std::max(dieWidth, metrics.horizontalAdvance(DieName(die)) + sheet.Mm(6));
  const double blockWidth = wordWidth + solver::DieCount * dieWidth;
  const double blockGap = sheet.Mm(10);
  const double rowHeight = metrics.height() * 1.5;
  const int across =
      std::max(1, static_cast<int>((area.width() + blockGap) / (blockWidth + blockGap)));

  std::size_t next = 0;
  while (next < puzzle.Words.size()) {
    const int rows = std::max(1, static_cast<int>((area.bottom() - y) / rowHeight) - 1);
    const std::size_t left = puzzle.Words.size() - next;
    const int blocks = static_cast<int>(
        std::min<std::size_t>(across, (left + static_cast<std::size_t>(rows) - 1) / rows));
    const double tableLeft =
        area.center().x() - (blocks * blockWidth + (blocks - 1) * blockGap) / 2;
    for (int block = 0; block < blocks && next < puzzle.Words.size(); ++block) {
      const double left = tableLeft + block * (blockWidth + blockGap);
      auto cell = [&](int column, double top) {
        return column == 0
                   ? QRectF(left, top, wordWidth, rowHeight)
                   : QRectF(left + wordWidth + (column - 1) * dieWidth, top, dieWidth, rowHeight);
      };
      painter.setFont(headFont);
      painter.setPen(Ink);
      painter.drawText(cell(0, y), Qt::AlignLeft | Qt::AlignVCenter, wordHead);
      for (int die = 1; die <= solver::DieCount; ++die)
        painter.drawText(cell(die, y), Qt::AlignCenter, DieName(die));
      painter.setPen(sheet.Pen(0.3));
      painter.drawLine(QPointF(left, y + rowHeight), QPointF(left + blockWidth, y + rowHeight));
      painter.setFont(font);
      for (int row = 0; row < rows && next < puzzle.Words.size(); ++row, ++next) {
        const double top = y + (row + 1) * rowHeight;
        const std::string& word = puzzle.Words[next];
        painter.setPen(Ink);
        painter.drawText(cell(0, top), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(word));
        for (const char letter : word)
          for (int die = 0; die < solver::DieCount; ++die)
            if (dice[static_cast<std::size_t>(die)].find(letter) != std::string::npos)
              painter.drawText(cell(die + 1, top), Qt::AlignCenter, QString(QLatin1Char(letter)));
        painter.setPen(sheet.Pen(0.1, Qt::SolidLine, RuleShade));
        painter.drawLine(QPointF(left, top + rowHeight),
                         QPointF(left + blockWidth, top + rowHeight));
      }
    }
    if (next < puzzle.Words.size()) {
      sheet.NewPage();
      y = sheet.Paragraph(Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Answer, continued")),
                          sheet.Font(TextPoints + 1, true), area.top(), Qt::AlignHCenter) +
          sheet.Mm(4);
    }
  }
}

// Page 3: the four nets with their letters, two by two.
void DrawNetsPage(TSheetPainter& sheet, const std::array<std::string, solver::DieCount>& dice,
                  double askedFace) {
  const double perMm = sheet.Mm(1);
  const TNetLayout layout = NetLayout(sheet.Area().size() / perMm, askedFace);
  if (layout.Across) sheet.TurnAcross();
  const QRectF& area = sheet.Area();

  const double lineHeight = (NetsHeadingMillimetres - 2) * perMm / 3;
  sheet.FittedLine(
      Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Dice to Make")), sheet.Font(TextPoints + 3, true),
      QRectF(area.left(), area.top(), area.width(), lineHeight * 1.2), Qt::AlignHCenter);
  sheet.FittedLine(
      Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                           "Cut along the solid lines, fold along the dashed lines, and glue each "
                           "grey tab under the face it meets.")),
      sheet.Font(SmallPoints),
      QRectF(area.left(), area.top() + lineHeight * 1.2, area.width(), lineHeight * 0.9),
      Qt::AlignHCenter);
  const QString sizeNote =
      layout.FaceMillimetres < askedFace
          ? Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                                 "Faces of %1 mm, smaller than the %2 mm asked, so that the four "
                                 "dice fit on this page."))
                .arg(MillimetresText(layout.FaceMillimetres), MillimetresText(askedFace))
          : Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                                 "Print at actual size: each face is %1 mm wide."))
                .arg(MillimetresText(layout.FaceMillimetres));
  sheet.FittedLine(
      sizeNote, sheet.Font(SmallPoints),
      QRectF(area.left(), area.top() + lineHeight * 2.1, area.width(), lineHeight * 0.9),
      Qt::AlignHCenter);

  // The nets' boxes, spread evenly over the room below the heading.
  const double face = layout.FaceMillimetres * perMm;
  const double boxWidth = (layout.Across ? NetRows : NetColumns) * face;
  const double boxHeight = (layout.Across ? NetColumns : NetRows) * face;
  const double top = area.top() + NetsHeadingMillimetres * perMm;
  const double gapX = (area.width() - 2 * boxWidth) / 3;
  const double gapY = (area.bottom() - top - 2 * boxHeight) / 3;
  for (int die = 0; die < solver::DieCount; ++die) {
    const QPointF origin(area.left() + gapX + (die % 2) * (boxWidth + gapX),
                         top + gapY + (die / 2) * (boxHeight + gapY));
    DrawNet(sheet, NetTransform(origin, face, layout.Across), DieName(die + 1),
            dice[static_cast<std::size_t>(die)]);
  }
  if (layout.Across) sheet.RestoreArea();
}

}  // namespace

QPageSize DefaultPageSize(const QLocale& locale) {
  static constexpr std::array<QLocale::Territory, 14> LetterTerritories = {
      QLocale::UnitedStates, QLocale::Canada,
      QLocale::Mexico,       QLocale::Philippines,
      QLocale::Chile,        QLocale::Colombia,
      QLocale::CostaRica,    QLocale::Guatemala,
      QLocale::Nicaragua,    QLocale::Panama,
      QLocale::PuertoRico,   QLocale::ElSalvador,
      QLocale::Venezuela,    QLocale::UnitedStatesOutlyingIslands};
  const bool letter = std::find(LetterTerritories.begin(), LetterTerritories.end(),
                                locale.territory()) != LetterTerritories.end();
  return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout DefaultPageLayout(const QPageSize& size) {
  const QMarginsF margins(PageMarginMillimetres, PageMarginMillimetres, PageMarginMillimetres,
                          PageMarginMillimetres);
  return QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

TNetLayout NetLayout(const QSizeF& paintMillimetres, double askedFaceMillimetres) {
  // The largest face that fits two nets a row and two rows below the heading, the page upright
  // (width by height) or turned (height by width).
  auto largest = [](double width, double height) {
    return std::min((width - NetGapMillimetres) / (2 * NetColumns),
                    (height - NetsHeadingMillimetres - NetGapMillimetres) / (2 * NetRows));
  };
  auto largestAcross = [](double width, double height) {
    return std::min((height - NetGapMillimetres) / (2 * NetRows),
                    (width - NetsHeadingMillimetres - NetGapMillimetres) / (2 * NetColumns));
  };
  const double upright = largest(paintMillimetres.width(), paintMillimetres.height());
  const double across = largestAcross(paintMillimetres.width(), paintMillimetres.height());
  if (upright >= askedFaceMillimetres) return {askedFaceMillimetres, false};
  if (across >= askedFaceMillimetres) return {askedFaceMillimetres, true};
  // Tenths of a millimetre, so the page can name the size it drew.
  const double face = std::floor(std::max(upright, across) * 10) / 10;
  return {std::max(face, 0.0), across > upright};
}

QString WritePuzzleSheet(QPagedPaintDevice& device, const solver::TPuzzle& puzzle,
                         const TSheetOptions& options) {
  if (const std::optional<QString> refusal = Refusal(puzzle)) return *refusal;
  const solver::TExplanation explanation = solver::Explain(puzzle);
  const std::optional<std::array<std::string, solver::DieCount>> dice =
      solver::FirstListedDice(puzzle);
  if (!dice) return *Refusal(puzzle);

  QPainter painter;
  if (!painter.begin(&device))
    return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "The sheet cannot be drawn on this device."));
  TSheetPainter sheet(device, painter);
  DrawPuzzlePages(sheet, puzzle, explanation);
  sheet.NewPage();
  DrawAnswerPages(sheet, puzzle, *dice);
  sheet.NewPage();
  DrawNetsPage(sheet, *dice, options.FaceMillimetres);
  painter.end();
  return {};
}

QString WritePuzzlePdf(const QString& path, const solver::TPuzzle& puzzle,
                       const TSheetOptions& options) {
  if (const std::optional<QString> refusal = Refusal(puzzle)) return *refusal;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Cannot write %1: %2"))
        .arg(path, file.errorString());
  {
    QPdfWriter writer(&file);
    writer.setTitle(Title());
    writer.setCreator(QStringLiteral("Quillor"));
    writer.setPageLayout(DefaultPageLayout(options.PageSize));
    const QString problem = WritePuzzleSheet(writer, puzzle, options);
    if (!problem.isEmpty()) {
      file.cancelWriting();
      return problem;
    }
  }
  if (!file.commit())
    return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Cannot write %1: %2"))
        .arg(path, file.errorString());
  return {};
}

}  // namespace sheet
