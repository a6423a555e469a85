#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>
#include <utility>

#include "app/ConsoleJob.h"
#include "platform/TextFile.h"
#include "widgets/Translations.h"

namespace app {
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
  // Qt takes -? for help on Windows only; here it is help too, not listed beside -h.
  QCommandLineOption question(QStringLiteral("?"));
  question.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(question);
  const QCommandLineOption version = parser.addVersionOption();
  const std::array<std::pair<TJob, QCommandLineOption>, 3> jobs = {{
      {TJob::Count,
       {QStringLiteral("count"),
        CommandLineTexts::tr("Prints the number of solutions of the puzzle in FILE.")}},
      {TJob::Solve,
       {QStringLiteral("solve"),
        CommandLineTexts::tr("Prints the dice of one solution, one die a line; exit status 1 when "
                             "there is none.")}},
      {TJob::Explain,
       {QStringLiteral("explain"),
        CommandLineTexts::tr("Prints the puzzle's level and its solution step by step, as a "
                             "person finds it.")}},
  }};
  for (const auto& job : jobs) parser.addOption(job.second);
  parser.addPositionalArgument(
      CommandLineTexts::tr("FILE"),
      CommandLineTexts::tr("A puzzle to open: a UTF-8 text file of four-letter words. With "
                           "--count, --solve or --explain, - reads it from standard input."),
      CommandLineTexts::tr("[FILE]"));

  const bool parsed = parser.parse(arguments);
  // Qt's own options are the application object's to list; Qt prints them with ours and ends
  // the program, before any unit has started.
  if (parser.isSet(QStringLiteral("help-all"))) parser.process(arguments);
  if (parser.isSet(help) || parser.isSet(question)) {
    Print(out, parser.helpText());
    return {0, {}};
  }
  if (parser.isSet(version)) {
    Print(out, QCoreApplication::applicationName() + QLatin1Char(' ') +
                   QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    return {0, {}};
  }
  TCommandLine line;
  int asked = 0;
  for (const auto& [job, option] : jobs) {
    if (!parser.isSet(option)) continue;
    line.Job = job;
    ++asked;
  }
  line.PuzzleFile = parser.positionalArguments().value(0);
  QString problem;
  if (!parsed) {
    problem = parser.errorText();
  } else if (parser.positionalArguments().size() > 1) {
    problem = CommandLineTexts::tr("Give at most one puzzle file.");
  } else if (asked > 1) {
    problem = CommandLineTexts::tr("Give only one of --count, --solve and --explain.");
  } else if (asked == 1 && line.PuzzleFile.isEmpty()) {
    problem = CommandLineTexts::tr("Give the puzzle file, or - for standard input.");
  }
  if (!problem.isEmpty()) {
    const QString program = arguments.isEmpty() ? QString() : arguments.first();
    Print(err, problem + QLatin1Char('\n') +
                   CommandLineTexts::tr("Try '%1 --help' for more information.").arg(program) +
                   QLatin1Char('\n'));
    return {1, {}};
  }
  return line;
}

std::optional<int> AnswerOnConsole(int& argc, char** argv) {
  static const std::array<std::string_view, 8> asks = {
      "-h", "--help", "-?", "-v", "--version", "--count", "--solve", "--explain"};
  bool asked = false;
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--" && !asked; ++i) {
    // "--count=x" too, which the parser then refuses on the console: a job never opens a window.
    const std::string_view argument(argv[i]);
    asked =
        std::find(asks.begin(), asks.end(), argument.substr(0, argument.find('='))) != asks.end();
  }
  if (!asked) return std::nullopt;
  const QCoreApplication core(argc, argv);
  widgets::InstallTranslations();
  const TCommandLine line = ReadCommandLine(Arguments(argc, argv), std::cout, std::cerr);
  if (line.ExitCode) return *line.ExitCode;
  return RunConsoleJob(line.Job, line.PuzzleFile, std::cout, std::cerr);
}

QStringList Arguments(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << platform::DecodeFileName(QByteArray(argv[i]));
  return arguments;
}

}  // namespace app
