/*
 * Draws a whole booklet on a paged device through one shared painter: title page, puzzles two to a
 * page, answers and, when asked for, nets. Every puzzle is checked and its dice worked out before
 * painting begins, so a refusal leaves the device untouched. The drawing steps hand a vertical
 * position from one piece to the next and report false when the stop token was stopped, which ends
 * the steps after them. The PDF and file entry points wrap that drawing: one collects the pages in
 * memory, the other writes the bytes to disk only after a complete drawing.
 */
#include "sheet/Booklet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "platform/TextFile.h"
#include "sheet/SheetPainter.h"
#include "text/ExplanationText.h"
#include "text/LevelText.h"

namespace sheet {
namespace {

// Looks a text up at each call, so it comes in the language installed at that moment. The context
// here must equal the one in every QT_TRANSLATE_NOOP mark, or the lookup misses the translation
// and gives the English text.
QString Tr(const char* source) { return QCoreApplication::translate("sheet::Booklet", source); }

// The room between the two puzzles of a page, with a grey rule across its middle; the room
// below a puzzle's heading and between two answers.
constexpr double HalvesGapMillimetres = 8;
constexpr double HeadingGapMillimetres = 2;
constexpr double AnswersGapMillimetres = 8;
// Sizes are set relative to the sheet's own, so the headings stay larger than the text below them
// if those change.
constexpr double BookletTitlePoints = TitlePoints + 6;
constexpr double PuzzleHeadingPoints = TextPoints + 5;
constexpr double AnswerHeadingPoints = TextPoints + 3;

QString BookletTitle() { return Tr(QT_TRANSLATE_NOOP("sheet::Booklet", "Letter Dice Puzzles")); }

QString PuzzleHeading(std::size_t number) {
  return Tr(QT_TRANSLATE_NOOP("sheet::Booklet", "Puzzle %1")).arg(number);
}

QString AnswersContinued() { return Tr(QT_TRANSLATE_NOOP("sheet::Booklet", "Answers, continued")); }

// "20 puzzles", "One puzzle".
QString PuzzleCount(std::size_t count) {
  if (count == 1) return Tr(QT_TRANSLATE_NOOP("sheet::Booklet", "One puzzle"));
  // The count is written by the default locale, so 1200 can show as "1,200"; puzzle numbers go
  // through plain arg and get no grouping.
  return Tr(QT_TRANSLATE_NOOP("sheet::Booklet", "%1 puzzles"))
      .arg(QLocale().toString(static_cast<qulonglong>(count)));
}

// "Levels: 3 Easy, 17 Medium", the levels in their order.
QString LevelCounts(const std::vector<TBookletPuzzle>& puzzles) {
  // Keyed by level, so the order of the items comes from the map and not from the puzzles. A
  // puzzle without a level is left out, so the counts can add up to less than the number of
  // puzzles.
  std::map<solver::TLevel, std::size_t> counts;
  for (const TBookletPuzzle& puzzle : puzzles)
    if (puzzle.Explanation.Level) ++counts[*puzzle.Explanation.Level];
  QStringList items;
  for (const auto& [level, count] : counts)
    items << Tr(QT_TRANSLATE_NOOP("sheet::Booklet", "%1 %2"))
                 .arg(QLocale().toString(static_cast<qulonglong>(count)), text::LevelText(level));
  return Tr(QT_TRANSLATE_NOOP("sheet::Booklet", "Levels: %1"))
      .arg(items.join(QStringLiteral(", ")));
}

void DrawTitlePage(TSheetPainter& sheet, const std::vector<TBookletPuzzle>& puzzles,
                   const TBookletOptions& options) {
  const QRectF& area = sheet.Area();
  // Starts a quarter of the way down the page. No NewPage is needed here, because the painter
  // begins on the first page.
  double y = area.top() + area.height() / 4;
  y = sheet.Paragraph(BookletTitle(), sheet.Font(BookletTitlePoints, true), y, Qt::AlignHCenter);
  y = sheet.Paragraph(PuzzleCount(puzzles.size()), sheet.Font(TitlePoints), y + sheet.Mm(6),
                      Qt::AlignHCenter);
  y = sheet.Paragraph(LevelCounts(puzzles), sheet.Font(TextPoints + 1), y + sheet.Mm(4),
                      Qt::AlignHCenter);
  if (!options.Source.isEmpty())
    y = sheet.Paragraph(Tr(QT_TRANSLATE_NOOP("sheet::Booklet", "Source: %1")).arg(options.Source),
                        sheet.Font(TextPoints + 1), y + sheet.Mm(2), Qt::AlignHCenter);
  y += sheet.Mm(16);
  // The nets paragraph is an empty string when no nets are wanted and is skipped below, so the
  // page never announces pages that do not follow.
  for (const QString& text :
       {Tr(QT_TRANSLATE_NOOP("sheet::Booklet",
                             "For each puzzle, write 24 letters on the faces of its four dice, one "
                             "letter on each face, so that every word can be thrown: each of its "
                             "letters on a die of its own.")),
        Tr(QT_TRANSLATE_NOOP("sheet::Booklet",
                             "Two puzzles stand on each page, with four blank dice to work on. "
                             "The answers with their solutions step by step are at the back.")),
        options.Nets ? Tr(QT_TRANSLATE_NOOP("sheet::Booklet",
                                            "After the answers, each puzzle's dice to cut out "
                                            "and fold, one page a puzzle."))
                     : QString()})
    if (!text.isEmpty())
      y = sheet.Paragraph(text, sheet.Font(TextPoints), y, Qt::AlignLeft) + sheet.Mm(2);
}

// The paragraphs above a puzzle's words: its heading, where it comes from, and its clues.
struct TPuzzleHead {
  QString Heading;
  QString Level;
  QString Origin;
  std::vector<QString> Clues;
};

// Builds the texts once per puzzle, so that measuring and drawing work on the same strings.
// `number` counts from 1.
TPuzzleHead HeadOf(const TBookletPuzzle& puzzle, std::size_t number) {
  return {PuzzleHeading(number), text::LevelLine(puzzle.Explanation), puzzle.Origin,
          PuzzleClues(puzzle.Puzzle, puzzle.Explanation)};
}

// Draws `head` from `top` (nothing when `draw` is false); returns the bottom, either way.
double PuzzleHead(TSheetPainter& sheet, const TPuzzleHead& head, double top, bool draw) {
  // Measuring and drawing share this one path so that their heights cannot drift apart. With `top`
  // 0 the returned bottom is the height itself, which is how DrawPuzzles uses it before it knows
  // where the puzzle goes.
  const QFont headingFont = sheet.Font(PuzzleHeadingPoints, true);
  const QFont levelFont = sheet.Font(TextPoints + 1);
  const QFont originFont = sheet.Font(SmallPoints);
  const QFont clueFont = sheet.Font(TextPoints);
  // The heading on the left, the level on the right of one line.
  double y = top + std::max(sheet.ParagraphHeight(head.Heading, headingFont),
                            sheet.ParagraphHeight(head.Level, levelFont));
  if (draw) {
    // Both start at `top`; y already lies below the taller of the two.
    sheet.Paragraph(head.Heading, headingFont, top, Qt::AlignLeft);
    sheet.Paragraph(head.Level, levelFont, top, Qt::AlignRight);
  }
  if (!head.Origin.isEmpty()) {
    if (draw) sheet.Paragraph(head.Origin, originFont, y, Qt::AlignLeft);
    y += sheet.ParagraphHeight(head.Origin, originFont);
  }
  y += sheet.Mm(HeadingGapMillimetres);
  for (const QString& clue : head.Clues) {
    if (draw) sheet.Paragraph(clue, clueFont, y, Qt::AlignLeft);
    // Each clue brings 1 mm of its own: three clues take their heights plus 2 + 3 + 2 = 7 mm, and
    // no clue still leaves 4 mm.
    y += sheet.ParagraphHeight(clue, clueFont) + sheet.Mm(1);
  }
  return y + sheet.Mm(HeadingGapMillimetres);
}

// The puzzles two to a page, a puzzle too large for half a page on pages of its own. Returns
// false when stopped.
bool DrawPuzzles(TSheetPainter& sheet, const std::vector<TBookletPuzzle>& puzzles,
                 const std::stop_token& stop) {
  const QRectF& area = sheet.Area();
  const double gap = sheet.Mm(HalvesGapMillimetres);
  // With an area 257 mm high, each half is (257 - 8) / 2 = 124.5 mm, and two halves with the gap
  // fill the area exactly.
  const double half = (area.height() - gap) / 2;
  // How much of the current page is taken: 0 nothing, 1 its upper half, 2 all of it.
  int taken = 2;
  // Starting from `taken` 2 makes the first puzzle open a page after the title page. Small, small,
  // large, small gives: upper half, lower half, a new page to itself, the upper half of another
  // page.
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    if (stop.stop_requested()) return false;
    const TBookletPuzzle& puzzle = puzzles[i];
    const TPuzzleHead head = HeadOf(puzzle, i + 1);
    const double headHeight = PuzzleHead(sheet, head, 0, false);
    // Tested against the upper half only; the lower one is equally high, so the answer holds for
    // both.
    const bool halfPage = WordsAndBlankDiceFit(sheet, puzzle.Puzzle.Words, area.top() + headHeight,
                                               area.top() + half);
    double top = area.top();
    double bottom = area.bottom();
    // A large puzzle never comes here, even when the lower half is free: it opens a new page and
    // that half stays empty.
    if (halfPage && taken == 1) {
      top = area.top() + half + gap;
      QPainter& painter = sheet.Painter();
      painter.setPen(sheet.Pen(0.2, Qt::SolidLine, RuleShade));
      painter.drawLine(QPointF(area.left(), top - gap / 2), QPointF(area.right(), top - gap / 2));
      taken = 2;
    } else {
      sheet.NewPage();
      taken = halfPage ? 1 : 2;
      if (halfPage) bottom = area.top() + half;
    }
    // The head is drawn while the arguments are evaluated, and its bottom is where the words
    // begin. `bottom` is the end of the half or of the page.
    DrawWordsAndBlankDice(sheet, puzzle.Puzzle.Words, PuzzleHead(sheet, head, top, true), bottom);
    // A puzzle that went on over further pages leaves the last of them to itself.
  }
  return true;
}

// The answers one after another from a new page. Returns false when stopped.
bool DrawAnswers(TSheetPainter& sheet, const std::vector<TBookletPuzzle>& puzzles,
                 const std::vector<TDice>& dice, const std::stop_token& stop) {
  const QRectF& area = sheet.Area();
  sheet.NewPage();
  double y = sheet.Paragraph(Tr(QT_TRANSLATE_NOOP("sheet::Booklet", "Answers")),
                             sheet.Font(TitlePoints, true), area.top(), Qt::AlignHCenter) +
             sheet.Mm(4);
  const QFont headingFont = sheet.Font(AnswerHeadingPoints, true);
  const QFont originFont = sheet.Font(SmallPoints);
  // An answer's heading, its four dice lines and the solution's heading with one line, measured
  // on the first; the lines are alike for every answer.
  double diceHeight = 0;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    if (stop.stop_requested()) return false;
    const QString heading =
        Tr(QT_TRANSLATE_NOOP("sheet::Booklet", "Answer to puzzle %1")).arg(i + 1);
    const double headHeight = sheet.ParagraphHeight(heading, headingFont) +
                              sheet.ParagraphHeight(puzzles[i].Origin, originFont);
    // The dice height is the one of the answer before. With y at 850, a head of 40, dice of 80 and
    // a heading line of 20, 850 + 40 + 80 + 60 = 1030 passes a bottom of 1000, and the answer
    // moves to a new page.
    const double least = headHeight + diceHeight + 3 * sheet.Metrics(headingFont).height();
    // The first answer stays under the "Answers" title, whatever its size; `diceHeight` is still 0
    // then.
    if (i > 0 && y + least > area.bottom()) y = ContinuedPage(sheet, AnswersContinued());
    y = sheet.Paragraph(heading, headingFont, y, Qt::AlignLeft);
    if (!puzzles[i].Origin.isEmpty())
      y = sheet.Paragraph(puzzles[i].Origin, originFont, y, Qt::AlignLeft);
    const double diceTop = y + sheet.Mm(HeadingGapMillimetres);
    y = DrawDiceLines(sheet, dice[i], diceTop);
    diceHeight = y - diceTop;
    y = DrawSolutionLines(sheet, puzzles[i].Explanation, y + sheet.Mm(HeadingGapMillimetres),
                          AnswersContinued()) +
        sheet.Mm(AnswersGapMillimetres);
  }
  return true;
}

}  // namespace

