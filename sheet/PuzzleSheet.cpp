/*
 * Lays out a puzzle with exactly one solution as a printed sheet: the words with blank dice, the
 * answer with its written solution, then the nets to cut out. Refusals are settled before painting
 * starts, and an empty string from the writing functions means success. The drawing functions
 * share one TSheetPainter and hand the height on the page from one to the next. A y that comes
 * back belongs to the page the drawing ended on, so the caller must go on from it and not from its
 * own.
 */
#include "sheet/PuzzleSheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/TextFile.h"
#include "sheet/DiceNet.h"
#include "sheet/SheetPainter.h"
#include "solver/SolutionCount.h"
#include "text/CheckText.h"
#include "text/ExplanationText.h"

namespace sheet {
namespace {

// The context has to be the one given in the QT_TRANSLATE_NOOP calls, or the lookup finds no
// translation and shows the English text.
QString Tr(const char* source) { return QCoreApplication::translate("sheet::PuzzleSheet", source); }

// The nets of page 3 keep at least this apart; the heading stands between the top faces of the
// upper two and keeps this clear of them.
constexpr double NetGapMillimetres = 4;
constexpr double HeadingPadMillimetres = 1.5;
// The blank dice of page 1, in one row, and the room kept between them and the words.
constexpr double BlankFaceMillimetres = 15;
constexpr double BlankDiceGapMillimetres = 8;

constexpr double WordPoints = 16;
// FitWordGrid goes down to this size, a point at a time, before it lets words go on over the page.
constexpr double SmallestWordPoints = 9;
constexpr double TablePoints = 12;
constexpr double SolutionPoints = 10;
// The written solution: the room between two of its lines, and how far a line's continuation is
// indented.
constexpr double SolutionLeadMillimetres = 1;
constexpr double SolutionIndentMillimetres = 6;

QString Title() { return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Letter Dice Puzzle")); }

// Numbers count from 1, while the dice are indexed from 0, so callers with an index pass die + 1.
QString DieName(int number) {
  return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Die %1")).arg(number);
}

// "30", "29.4" in the user's notation.
QString MillimetresText(double millimetres) { return QLocale().toString(millimetres, 'g', 3); }

}  // namespace

// An empty result means the sheet can be drawn. The words are tested first, so the solution count
// is consulted only for a usable puzzle.
std::optional<QString> SheetRefusal(const solver::TPuzzle& puzzle,
                                    const solver::TExplanation& explanation) {
  if (!solver::IsUsable(puzzle))
    return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                                "These words are not a puzzle for four dice of 24 letters."));
  const std::uint64_t count = explanation.Solutions;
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

// The dice for the answer and the nets. A finished explanation already holds them as letter masks,
// which are turned into strings here; otherwise they come from FirstListedDice. The result can be
// empty, and WritePuzzleSheet reports that as a puzzle without a solution.
std::optional<TDice> SheetDice(const solver::TPuzzle& puzzle,
                               const solver::TExplanation& explanation) {
  if (explanation.Outcome != solver::TExplanation::TOutcome::Solved)
    return solver::FirstListedDice(puzzle);
  TDice dice;
  for (std::size_t die = 0; die < dice.size(); ++die)
    dice[die] = solver::LettersOf(explanation.Dice[die]);
  return dice;
}

QString PuzzleInstruction() {
  return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                              "Write 24 letters on the faces of the four dice below, one letter on "
                              "each face, so that every word can be thrown: each of its letters on "
                              "a die of its own."));
}

// The notes come in a fixed order: letters on no die, letters in no word, the word to start with.
// Each is left out when it has nothing to say, so the list may be empty.
std::vector<QString> PuzzleClues(const solver::TPuzzle& puzzle,
                                 const solver::TExplanation& explanation) {
  std::vector<QString> notes;
  const solver::TLetterMask onNoDie = solver::LettersOnNoDie(puzzle);
  if (onNoDie != 0)
    notes.push_back(Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "%1 are on no die."))
                        .arg(text::LetterList(onNoDie)));
  const solver::TLetterMask free = solver::FreeLetters(puzzle);
  // The mask has one bit for each letter, so a count of 1 picks the singular wording, two or more
  // bits the plural, and an empty mask gives no note.
  if (std::popcount(free) == 1)
    notes.push_back(Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                                         "%1 is in no word: it goes on the face the words leave."))
                        .arg(text::LetterList(free)));
  else if (free != 0)
    notes.push_back(Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                                         "%1 are in no word: they go on the faces the words "
                                         "leave."))
                        .arg(text::LetterList(free)));
  // The hint is the word of the explanation's first step; an explanation without steps has no
  // front() to read.
  if (!explanation.Steps.empty())
    notes.push_back(Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                                         "Start with %1: its letters go on four different dice."))
                        .arg(QString::fromStdString(explanation.Steps.front().Word)));
  return notes;
}

