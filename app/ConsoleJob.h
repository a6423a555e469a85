#pragma once
// The console jobs: a puzzle file read and checked as "Open..." reads it, one question asked of
// the solver, the answer printed; puzzles made from a word list; a puzzle's sheet written as a
// PDF file. They need no display and no unit started.

#include <QString>
#include <iosfwd>

#include "app/CommandLine.h"

namespace app {

// The exit statuses of a job. A usage error, found before any job runs, ends with 1 as well,
// as QCommandLineParser ends a program.
inline constexpr int ExitDone = 0;
// --solve on a puzzle without a solution, --make from words that give no puzzle, --pdf on a
// puzzle without exactly one solution (any of a booklet's)
inline constexpr int ExitNoAnswer = 1;
// the puzzle or the word list could not be read or is not usable, no word list is installed,
// the PDF file could not be written
inline constexpr int ExitBadInput = 2;

// Runs the job of `line` on the puzzle in line.PuzzleFile ("-": standard input) and returns its
// exit status. The answer goes to `out`, every line ending in '\n':
//   Count    the number of solutions in plain digits;
//   Solve    the six letters of each die of one solution, one die a line, the letters and then
//            the dice in alphabetical order; "no solution" to `err` and ExitNoAnswer when there
//            is none;
//   Explain  "Level: ..." (window::LevelLine), then the steps and the last line
//            (window::ExplanationLines);
//   Make     line.Make.Number puzzles (solver::MakePuzzle), each its comment line
//            (solver::MadeComment, the word list named by its file name) and its words one a
//            line, a blank line between two; puzzle i (from 0) takes the seed line.Make.Seed + i,
//            wrapping past 4294967295, the first a random one when none is given. The words
//            come from line.Make.WordsFile ("-": standard input) or else the first installed
//            list of american-english, british-english and any other; none installed is
//            ExitBadInput with a message that names the package to install. Only the common
//            words are taken (solver::CommonWords, ", common words" on the comment line) with
//            --common, or without --all-words when the list's common list is installed beside
//            it; --common without one is ExitBadInput, the package named. Puzzles leave
//            line.Make.FreeLetters letters to elimination. Words that give no puzzle say why on
//            `err`, after the puzzles made before, and give ExitNoAnswer. With line.PdfFile the
//            puzzles go to that booklet (sheet::MakeBookletPuzzles, sheet::WriteBookletPdf; the
//            nets with line.Nets) and nothing to `out`; a word list that gives no puzzle writes
//            no booklet;
//   Pdf      nothing on `out`: for one FILE its sheet (sheet::WritePuzzlePdf) written to
//            line.PdfFile, or the sheet's refusal on `err` and ExitNoAnswer; for several, the
//            booklet of their puzzles in the order given, each named by its file, or the
//            refusal of the first without exactly one solution, naming its file, and
//            ExitNoAnswer. Needs a QGuiApplication.
// A file that cannot be used gets the puzzle page's message for it on `err` and ExitBadInput.
// Texts are in the user's language (the installed translations), printed in the locale's
// encoding. TJob::Window does nothing and returns ExitDone.
int RunConsoleJob(const TCommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace app