TBookletResult WriteBooklet(QPagedPaintDevice& device, const std::vector<TBookletPuzzle>& puzzles,
                            const TBookletOptions& options, std::stop_token stop) {
  using TOutcome = TBookletResult::TOutcome;
  if (puzzles.empty())
    return {TOutcome::Refused,
            Tr(QT_TRANSLATE_NOOP("sheet::Booklet", "A booklet needs at least one puzzle.")),
            {}};
  // Runs parallel to `puzzles`: dice[i] belongs to puzzles[i], which the answers and the nets rely
  // on.
  std::vector<TDice> dice;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    const TBookletPuzzle& puzzle = puzzles[i];
    std::optional<QString> refusal = SheetRefusal(puzzle.Puzzle, puzzle.Explanation);
    const std::optional<TDice> solved =
        refusal ? std::nullopt : SheetDice(puzzle.Puzzle, puzzle.Explanation);
    // An explanation that counts one solution and yet has no dice is taken as finding none.
    if (!refusal && !solved) refusal = SheetRefusal(puzzle.Puzzle, solver::TExplanation{});
    if (refusal) {
      // The origin is filled in last, so a "%1" within a file name stays as it is.
      const QString named = puzzle.Origin.isEmpty()
                                ? PuzzleHeading(i + 1)
                                : Tr(QT_TRANSLATE_NOOP("sheet::Booklet", "Puzzle %1, %2"))
                                      .arg(i + 1)
                                      .arg(puzzle.Origin);
      return {TOutcome::Refused, named + QStringLiteral(": ") + *refusal, {}};
    }
    // Reached only with dice at hand, which counts on SheetRefusal refusing an empty TExplanation
    // above.
    dice.push_back(*solved);
  }

  QPainter painter;
  if (!painter.begin(&device))
    return {TOutcome::NotWritten,
            Tr(QT_TRANSLATE_NOOP("sheet::Booklet", "The booklet cannot be drawn on this device.")),
            {}};
  TSheetPainter sheet(device, painter);
  sheet.NumberPages(Tr(QT_TRANSLATE_NOOP("sheet::Booklet", "Page %1")));
  DrawTitlePage(sheet, puzzles, options);
  // The && keeps the answers from being started once the puzzles were stopped.
  bool drawn = DrawPuzzles(sheet, puzzles, stop) && DrawAnswers(sheet, puzzles, dice, stop);
  for (std::size_t i = 0; drawn && options.Nets && i < puzzles.size(); ++i) {
    drawn = !stop.stop_requested();
    if (!drawn) break;
    sheet.NewPage();
    DrawNetsPage(sheet, dice[i], options.FaceMillimetres,
                 Tr(QT_TRANSLATE_NOOP("sheet::Booklet", "Dice of puzzle %1")).arg(i + 1));
  }
  // Also ends the painting of a stopped booklet, so the painter lets go of the device before the
  // caller destroys it. The pages drawn so far are the caller's to discard.
  painter.end();
  if (!drawn) return {TOutcome::Stopped, {}, {}};
  return {};
}