// Turns the page and returns the y 4 mm below the new heading. Whatever height the caller had
// belongs to the page before, so it must be replaced by this one.
double ContinuedPage(TSheetPainter& sheet, const QString& heading) {
  sheet.NewPage();
  return sheet.Paragraph(heading, sheet.Font(TextPoints + 1, true), sheet.Area().top(),
                         Qt::AlignHCenter) +
         sheet.Mm(4);
}

namespace {

QString AnswerContinued() {
  return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Answer, continued"));
}

// The words in rows of cells, as the room of `height` below a page's heading holds them: the
// font WordPoints or smaller, no smaller than from `points` down to SmallestWordPoints needs to
// show the words from `next` on; at SmallestWordPoints as many as fit.
struct TWordGrid {
  double Points = WordPoints;
  double CellWidth = 0;
  double CellHeight = 0;
  int Columns = 1;
  // May be 0 when not even one row fits; the caller then draws no word on this page and goes on
  // over the next.
  std::size_t Shown = 0;
};
// Tries one font size after another and returns the first whose grid holds the words from `next`
// on. At SmallestWordPoints it settles for what fits. `next` must not be past the end of `words`,
// since the number left is an unsigned difference.
TWordGrid FitWordGrid(TSheetPainter& sheet, const std::vector<std::string>& words, std::size_t next,
                      double points, double height) {
  const double width = sheet.Area().width();
  for (;;) {
    const QFontMetricsF metrics = sheet.Metrics(sheet.Font(points, true));
    double widest = 0;
    // The width is taken over the whole list, not just the words left, so that at the same font
    // size the columns are equally wide on each page.
    for (const std::string& word : words)
      widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(word)));
    TWordGrid grid;
    grid.Points = points;
    // Capped at the page's width, so a very long word still gets a cell and one column. The space
    // between words shrinks with the font: 9.6 mm at 16 points, 5.4 mm at 9.
    grid.CellWidth = std::min(width, widest + sheet.Mm(points * 0.6));
    grid.CellHeight = metrics.height() * 1.4;
    grid.Columns = std::max(1, static_cast<int>(width / grid.CellWidth));
    // A height below zero, as when the text above has used up the page, counts as no rows.
    // Converting a negative count to std::size_t below would make the room look huge.
    const int rows = std::max(0, static_cast<int>(height / grid.CellHeight));
    const std::size_t left = words.size() - next;
    const auto room = static_cast<std::size_t>(grid.Columns * rows);
    // With 4 columns and 11 rows there is room for 44 words; 50 left means another try one point
    // smaller, until SmallestWordPoints ends the loop.
    if (room < left && points > SmallestWordPoints) {
      points = std::max(SmallestWordPoints, points - 1);
      continue;
    }
    grid.Shown = std::min(left, room);
    return grid;
  }
}

// The blank dice's face: BlankFaceMillimetres, or less where four nets do not fit across.
double BlankFace(TSheetPainter& sheet) {
  const double gap = sheet.Mm(NetGapMillimetres);
  // Four nets are 12 faces wide and have three gaps of 4 mm between them. An area 180 mm wide
  // gives (180 - 12) / 12 = 14 mm; from 192 mm on the face is the full 15 mm.
  return std::min(
      sheet.Mm(BlankFaceMillimetres),
      (sheet.Area().width() - (solver::DieCount - 1) * gap) / (solver::DieCount * NetColumns));
}

