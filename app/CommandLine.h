#pragma once
// The program's command line: an optional puzzle file, --help and --version. Qt's own options
// (-style, -platform, ...) are taken out by the application object before this reads the rest.

#include <QString>
#include <QStringList>
#include <iosfwd>
#include <optional>

namespace app {

struct TCommandLine {
  // Set when the program ends at once with this code: 0 after the help or the version was
  // printed, 1 after a usage error was reported.
  std::optional<int> ExitCode;
  QString PuzzleFile;  // the FILE argument; empty without one
};

// Reads `arguments` (the program's name first, as Arguments gives them).
// Help and version go to `out`, a usage error with a pointer to --help to `err`. --help and
// --version are answered whatever else the line holds. --help-all, which lists Qt's options
// too, is printed by Qt itself, which then ends the process. Needs the application's name and
// version set.
TCommandLine ReadCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

// When the command line asks for the help or the version (-h, --help, -?, -v, --version before
// any "--"), prints it in the user's language to standard output with a core application alone,
// so it needs no display, and returns the exit code 0; otherwise returns nothing and creates
// nothing.
std::optional<int> AnswerHelpOrVersion(int& argc, char** argv);

// The arguments in `argv` as the file system spells them (platform::DecodeFileName), so that a
// file name that is not valid UTF-8 still names its file; QCoreApplication::arguments() puts
// U+FFFD in place of such bytes. Give it argv as the application object left it, which has
// taken out Qt's own options.
QStringList Arguments(int argc, const char* const* argv);

}  // namespace app