TBookletResult BookletPdf(const std::vector<TBookletPuzzle>& puzzles,
                          const TBookletOptions& options, std::stop_token stop) {
  QByteArray pdf;
  TBookletResult result;
  {
    // The inner scope destroys the writer and then the buffer, both of which work on `pdf`, before
    // the bytes are moved out.
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(BookletTitle());
    writer.setCreator(QStringLiteral("Quillor"));
    // Set before WriteBooklet begins painting, since the first page already takes its size and
    // margins from it.
    writer.setPageLayout(DefaultPageLayout(options.PageSize));
    result = WriteBooklet(writer, puzzles, options, std::move(stop));
  }
  // Bytes of a refused or stopped booklet are dropped here, so Pdf stays empty for them.
  if (result.Outcome == TBookletResult::TOutcome::Done) result.Pdf = std::move(pdf);
  return result;
}

TBookletResult WriteBookletPdf(const QString& path, const std::vector<TBookletPuzzle>& puzzles,
                               const TBookletOptions& options, std::stop_token stop) {
  TBookletResult result = BookletPdf(puzzles, options, std::move(stop));
  // Returns before `path` is touched, with the refusal or stop unchanged.
  if (result.Outcome != TBookletResult::TOutcome::Done) return result;
  result.Problem = platform::WriteWholeFile(path, result.Pdf);
  // The token is no longer asked at this point: once the PDF is whole, a stop does not hold back
  // the file. Pdf keeps its bytes even when the writing failed.
  if (!result.Problem.isEmpty()) result.Outcome = TBookletResult::TOutcome::NotWritten;
  return result;
}

}  // namespace sheet