// Page 1: the title, the level, what to do, the clues, the words and four blank dice. Words that
// do not fit continue on further pages.
void DrawPuzzlePages(TSheetPainter& sheet, const solver::TPuzzle& puzzle,
                     const solver::TExplanation& explanation) {
  const QRectF& area = sheet.Area();
  double y = sheet.Paragraph(Title(), sheet.Font(TitlePoints, true), area.top(), Qt::AlignHCenter);
  y = sheet.Paragraph(text::LevelLine(explanation), sheet.Font(TextPoints + 1), y,
                      Qt::AlignHCenter);
  y += sheet.Mm(5);
  std::vector<QString> notes = PuzzleClues(puzzle, explanation);
  // The instruction goes in front, so that the clues read as additions to it.
  notes.insert(notes.begin(), PuzzleInstruction());
  for (const QString& note : notes)
    y = sheet.Paragraph(note, sheet.Font(TextPoints), y, Qt::AlignLeft) + sheet.Mm(1.5);
  DrawWordsAndBlankDice(sheet, puzzle.Words, y + sheet.Mm(4), area.bottom());
}

}  // namespace

// Tells beforehand whether DrawWordsAndBlankDice would show the words on one page. The room must
// be worked out as that function does, from the same face, gap and starting font size, or the
// answer and the drawing part ways.
bool WordsAndBlankDiceFit(TSheetPainter& sheet, const std::vector<std::string>& words, double top,
                          double bottom) {
  const double room =
      bottom - top - BlankNetRows * BlankFace(sheet) - sheet.Mm(BlankDiceGapMillimetres);
  return FitWordGrid(sheet, words, 0, WordPoints, room).Shown == words.size();
}

