#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <ostream>

namespace Quillor2 {
namespace {

// The translation context of the command line's texts.
class CommandLineTexts {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

void Print(std::ostream& stream, const QString& text) {
  stream << text.toLocal8Bit().toStdString() << std::flush;
}

}  // namespace

TCommandLine ReadCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      CommandLineTexts::tr("Finds the letters on the faces of four dice that throw a list of "
                           "four-letter words, in four timed steps."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument(
      CommandLineTexts::tr("FILE"),
      CommandLineTexts::tr("A puzzle to open: a UTF-8 text file of four-letter words."),
      CommandLineTexts::tr("[FILE]"));

  QString problem;
  if (!parser.parse(arguments)) {
    problem = parser.errorText();
  } else if (parser.isSet(help)) {
    Print(out, parser.helpText());
    return {0, {}};
  } else if (parser.isSet(version)) {
    Print(out, QCoreApplication::applicationName() + QLatin1Char(' ') +
                   QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    return {0, {}};
  } else if (parser.positionalArguments().size() > 1) {
    problem = CommandLineTexts::tr("Give at most one puzzle file.");
  }
  if (!problem.isEmpty()) {
    const QString program = arguments.isEmpty() ? QString() : arguments.first();
    Print(err, problem + QLatin1Char('\n') +
                   CommandLineTexts::tr("Try '%1 --help' for more information.").arg(program) +
                   QLatin1Char('\n'));
    return {1, {}};
  }
  return {std::nullopt, parser.positionalArguments().value(0)};
}

}  // namespace Quillor2
