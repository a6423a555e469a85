#pragma once
// The printed sheet of a puzzle with exactly one solution, drawn as vector graphics:
//   1. the puzzle: a title, the level, what to do, the two letters on no die, the letters in no
//      word, the word to start with, the words and four blank dice to fill in;
//   2. the answer: the dice, for each word the letter each die shows, and the written solution
//      (text::ExplanationLines), one numbered line a step;
//   3. the dice to make: four nets with their letters at a real size, cut lines, dashed fold
//      lines and grey glue tabs, to print at actual size, cut out and fold.
// The words, the answer table and the written solution go on over further pages where they do
// not fit, the answer's pages before the dice to make.
//
// Everything is drawn in the device's own units from its resolution, with point-sized fonts and
// non-cosmetic pens, so the sheet is as sharp on a 300 dpi printer as in a 1200 dpi PDF. The
// page size and margins are the device's; DefaultPageLayout gives the ones a PDF uses. Every
// page reads upright.
//
// The nets (sheet/DiceNet.h) are the same shape on pages 1 and 3, upright. Page 3 holds them two
// by two, its heading between the top faces of the upper two; faces shrink below
// FaceMillimetres only when the page cannot hold them, and the page says which size it used.
//
// One explanation (solver::Explain) serves a sheet: its count decides whether the sheet can be
// drawn, its dice fill the answer and the nets, its steps are the written solution and the
// word to start with. Needs a QGuiApplication (fonts).

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "solver/Explanation.h"
#include "solver/Puzzle.h"

class QPagedPaintDevice;

namespace sheet {

class TSheetPainter;

// The sizes of the sheet's texts: a page's title, its text, and the small print.
inline constexpr double TitlePoints = 20;
inline constexpr double TextPoints = 11;
inline constexpr double SmallPoints = 9;

// A solution's dice, die 1 first, each die's letters in alphabetical order.
using TDice = std::array<std::string, solver::DieCount>;

// Letter for the countries that use US paper (the United States, Canada, Mexico, the
// Philippines, and Chile, Colombia, Costa Rica, Guatemala, Nicaragua, Panama, Puerto Rico,
// El Salvador and Venezuela), A4 for every other.
QPageSize DefaultPageSize(const QLocale& locale);

// `size` upright with margins of PageMarginMillimetres on every side: room enough for four
// upright nets of 30 mm faces on A4 and on Letter, and inside what printers can reach.
inline constexpr double PageMarginMillimetres = 8;
QPageLayout DefaultPageLayout(const QPageSize& size);

struct TSheetOptions {
  // The edge of a face of the nets on page 3.
  double FaceMillimetres = 30;
  // WritePuzzlePdf's page size; WritePuzzleSheet takes the device's.
  QPageSize PageSize = DefaultPageSize(QLocale());
};

// Draws the sheet on `device`, whose pages it begins and ends; the device is set up (page size,
// margins, resolution) and not yet painted on. `explanation` is solver::Explain(puzzle).
// Returns what went wrong, in the user's language, or an empty text: a puzzle that is not usable
// or that has no or several solutions is refused before anything is drawn ("This puzzle has 3
// solutions; a sheet needs a puzzle with exactly one."), and a device that cannot be painted on
// is named as such.
QString WritePuzzleSheet(QPagedPaintDevice& device, const solver::TPuzzle& puzzle,
                         const solver::TExplanation& explanation, const TSheetOptions& options);
// The same, explaining `puzzle` once.
QString WritePuzzleSheet(QPagedPaintDevice& device, const solver::TPuzzle& puzzle,
                         const TSheetOptions& options);

// The sheet as a PDF file at `path` in options.PageSize (DefaultPageLayout), titled as page 1 is,
// with the creator "Quillor"; `explanation` is solver::Explain(puzzle). Returns what went wrong
// or an empty text; a refused puzzle leaves no file, a file that cannot be written says so.
QString WritePuzzlePdf(const QString& path, const solver::TPuzzle& puzzle,
                       const solver::TExplanation& explanation, const TSheetOptions& options);
// The same, explaining `puzzle` once.
QString WritePuzzlePdf(const QString& path, const solver::TPuzzle& puzzle,
                       const TSheetOptions& options);

// The face edge page 3 draws on a page of `paintMillimetres` (the area inside the margins) for
// the asked face edge: the asked one where two upright nets a row and two rows fit, otherwise the
// largest that fits, in whole tenths of a millimetre.
double NetFaceMillimetres(const QSizeF& paintMillimetres, double askedFaceMillimetres);

// The pieces of the sheet that a booklet (sheet/Booklet.h) draws too. Each draws on `sheet`
// within its Area(), from the height `y` or `top` down; where a piece goes on over further
// pages, each further page begins with its heading `continued`.

// The refusal of a puzzle the sheet cannot show (not usable, no or several solutions), in the
// user's language; nothing for a puzzle with exactly one solution.
std::optional<QString> SheetRefusal(const solver::TPuzzle& puzzle,
                                    const solver::TExplanation& explanation);
// The one solution's dice: the solved explanation's, numbered as the solver page numbers them
// (after the starting word's letters); nothing when there is no solution.
std::optional<TDice> SheetDice(const solver::TPuzzle& puzzle,
                               const solver::TExplanation& explanation);
// What to do: "Write 24 letters on the faces of the four dice below, ...".
QString PuzzleInstruction();
// What helps, one sentence each: the letters on no die, those in no word, the word to start
// with (the explanation's first step's).
std::vector<QString> PuzzleClues(const solver::TPuzzle& puzzle,
                                 const solver::TExplanation& explanation);
// Begins a further page headed `heading`; returns the top of the room below the heading.
double ContinuedPage(TSheetPainter& sheet, const QString& heading);
// The words in rows and four blank dice to fill in below them, from `top` to `bottom`: the words
// as large as the room allows, down to a smallest size; words that do not fit even so go on over
// further pages ("Words, continued"), the blank dice then at `bottom`.
void DrawWordsAndBlankDice(TSheetPainter& sheet, const std::vector<std::string>& words, double top,
                           double bottom);
// Whether DrawWordsAndBlankDice shows every word between `top` and `bottom`.
bool WordsAndBlankDiceFit(TSheetPainter& sheet, const std::vector<std::string>& words, double top,
                          double bottom);
// The dice, one a line: "Die k", then its six letters in cells of their own, centred across.
// Returns the bottom. Needs four lines of room.
double DrawDiceLines(TSheetPainter& sheet, const TDice& dice, double y);
// The written solution from `y`: a heading, then each line of text::ExplanationLines wrapped,
// its continuation indented; the heading keeps at least one line with it. Returns the bottom
// on the page it ends on.
double DrawSolutionLines(TSheetPainter& sheet, const solver::TExplanation& explanation, double y,
                         const QString& continued);
// A page of the four nets with `dice`'s letters, two by two, upright, at the face edge
// NetFaceMillimetres gives for the area; `title`, what to do and the face's size between the
// top faces of the upper two.
void DrawNetsPage(TSheetPainter& sheet, const TDice& dice, double askedFace, const QString& title);
// "Dice to Make", the nets page's title on the sheet.
QString NetsTitle();

}  // namespace sheet