void DrawWordsAndBlankDice(TSheetPainter& sheet, const std::vector<std::string>& words, double top,
                           double bottom) {
  const QRectF& area = sheet.Area();
  // The blank dice in one row, their faces as large as BlankFaceMillimetres or the width allows.
  const double gap = sheet.Mm(NetGapMillimetres);
  const double face = BlankFace(sheet);
  const double netWidth = NetColumns * face;
  const double diceHeight = BlankNetRows * face;
  // Centres the row as a whole: four nets and the three gaps between them.
  const double diceLeft =
      area.center().x() - (solver::DieCount * netWidth + (solver::DieCount - 1) * gap) / 2;
  // The empty letters make DrawNet draw the blank form, without tabs or fold lines.
  auto drawDice = [&](double diceTop) {
    for (int die = 0; die < solver::DieCount; ++die)
      DrawNet(sheet, QPointF(diceLeft + die * (netWidth + gap), diceTop), face, DieName(die + 1),
              {});
  };

  // The words in rows across the page, as large as the room above the blank dice allows; the
  // dice below the words or, when the words go on, at the foot of their room.
  std::size_t next = 0;
  // The dice belong to the first page alone; continuation pages have only words.
  bool diceDrawn = false;
  double y = top;
  // The words stop above the dice even if the dice end up higher, right below a short list. This
  // is the room that WordsAndBlankDiceFit tests.
  double wordsBottom = bottom - diceHeight - sheet.Mm(BlankDiceGapMillimetres);
  double points = WordPoints;
  while (next < words.size()) {
    const TWordGrid grid = FitWordGrid(sheet, words, next, points, wordsBottom - y);
    // Kept for the next page. Words are left over only after the font has come down to
    // SmallestWordPoints, so continuation pages start at that size and do not jump back to a
    // larger one.
    points = grid.Points;
    const std::size_t shown = grid.Shown;
    const auto columns = static_cast<std::size_t>(grid.Columns);
    // A list shorter than one row is centred by the columns it fills: 3 words in a grid of 5
    // columns are placed as 3 columns.
    const int usedColumns = static_cast<int>(std::min(columns, shown));
    const double gridLeft = area.center().x() - usedColumns * grid.CellWidth / 2;
    QPainter& painter = sheet.Painter();
    painter.setFont(sheet.Font(points, true));
    painter.setPen(Ink);
    for (std::size_t i = 0; i < shown; ++i) {
      // Words run across before they run down: with 5 columns, the word at i = 7 stands in column
      // 2 of row 1, both counted from 0.
      const QRectF cell(gridLeft + static_cast<double>(i % columns) * grid.CellWidth,
                        y + static_cast<double>(i / columns) * grid.CellHeight, grid.CellWidth,
                        grid.CellHeight);
      painter.drawText(cell, Qt::AlignCenter, QString::fromStdString(words[next + i]));
    }
    if (!diceDrawn) {
      // The division rounds up, so that a partly filled last row counts: 12 words in 5 columns
      // take (12 + 4) / 5 = 3 rows.
      const double gridBottom =
          y + static_cast<double>((shown + columns - 1) / columns) * grid.CellHeight;
      // Here `next` is still 0, so comparing with the whole list tells whether the words end on
      // this page.
      drawDice(shown == words.size() ? gridBottom + sheet.Mm(BlankDiceGapMillimetres)
                                     : bottom - diceHeight);
      diceDrawn = true;
    }
    next += shown;
    if (next < words.size()) {
      y = ContinuedPage(sheet, Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Words, continued")));
      // No dice stand on a continuation page, so the words may use it down to the foot.
      wordsBottom = area.bottom();
    }
  }
}

namespace {}  // namespace

// Writes one line a die, its name and then its letters, and returns the y below the last line. It
// does not turn the page, so the caller must leave room for four lines.
double DrawDiceLines(TSheetPainter& sheet, const TDice& dice, double y) {
  QPainter& painter = sheet.Painter();
  const QRectF& area = sheet.Area();
  const QFont diceFont = sheet.Font(TablePoints + 2, true);
  const QFontMetricsF diceMetrics = sheet.Metrics(diceFont);
  // The names are translated, so their column is measured and not fixed; the widest one keeps the
  // letters of the four dice in line.
  double nameWidth = 0;
  for (int die = 1; die <= solver::DieCount; ++die)
    nameWidth = std::max(nameWidth, diceMetrics.horizontalAdvance(DieName(die)));
  nameWidth += sheet.Mm(6);
  const double letterWidth = sheet.Mm(9);
  const double lineHeight = diceMetrics.height() * 1.5;
  // Name column and six letter cells are centred together as one block.
  const double diceLeft = area.center().x() - (nameWidth + solver::FacesPerDie * letterWidth) / 2;
  painter.setFont(diceFont);
  painter.setPen(Ink);
  for (int die = 0; die < solver::DieCount; ++die) {
    painter.drawText(QRectF(diceLeft, y, nameWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     DieName(die + 1));
    const std::string& letters = dice[static_cast<std::size_t>(die)];
    for (std::size_t face = 0; face < letters.size(); ++face)
      painter.drawText(QRectF(diceLeft + nameWidth + static_cast<double>(face) * letterWidth, y,
                              letterWidth, lineHeight),
                       Qt::AlignCenter, QString(QLatin1Char(letters[face])));
    y += lineHeight;
  }
  return y;
}

namespace {

// A table of each word's letter on each die, in as many blocks across and pages as it needs;
// a word of fewer than four letters leaves the dice without its letters blank. Returns the
// bottom of the table on the page it ends on.
double DrawAnswerTable(TSheetPainter& sheet, const solver::TPuzzle& puzzle, const TDice& dice,
                       double y) {
  QPainter& painter = sheet.Painter();
  const QRectF& area = sheet.Area();
  const QFont font = sheet.Font(TablePoints);
  const QFont headFont = sheet.Font(TablePoints, true);
  // Widths and row height are measured in the bold head font and used for the plain rows as well,
  // so that heads and words share the same columns.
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
  // n blocks need n widths and n - 1 gaps, hence the one gap added to the page's width. With
  // blocks of 50 mm, gaps of 10 mm and a width of 180 mm, 190 / 60 gives 3 blocks, which take 170
  // mm. A block wider than the page still counts as one.
  const int across =
      std::max(1, static_cast<int>((area.width() + blockGap) / (blockWidth + blockGap)));

  std::size_t next = 0;
  while (next < puzzle.Words.size()) {
    // A block needs its head and one word; with less room left the table goes on over the page.
    int rows = static_cast<int>((area.bottom() - y) / rowHeight) - 1;
    // Too little room is normal here, because the dice lines come first on the page. On the new
    // page at least one row is taken whatever the height, so that `next` advances and the loop
    // ends.
    if (rows < 1) {
      y = ContinuedPage(sheet, AnswerContinued());
      rows = std::max(1, static_cast<int>((area.bottom() - y) / rowHeight) - 1);
    }
    const std::size_t left = puzzle.Words.size() - next;
    // Only as many blocks as the words left can fill, rounded up: 14 words at 10 rows a block make
    // (14 + 9) / 10 = 2 blocks. Thus a short table is centred by what it shows.
    const int blocks = static_cast<int>(
        std::min<std::size_t>(across, (left + static_cast<std::size_t>(rows) - 1) / rows));
    const double tableLeft =
        area.center().x() - (blocks * blockWidth + (blocks - 1) * blockGap) / 2;
    int usedRows = 0;
    for (int block = 0; block < blocks && next < puzzle.Words.size(); ++block) {
      const double blockLeft = tableLeft + block * (blockWidth + blockGap);
      // Column 0 is the word, columns 1 to 4 are the dice, so a die's index from 0 needs 1 added.
      auto cell = [&](int column, double top) {
        return column == 0 ? QRectF(blockLeft, top, wordWidth, rowHeight)
                           : QRectF(blockLeft + wordWidth + (column - 1) * dieWidth, top, dieWidth,
                                    rowHeight);
      };
      painter.setFont(headFont);
      painter.setPen(Ink);
      painter.drawText(cell(0, y), Qt::AlignLeft | Qt::AlignVCenter, wordHead);
      for (int die = 1; die <= solver::DieCount; ++die)
        painter.drawText(cell(die, y), Qt::AlignCenter, DieName(die));
      painter.setPen(sheet.Pen(0.3));
      painter.drawLine(QPointF(blockLeft, y + rowHeight),
                       QPointF(blockLeft + blockWidth, y + rowHeight));
      painter.setFont(font);
      int row = 0;
      // `next` runs on from block to block, so the words read down one block and then down the one
      // to its right.
      for (; row < rows && next < puzzle.Words.size(); ++row, ++next) {
        const double top = y + (row + 1) * rowHeight;
        const std::string& word = puzzle.Words[next];
        painter.setPen(Ink);
        painter.drawText(cell(0, top), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(word));
        // The cell is chosen by the die that holds the letter, not by the letter's place in the
        // word. In a solution a word's letters are on different dice, so a cell gets at most one
        // letter.
        for (const char letter : word)
          for (int die = 0; die < solver::DieCount; ++die)
            if (dice[static_cast<std::size_t>(die)].find(letter) != std::string::npos)
              painter.drawText(cell(die + 1, top), Qt::AlignCenter, QString(QLatin1Char(letter)));
        painter.setPen(sheet.Pen(0.1, Qt::SolidLine, RuleShade));
        painter.drawLine(QPointF(blockLeft, top + rowHeight),
                         QPointF(blockLeft + blockWidth, top + rowHeight));
      }
      usedRows = std::max(usedRows, row);
    }
    // Moves down by the tallest block and its head row. For 14 words in blocks of 10 and 4 that is
    // 11 rows, not 5.
    y += (usedRows + 1) * rowHeight;
    if (next < puzzle.Words.size()) y = ContinuedPage(sheet, AnswerContinued());
  }
  return y;
}

}  // namespace

// Writes the explanation line by line from y on, heading each further page with `continued`, and
// returns the y below the last line. The caller chooses that heading, so the same text can stand
// in different surroundings.
double DrawSolutionLines(TSheetPainter& sheet, const solver::TExplanation& explanation, double y,
                         const QString& continued) {
  QPainter& painter = sheet.Painter();
  const QRectF& area = sheet.Area();
  const QFont headFont = sheet.Font(TextPoints + 1, true);
  const QString heading = Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "The solution, step by step"));
  const double headHeight = sheet.Metrics(headFont).height();
  const QFont font = sheet.Font(SolutionPoints);
  const double lineHeight = sheet.Metrics(font).height();
  // The heading keeps at least one line with it.
  if (y + headHeight + sheet.Mm(2) + lineHeight > area.bottom())
    y = ContinuedPage(sheet, continued);
  y = sheet.Paragraph(heading, headFont, y, Qt::AlignLeft) + sheet.Mm(2);

  const double indent = sheet.Mm(SolutionIndentMillimetres);
  painter.setPen(Ink);
  for (const QString& text : text::ExplanationLines(explanation)) {
    // Given the paint device, the layout measures the font at that device's resolution; measured
    // for the screen, the line breaks would not match the drawn width.
    QTextLayout layout(text, font, &sheet.Device());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      const bool first = line.lineNumber() == 0;
      // The width has to be set before the next line is created, since it decides how much text
      // this line takes. Continuation lines are narrower by the indent they are moved in by, so
      // they end at the same right edge.
      line.setLineWidth(area.width() - (first ? 0 : indent));
      // Only x is kept in the layout. The y stays 0 because the height is added when the line is
      // drawn, which lets a paragraph break across pages.
      line.setPosition(QPointF(first ? 0 : indent, 0));
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      // Checked for each line and not for each paragraph, so a long step fills the page before it
      // goes on over the next.
      if (y + line.height() > area.bottom()) y = ContinuedPage(sheet, continued);
      line.draw(&painter, QPointF(area.left(), y));
      y += line.height();
    }
    y += sheet.Mm(SolutionLeadMillimetres);
  }
  return y;
}

