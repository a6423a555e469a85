/*
 * Turns the raw command line into a TCommandLine and, for requests a console can answer, carries
 * them out. AnswerOnConsole scans argv before any application object exists, creates the kind of
 * application the request needs, and passes the arguments left over to ReadCommandLine. That
 * declares the options, parses, answers help and version, and then looks for the first usage
 * error, leaving the values of --make's options to ReadMakeOptions. A line with ExitCode set is
 * finished; any other goes on to RunConsoleJob. Texts are translated as they are looked up, so the
 * translations must be installed before the parser is set up.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <iostream>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

#include "app/ConsoleJob.h"
#include "platform/TextFile.h"
#include "solver/PuzzleMaker.h"
#include "widgets/Translations.h"

namespace app {
namespace {

// The translation context of the command line's texts.
class CommandLineTexts {
  // Translations are looked up under this context name, so changing it would lose the existing
  // ones.
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Adds no line end of its own: the text must bring it.
void Print(std::ostream& stream, const QString& text) {
  stream << text.toLocal8Bit().toStdString() << std::flush;
}

// A command line that ends the program at once with `code`.
TCommandLine Ended(int code) {
  TCommandLine line;
  // The other fields keep their defaults, so Job says Window here; a caller must look at ExitCode
  // before Job.
  line.ExitCode = code;
  return line;
}

// --make's options.
struct TMakeFlags {
  // The seven members share one type and are filled by position, so a changed order here still
  // compiles but mixes up the options.
  QCommandLineOption Level, Seed, Words, Number, Common, AllWords, Free;
  std::array<const QCommandLineOption*, 7> All() const {
    // The pointers lead into this object and are good only while it lives. An option left out here
    // would be neither declared to the parser nor refused without --make.
    return {&Level, &Seed, &Words, &Number, &Common, &AllWords, &Free};
  }
};

// Reads --make's options into `make`; returns the usage error, or an empty text.
QString ReadMakeOptions(const QCommandLineParser& parser, const TMakeFlags& flags,
                        TMakeOptions& make) {
  // The first failing check returns, so `make` may then be partly filled; ReadCommandLine drops it
  // with the whole line. An option not given leaves the default of TMakeOptions in place.
  const QCommandLineOption& level = flags.Level;
  const QCommandLineOption& seed = flags.Seed;
  const QCommandLineOption& words = flags.Words;
  const QCommandLineOption& number = flags.Number;
  if (parser.isSet(level)) {
    const auto& levels = solver::Levels;
    const QString asked = parser.value(level);
    const auto found = std::find_if(levels.begin(), levels.end(), [&](solver::TLevel each) {
      const std::string_view name = solver::LevelName(each);
      // The length is passed along because a string_view need not end in a null character.
      return asked.compare(QLatin1String(name.data(), qsizetype(name.size())),
                           Qt::CaseInsensitive) == 0;
    });
    if (found == levels.end()) {
      return CommandLineTexts::tr("Unknown level '%1': give easy, medium, hard or expert.")
          .arg(asked);
    }
    make.Level = *found;
  }
  if (parser.isSet(seed)) {
    bool ok = false;
    const qulonglong value = parser.value(seed).toULongLong(&ok);
    // Reading 64 bits lets a value too large for the seed be seen: 4294967296 parses, fails this
    // comparison and is refused, where a plain cast would turn it into 0. Negative numbers and
    // empty text already fail in `ok`.
    if (!ok || value > std::numeric_limits<std::uint32_t>::max()) {
      return CommandLineTexts::tr("The seed must be a whole number from 0 to 4294967295.");
    }
    make.Seed = std::uint32_t(value);
  }
  if (parser.isSet(words)) {
    make.WordsFile = parser.value(words);
    // "--words=" must be refused here, as an empty WordsFile means the first installed list to the
    // job.
    if (make.WordsFile.isEmpty()) {
      return CommandLineTexts::tr("Give the word list, or - for standard input.");
    }
  }
  if (parser.isSet(number)) {
    bool ok = false;
    make.Number = parser.value(number).toInt(&ok);
    // toInt fails on text and on numbers beyond an int. Zero would otherwise make the job's loop
    // run no round and report success.
    if (!ok || make.Number < 1) {
      return CommandLineTexts::tr("The number of puzzles must be a whole number from 1 up.");
    }
  }
  if (parser.isSet(flags.Common) && parser.isSet(flags.AllWords)) {
    return CommandLineTexts::tr("Give only one of --common and --all-words.");
  }
  // With neither flag CommonOnly stays without a value, which is not the same as false:
  // KeepCommonWords then decides by whether a common list is installed.
  if (parser.isSet(flags.Common)) make.CommonOnly = true;
  if (parser.isSet(flags.AllWords)) make.CommonOnly = false;
  if (parser.isSet(flags.Free)) {
    bool ok = false;
    make.FreeLetters = parser.value(flags.Free).toInt(&ok);
    // The message below spells the range out, so it has to change together with MostFreeLetters.
    if (!ok || make.FreeLetters < 0 || make.FreeLetters > solver::MostFreeLetters) {
      return CommandLineTexts::tr("The free letters are 0, 1 or 2.");
    }
  }
  return {};
}

}  // namespace

// Options must be declared before the parse, since the parser knows no others. The result is
// either ended, with its text already printed, or a line that passed the checks below.
TCommandLine ReadCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      CommandLineTexts::tr("Finds the letters on the faces of four dice that throw a list of "
                           "words, in four timed steps; explains, prints and makes such puzzles."));
  const QCommandLineOption help = parser.addHelpOption();
  // Qt takes -? for help on Windows only; here it is help too, not listed beside -h.
  QCommandLineOption question(QStringLiteral("?"));
  question.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(question);
  const QCommandLineOption version = parser.addVersionOption();
  // Declaring the options and finding the job asked for both run over this table. Only pdf has a
  // value name, OUT, and so takes a value; the others are plain flags.
  const std::array<std::pair<TJob, QCommandLineOption>, 5> jobs = {{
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
      {TJob::Make,
       {QStringLiteral("make"),
        CommandLineTexts::tr("Makes puzzles with exactly one solution from a word list and prints "
                             "them as puzzle files, a blank line between two, or with --pdf "
                             "writes them as a booklet; exit status 1 when the words give none. "
                             "Takes no FILE.")}},
      {TJob::Pdf,
       {QStringLiteral("pdf"),
        CommandLineTexts::tr("Writes the puzzle in FILE, its answer and the dice to cut out and "
                             "fold to the PDF file OUT; given several FILEs, or with --make, a "
                             "booklet of the puzzles, two to a page, their answers at the back; "
                             "exit status 1 when a puzzle has not exactly one solution."),
        CommandLineTexts::tr("OUT")}},
  }};
  for (const auto& job : jobs) parser.addOption(job.second);
  const TMakeFlags make{
      {QStringLiteral("level"),
       CommandLineTexts::tr("With --make: the level, easy, medium (the default), hard or expert."),
       CommandLineTexts::tr("L")},
      {QStringLiteral("seed"),
       CommandLineTexts::tr("With --make: the seed of the first puzzle, 0 to 4294967295 (the "
                            "default a random one); each further puzzle takes the next seed."),
       CommandLineTexts::tr("N")},
      {QStringLiteral("words"),
       CommandLineTexts::tr("With --make: a word list, one word a line, as in /usr/share/dict (- "
                            "reads it from standard input); the default the first installed "
                            "English list."),
       CommandLineTexts::tr("FILE")},
      {QStringLiteral("number"),
       CommandLineTexts::tr("With --make: how many puzzles to make (1 when not given)."),
       CommandLineTexts::tr("K")},
      {QStringLiteral("common"),
       CommandLineTexts::tr("With --make: common words only, those the small list of the word "
                            "list's language also has (package wamerican-small or "
                            "wbritish-small); the default when that list is installed beside "
                            "it.")},
      {QStringLiteral("all-words"),
       CommandLineTexts::tr("With --make: every word of the list, rare ones too.")},
      {QStringLiteral("free"),
       CommandLineTexts::tr("With --make: how many of the dice's letters the words leave to be "
                            "found by elimination, 0 (the default), 1 or 2; the puzzle file "
                            "then names the two letters on no die."),
       CommandLineTexts::tr("F")},
  };
  for (const QCommandLineOption* option : make.All()) parser.addOption(*option);
  // Kept out of TMakeFlags because --nets also goes with --pdf alone, where --make's options are
  // refused.
  const QCommandLineOption nets(
      QStringLiteral("nets"),
      CommandLineTexts::tr(
          "With --pdf, for a booklet: after the answers, a page of dice to cut out "
          "and fold for each puzzle."));
  parser.addOption(nets);
  // This only feeds the help text; the parser does not limit the number of files, so the checks
  // further down do.
  parser.addPositionalArgument(
      CommandLineTexts::tr("FILE"),
      CommandLineTexts::tr(
          "A puzzle to open: a UTF-8 text file of words of up to four letters. With "
          "--count, --solve, --explain or --pdf, - reads it from standard "
          "input."),
      CommandLineTexts::tr("[FILE]"));

  // parse() only reports failure, where process() would print the error and end the program. Help
  // can thus still be answered beside an unknown option.
  const bool parsed = parser.parse(arguments);
  // Qt's own options are the application object's to list; Qt prints them with ours and ends
  // the program, before any unit has started.
  if (parser.isSet(QStringLiteral("help-all"))) parser.process(arguments);
  if (parser.isSet(help) || parser.isSet(question)) {
    Print(out, parser.helpText());
    return Ended(0);
  }
  if (parser.isSet(version)) {
    Print(out, QCoreApplication::applicationName() + QLatin1Char(' ') +
                   QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    return Ended(0);
  }
  TCommandLine line;
  int asked = 0;
  // Counts the different jobs, not how often one is given: "--count --count" is one. With several,
  // Job holds the last in the table's order.
  for (const auto& [job, option] : jobs) {
    if (!parser.isSet(option)) continue;
    line.Job = job;
    ++asked;
  }
  // --make with --pdf writes the puzzles made as a booklet: one job.
  const bool makeBooklet =
      parser.isSet(QStringLiteral("make")) && parser.isSet(QStringLiteral("pdf"));
  if (makeBooklet) {
    // "--make --pdf=x" counted two and left Job at Pdf; now it is Make and one. With --count
    // added, three becomes two and is still refused.
    line.Job = TJob::Make;
    --asked;
  }
  line.PuzzleFiles = parser.positionalArguments();
  // value(0) gives an empty text when there is no file.
  line.PuzzleFile = line.PuzzleFiles.value(0);
  line.PdfFile = parser.value(QStringLiteral("pdf"));
  line.Nets = parser.isSet(nets);
  const auto all = make.All();
  const bool makeOption =
      std::any_of(all.begin(), all.end(),
                  [&](const QCommandLineOption* option) { return parser.isSet(*option); });
  QString problem;
  // The first case that fits gives the message, so the order matters: a failed parse comes first,
  // and option values are read only once the combination of options is right.
  if (!parsed) {
    problem = parser.errorText();
  } else if (line.PuzzleFiles.size() > 1 && (line.Job != TJob::Pdf || asked != 1)) {
    // Several files pass only with --pdf as the single job; with --make --pdf the job is Make, so
    // they end here too.
    problem = CommandLineTexts::tr("Give at most one puzzle file.");
  } else if (asked > 1) {
    problem =
        CommandLineTexts::tr("Give only one of --count, --solve, --explain, --make and --pdf.");
  } else if (line.Job == TJob::Make && !line.PuzzleFile.isEmpty()) {
    problem = CommandLineTexts::tr("--make takes no puzzle file.");
  } else if (asked == 1 && line.Job != TJob::Make && line.PuzzleFile.isEmpty()) {
    // Without a job `asked` is 0, so the window may open with no file.
    problem = CommandLineTexts::tr("Give the puzzle file, or - for standard input.");
  } else if ((line.Job == TJob::Pdf || makeBooklet) && line.PdfFile.isEmpty()) {
    // Reached by "--pdf=". A booklet from --make is tested by name because its job is Make.
    problem = CommandLineTexts::tr("Give the PDF file to write.");
  } else if (line.Nets && !parser.isSet(QStringLiteral("pdf"))) {
    problem = CommandLineTexts::tr("--nets goes with --pdf.");
  } else if (makeOption && line.Job != TJob::Make) {
    problem = CommandLineTexts::tr(
        "--level, --seed, --words, --number, --common, --all-words and --free go with --make.");
  } else if (line.Job == TJob::Make) {
    problem = ReadMakeOptions(parser, make, line.Make);
  }
  if (!problem.isEmpty()) {
    const QString program = arguments.isEmpty() ? QString() : arguments.first();
    Print(err, problem + QLatin1Char('\n') +
                   CommandLineTexts::tr("Try '%1 --help' for more information.").arg(program) +
                   QLatin1Char('\n'));
    // The partly filled `line` is dropped, so no caller sees its values.
    return Ended(1);
  }
  return line;
}

// The scan comes first because the kind of application depends on its result. When nothing is
// asked, argc, argv and the environment are left untouched for the caller. argc is a reference
// because Qt keeps it and lowers it on taking out its own options.
std::optional<int> AnswerOnConsole(int& argc, char** argv) {
  // --make's options and --nets too, so that one given without its job is refused on the
  // console.
  static const std::array<std::string_view, 18> asks = {
      "-h",      "--help",    "-?",       "-v",          "--version", "--count",
      "--solve", "--explain", "--make",   "--pdf",       "--level",   "--seed",
      "--words", "--number",  "--common", "--all-words", "--free",    "--nets"};
  bool asked = false;
  bool pdf = false;
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    // "--count=x" too, which the parser then refuses on the console: a job never opens a window.
    const std::string_view argument(argv[i]);
    // Without a '=' find gives npos and substr keeps the whole argument; "--pdf=out.pdf" becomes
    // "--pdf".
    const std::string_view name = argument.substr(0, argument.find('='));
    asked = asked || std::find(asks.begin(), asks.end(), name) != asks.end();
    pdf = pdf || name == "--pdf";
  }
  if (!asked) return std::nullopt;
  // The sheet measures its texts with the platform's fonts: a GUI application, on the offscreen
  // platform unless the user has named one, so that a PDF is written with no display.
  if (pdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    // Must precede the application object, whose constructor picks the platform plug-in.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Lives until the function returns, so the job runs while it exists.
  const std::unique_ptr<QCoreApplication> application =
      pdf ? std::make_unique<QGuiApplication>(argc, argv)
          : std::make_unique<QCoreApplication>(argc, argv);
  widgets::InstallTranslations();
  // argv is read only now, after the constructor has removed Qt's own options, which this parser
  // would refuse as unknown.
  const TCommandLine line = ReadCommandLine(Arguments(argc, argv), std::cout, std::cerr);
  // Tests whether a code is present, not its value: the 0 after help ends the program too.
  if (line.ExitCode) return *line.ExitCode;
  return RunConsoleJob(line, std::cout, std::cerr);
}

QStringList Arguments(int argc, const char* const* argv) {
  QStringList arguments;
  // Starts at 0 to keep the program's name, which the parser skips and the usage error prints.
  for (int i = 0; i < argc; ++i) arguments << platform::DecodeFileName(QByteArray(argv[i]));
  return arguments;
}

}  // namespace app
