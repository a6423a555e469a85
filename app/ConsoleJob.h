#pragma once
// The console jobs: a puzzle file read and checked as "Open..." reads it, one question asked of
// the solver, the answer printed. They need no display and no unit started.

#include <QString>
#include <iosfwd>

#include "app/CommandLine.h"

namespace app {

// The exit statuses of a job. A usage error, found before any job runs, ends with 1 as well,
// as QCommandLineParser ends a program.
inline constexpr int ExitDone = 0;
inline constexpr int ExitNoAnswer = 1;  // --solve on a puzzle without a solution
inline constexpr int ExitBadInput = 2;  // the puzzle could not be read or is not usable

// Runs `job` on the puzzle in `file` ("-": standard input) and returns its exit status. The
// answer goes to `out`, every line ending in '\n':
//   Count    the number of solutions in plain digits;
//   Solve    the six letters of each die of one solution, one die a line, the letters and then
//            the dice in alphabetical order; "no solution" to `err` and ExitNoAnswer when there
//            is none;
//   Explain  "Level: ..." (window::LevelLine), then the steps and the last line
//            (window::ExplanationLines).
// A file that cannot be used gets the puzzle page's message for it on `err` and ExitBadInput.
// Texts are in the user's language (the installed translations), printed in the locale's
// encoding. TJob::Window does nothing and returns ExitDone.
int RunConsoleJob(TJob job, const QString& file, std::ostream& out, std::ostream& err);

}  // namespace app