namespace {

// Page 2: the dice, the answer table and the written solution, going on over as many pages as
// they need.
void DrawAnswerPages(TSheetPainter& sheet, const solver::TPuzzle& puzzle,
                     const solver::TExplanation& explanation, const TDice& dice) {
  const QRectF& area = sheet.Area();
  const QString answer = Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Answer"));
  double y = sheet.Paragraph(answer, sheet.Font(TitlePoints, true), area.top(), Qt::AlignHCenter);
  y = DrawDiceLines(sheet, dice, y + sheet.Mm(5));
  // The y returned is on the page where the table ended, and the written solution follows there if
  // its heading and a first line fit.
  y = DrawAnswerTable(sheet, puzzle, dice, y + sheet.Mm(8));
  DrawSolutionLines(sheet, explanation, y + sheet.Mm(8), AnswerContinued());
}

}  // namespace

void DrawNetsPage(TSheetPainter& sheet, const TDice& dice, double askedFace, const QString& title) {
  const QRectF& area = sheet.Area();
  const double perMm = sheet.Mm(1);
  // The face is chosen in millimetres, so that the note below can state it, and then turned back
  // into device units for drawing.
  const double faceMillimetres = NetFaceMillimetres(area.size() / perMm, askedFace);
  const double face = faceMillimetres * perMm;
  const double boxWidth = NetColumns * face;
  const double boxHeight = NetRows * face;
  // The room the nets leave, across evenly before, between and after them; down, the nets keep
  // NetGapMillimetres apart and what is left goes half above them, half between them.
  const double gapX = (area.width() - 2 * boxWidth) / 3;
  // NetRows includes the tab below each net, so this is truly free height. Half of it above and
  // half between the rows puts the feet of the lower nets on the area's bottom edge.
  const double spareY = area.height() - 2 * boxHeight - sheet.Mm(NetGapMillimetres);
  const double top = area.top() + spareY / 2;
  const double rowGap = sheet.Mm(NetGapMillimetres) + spareY / 2;
  // Dice 0 and 1 are the upper row, 2 and 3 the lower: the remainder picks the column, the
  // quotient the row.
  auto origin = [&](int die) {
    return QPointF(area.left() + gapX + (die % 2) * (boxWidth + gapX),
                   top + (die / 2) * (boxHeight + rowGap));
  };
  for (int die = 0; die < solver::DieCount; ++die)
    DrawNet(sheet, origin(die), face, DieName(die + 1), dice[static_cast<std::size_t>(die)]);

  // An asked size that fits comes back unchanged from NetFaceMillimetres, so comparing the doubles
  // directly is exact: smaller means the nets were shrunk.
  const QString sizeNote =
      faceMillimetres < askedFace
          ? Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                                 "Faces of %1 mm, smaller than the %2 mm asked, so that the four "
                                 "dice fit on this page."))
                .arg(MillimetresText(faceMillimetres), MillimetresText(askedFace))
          : Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                                 "Print at actual size: each face is %1 mm wide."))
                .arg(MillimetresText(faceMillimetres));
  const double pad = sheet.Mm(HeadingPadMillimetres);
  // The free space between the top faces of the upper nets: from the left net's tabs to the right
  // net's tabs, and down to just above the side faces. Its width is 1.6 faces and gapX less two
  // pads, so a face of 30 mm with a gapX of 6 mm gives 48 + 6 - 3 = 51 mm.
  const QRectF band(QPointF(origin(0).x() + ColumnRight * face + pad, area.top()),
                    QPointF(origin(1).x() + ColumnLeft * face - pad, top + face - pad));
  sheet.FittedParagraphs(
      {{title, sheet.Font(TextPoints + 3, true)},
       {Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                             "Cut along the solid lines, fold along the dashed lines, and glue "
                             "each grey tab under the face it meets.")),
        sheet.Font(SmallPoints)},
       {sizeNote, sheet.Font(SmallPoints)}},
      band, Qt::AlignHCenter);
}

