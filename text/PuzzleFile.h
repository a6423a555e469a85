#pragma once
// A puzzle file read and checked, as "Open..." and the console jobs take one: the file's text and
// the usable puzzle it holds, or the one sentence that says why there is none.

#include <QString>

#include "solver/Puzzle.h"

namespace text {

struct TPuzzleFileRead {
  bool Ok = false;
  QString Text;            // the text as read, a leading byte-order mark dropped; when Ok
  solver::TPuzzle Puzzle;  // the puzzle the text holds; when Ok
  // Unless Ok: platform::ReadTextFile's problem, or "\"NAME\" holds no usable puzzle: " and the
  // check's first problem, in the user's language.
  QString Problem;
};

// Reads the file at `path` (as platform::ReadTextFile takes it) and checks its text
// (solver::CheckPuzzle).
TPuzzleFileRead ReadPuzzleFile(const QString& path);

// The same for standard input, read to its end with a file's limits and checks
// (platform::ReadTextDescriptor) and named "standard input" in the problem.
TPuzzleFileRead ReadPuzzleFromStandardInput();

}  // namespace text
