#pragma once
// A booklet of many puzzles in one PDF, each with exactly one solution, drawn with the pieces of
// the sheet (sheet/PuzzleSheet.h), every page numbered at its foot:
//   1. the title page: the title, how many puzzles, how many of each level, their source, and
//      what to do;
//   2. the puzzles, two to a page, each in its half: "Puzzle k", its level, where it comes from
//      (its made-comment line, so that it can be made again), the letters on no die, those in no
//      word, the word to start with, its words and four blank dice to work on. A puzzle whose
//      words do not fit half a page takes a page of its own, going on over further pages as the
//      sheet's page 1 does;
//   3. the answers, one after another, each "Answer to puzzle k", its dice, one a line, and its
//      written solution (text::ExplanationLines); an answer begins on a new page only where its
//      dice and the first line of its solution would not fit below the one before;
//   4. on request, a page of nets to cut out and fold per puzzle, as the sheet's page 3.
//
// Drawing polls a stop token between one puzzle and the next, so a worker thread can draw a
// booklet and give it up; the PDF is made in memory and a file written only once it is whole.
// Needs a QGuiApplication (fonts).

#include <QByteArray>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <stop_token>
#include <vector>

#include "sheet/PuzzleSheet.h"
#include "solver/Explanation.h"
#include "solver/Puzzle.h"

class QPagedPaintDevice;

namespace sheet {

struct TBookletPuzzle {
  solver::TPuzzle Puzzle;
  solver::TExplanation Explanation;  // solver::Explain(Puzzle)
  // Where the puzzle comes from, shown beside it: its made-comment line without the "# "
  // ("Medium, seed 4711, from american-english"), or the file it was read from.
  QString Origin;
};

struct TBookletOptions {
  QString Source;               // where the puzzles come from, for the title page; none when empty
  bool Nets = false;            // a page of nets per puzzle after the answers
  double FaceMillimetres = 30;  // the nets' face edge, as TSheetOptions has it
  QPageSize PageSize = DefaultPageSize(QLocale());  // BookletPdf's; WriteBooklet takes the device's
};

struct TBookletResult {
  enum class TOutcome {
    Done,        // drawn (BookletPdf: Pdf holds it; WriteBookletPdf: the file is written)
    Refused,     // no puzzle, or a puzzle without exactly one solution: nothing drawn
    Stopped,     // the stop token was stopped first: no PDF, no file
    NotWritten,  // the device could not be drawn on, or the file not written
  };
  TOutcome Outcome = TOutcome::Done;
  // Refused and NotWritten: why, in the user's language; a refused puzzle is named by its
  // number and origin ("Puzzle 2, hard.quillor: This puzzle has 3 solutions; ...").
  QString Problem;
  QByteArray Pdf;  // BookletPdf, Done: the PDF file's bytes
};

// Draws the booklet of `puzzles` on `device`, whose pages it begins and ends; the device is set
// up (page size, margins, resolution) and not yet painted on. Every puzzle is checked before
// anything is drawn.
TBookletResult WriteBooklet(QPagedPaintDevice& device, const std::vector<TBookletPuzzle>& puzzles,
                            const TBookletOptions& options, std::stop_token stop = {});

// The booklet as the bytes of a PDF file in options.PageSize (DefaultPageLayout), titled
// "Letter Dice Puzzles", with the creator "Quillor".
TBookletResult BookletPdf(const std::vector<TBookletPuzzle>& puzzles,
                          const TBookletOptions& options, std::stop_token stop = {});

// BookletPdf written to `path` through platform::WriteWholeFile: the file replaced only once the
// PDF is whole, a named pipe refused. Nothing is written unless the outcome is Done.
TBookletResult WriteBookletPdf(const QString& path, const std::vector<TBookletPuzzle>& puzzles,
                               const TBookletOptions& options, std::stop_token stop = {});

}  // namespace sheet