QString NetsTitle() { return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "Dice to Make")); }

QPageSize DefaultPageSize(const QLocale& locale) {
  // The array's size must change with the list. A size too small does not compile; one too large
  // leaves zero entries, which are QLocale::AnyTerritory and would give Letter to a locale without
  // a territory.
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
  // A territory not listed gets A4, as does a locale that names none.
  return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout DefaultPageLayout(const QPageSize& size) {
  // The margins are plain numbers, read in the unit passed to QPageLayout below, so the two must
  // stay in millimetres together.
  const QMarginsF margins(PageMarginMillimetres, PageMarginMillimetres, PageMarginMillimetres,
                          PageMarginMillimetres);
  return QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

// The largest face up to the asked one with which two nets fit across and two down. The tighter
// direction decides: a paint area of 180 by 267 mm allows 176 / 6 = 29.33 across and 263 / 8.4 =
// 31.3 down, so a face of 30 mm becomes 29.3.
double NetFaceMillimetres(const QSizeF& paintMillimetres, double askedFaceMillimetres) {
  // Two upright nets a row and two rows, NetGapMillimetres apart; the heading takes room only
  // between the top faces.
  const double largest = std::min((paintMillimetres.width() - NetGapMillimetres) / (2 * NetColumns),
                                  (paintMillimetres.height() - NetGapMillimetres) / (2 * NetRows));
  if (largest >= askedFaceMillimetres) return askedFaceMillimetres;
  // Rounded down to a tenth, because rounding up could push the nets off the page. An area too
  // small for even the gap would give a negative size and gets 0 instead.
  return std::max(std::floor(largest * 10) / 10, 0.0);
}

QString WritePuzzleSheet(QPagedPaintDevice& device, const solver::TPuzzle& puzzle,
                         const solver::TExplanation& explanation, const TSheetOptions& options) {
  // Checked before the painter begins, so a refused puzzle leaves the device untouched.
  if (const std::optional<QString> refusal = SheetRefusal(puzzle, explanation)) return *refusal;
  const std::optional<TDice> dice = SheetDice(puzzle, explanation);
  if (!dice)
    return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet",
                                "This puzzle has no solution; a sheet needs a puzzle with exactly "
                                "one."));

  QPainter painter;
  if (!painter.begin(&device))
    return Tr(QT_TRANSLATE_NOOP("sheet::PuzzleSheet", "The sheet cannot be drawn on this device."));
  TSheetPainter sheet(device, painter);
  DrawPuzzlePages(sheet, puzzle, explanation);
  // The answer and the nets each start a page of their own, so that the puzzle can be handed out
  // without them.
  sheet.NewPage();
  DrawAnswerPages(sheet, puzzle, explanation, *dice);
  sheet.NewPage();
  DrawNetsPage(sheet, *dice, options.FaceMillimetres, NetsTitle());
  painter.end();
  return {};
}

