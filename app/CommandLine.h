#pragma once
// The program's command line: an optional puzzle file, the console jobs --count, --solve,
// --explain, --make and --pdf (a booklet of several files, or with --make of the puzzles made,
// --nets adding their dice), --help and --version. Qt's own options (-style, -platform, ...) are
// taken out by the application object before this reads the rest.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <iosfwd>
#include <optional>

#include "solver/Explanation.h"

namespace app {

// What the program is asked to do: show its window, or do one job on a console and exit.
enum class TJob { Window, Count, Solve, Explain, Make, Pdf };

// What --make is asked for: --level, --seed, --words, --number, --common or --all-words, and
// --free.
struct TMakeOptions {
  solver::TLevel Level = solver::TLevel::Medium;
  std::optional<std::uint32_t> Seed;  // none: a random one
  QString WordsFile;  // empty: the first installed English list; "-": standard input
  int Number = 1;
  // --common (true) or --all-words (false); none: common words when the list has a common
  // list installed beside it (solver::InstalledCommonList).
  std::optional<bool> CommonOnly;
  int FreeLetters = 0;  // --free: letters of the dice in no word, 0 to solver::MostFreeLetters
};

struct TCommandLine {
  // Set when the program ends at once with this code: 0 after the help or the version was
  // printed, 1 after a usage error was reported.
  std::optional<int> ExitCode;
  QString PuzzleFile;  // the FILE argument; empty without one, which only the window may have
  // Every FILE argument, PuzzleFile first: only TJob::Pdf takes more than one, for a booklet.
  QStringList PuzzleFiles;
  TJob Job = TJob::Window;
  TMakeOptions Make;  // for TJob::Make
  // For TJob::Pdf: the PDF file to write; for TJob::Make, when not empty, the booklet of the
  // puzzles made, written in place of printing them.
  QString PdfFile;
  bool Nets = false;  // --nets: a booklet's pages of dice to cut out, one a puzzle
};

// Reads `arguments` (the program's name first, as Arguments gives them).
// Help and version go to `out`, a usage error with a pointer to --help to `err`. --help and
// --version are answered whatever else the line holds. A job takes exactly one FILE ("-" for
// standard input), except --pdf, which takes one or more, and --make, which takes none; --make
// with --pdf is the one job Make writing a booklet. Two jobs, a job without a file, --make with
// one, --level, --seed, --words, --number, --common, --all-words or --free without --make,
// --nets without --pdf, --common with --all-words, and a value they cannot take are usage
// errors. --help-all, which lists
// Qt's options too, is printed by Qt itself, which then ends the process. Needs the application's
// name and version set.
TCommandLine ReadCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

// When the command line asks for the help, the version or a job (-h, --help, -?, -v, --version,
// --count, --solve, --explain, --make, --pdf or another of their options before any "--"), answers
// it in the user's language on standard output and standard error with a core application alone, or
// for --pdf a GUI one on the offscreen platform unless another is set (the sheet needs fonts), so
// it needs no display, and returns the exit code (the job's, 1 for a usage error); otherwise
// returns nothing and creates nothing.
std::optional<int> AnswerOnConsole(int& argc, char** argv);

// The arguments in `argv` as the file system spells them (platform::DecodeFileName), so that a
// file name that is not valid UTF-8 still names its file; QCoreApplication::arguments() puts
// U+FFFD in place of such bytes. Give it argv as the application object left it, which has
// taken out Qt's own options.
QStringList Arguments(int argc, const char* const* argv);

}  // namespace app
