#pragma once
// The program's command line: an optional puzzle file, --help and --version. Qt's own options
// (-style, -platform, ...) are taken out by the application object before this reads the rest.

#include <QString>
#include <QStringList>
#include <iosfwd>
#include <optional>

namespace Quillor2 {

struct TCommandLine {
  // Set when the program ends at once with this code: 0 after the help or the version was
  // printed, 1 after a usage error was reported.
  std::optional<int> ExitCode;
  QString PuzzleFile;  // the FILE argument; empty without one
};

// Reads `arguments` (the program's name first, as QCoreApplication::arguments() gives them).
// Help and version go to `out`, a usage error with a pointer to --help to `err`. Needs the
// application's name and version set.
TCommandLine ReadCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

}  // namespace Quillor2