QString WritePuzzleSheet(QPagedPaintDevice& device, const solver::TPuzzle& puzzle,
                         const TSheetOptions& options) {
  // For callers without an explanation at hand; the one made here serves both the checks and the
  // drawing.
  return WritePuzzleSheet(device, puzzle, solver::Explain(puzzle), options);
}

QString WritePuzzlePdf(const QString& path, const solver::TPuzzle& puzzle,
                       const solver::TExplanation& explanation, const TSheetOptions& options) {
  // Refused before a PDF is begun. WritePuzzleSheet tests again, because it can also be called
  // directly.
  if (const std::optional<QString> refusal = SheetRefusal(puzzle, explanation)) return *refusal;
  // Drawn in memory, then written as a text file is saved: a PDF replaces the old file only once
  // it is whole and on the disk, and a named pipe or a device is refused in the same words.
  QByteArray pdf;
  {
    // The block ends the life of the writer and then of the buffer before `pdf` is used, so the
    // bytes are complete by then. The buffer is declared first because the writer writes to it and
    // must go before it.
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(Title());
    writer.setCreator(QStringLiteral("Quillor"));
    // The layout has to be set before painting begins, since the first page takes its size and
    // margins from it.
    writer.setPageLayout(DefaultPageLayout(options.PageSize));
    const QString problem = WritePuzzleSheet(writer, puzzle, explanation, options);
    // On a problem the function leaves here and does not touch the file at `path`.
    if (!problem.isEmpty()) return problem;
  }
  return platform::WriteWholeFile(path, pdf);
}

QString WritePuzzlePdf(const QString& path, const solver::TPuzzle& puzzle,
                       const TSheetOptions& options) {
  return WritePuzzlePdf(path, puzzle, solver::Explain(puzzle), options);
}

}  // namespace sheet
