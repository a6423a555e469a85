#include "app/ConsoleJob.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <iostream>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/TextFile.h"
#include "sheet/Booklet.h"
#include "sheet/BookletMaker.h"
#include "sheet/PuzzleSheet.h"
#include "solver/Explanation.h"
#include "solver/PuzzleMaker.h"
#include "solver/SolutionCount.h"
#include "solver/WordSource.h"
#include "text/ExplanationText.h"
#include "text/LevelText.h"
#include "text/PuzzleFile.h"

namespace app {
namespace {

// The translation context of the jobs' texts.
class ConsoleJobTexts {
  Q_DECLARE_TR_FUNCTIONS(ConsoleJob)
};

void PrintLine(std::ostream& stream, const QString& text) {
  stream << text.toLocal8Bit().toStdString() << '\n' << std::flush;
}

int Solve(const solver::TPuzzle& puzzle, std::ostream& out, std::ostream& err) {
  std::optional<std::array<std::string, solver::DieCount>> dice = solver::FirstListedDice(puzzle);
  if (!dice) {
    PrintLine(err, ConsoleJobTexts::tr("no solution"));
    return ExitNoAnswer;
  }
  // Each die's letters come sorted; sorting the dice by their first letters then makes the one
  // spelling of a solution whatever the numbering of its dice.
  std::sort(dice->begin(), dice->end());
  for (const std::string& die : *dice) out << die << '\n';
  out << std::flush;
  return ExitDone;
}

// A word list as --make takes it: its words, its name for the comment line, and where its
// common list would be: the folder and the file name it is looked up by (empty: none).
struct TWords {
  std::vector<std::string> Words;
  std::string Source;
  std::string Folder;
  std::string FileName;
};

// The words of make.WordsFile or of the first installed list; none after saying why on `err`.
std::optional<TWords> ReadWords(const TMakeOptions& make, std::ostream& err) {
  if (make.WordsFile == QLatin1String("-")) {
    // A dictionary may be several megabytes: no file limit here, and no check of the
    // encoding, as DictionaryWords keeps only the entries of letters a to z.
    const std::string text{std::istreambuf_iterator<char>(std::cin),
                           std::istreambuf_iterator<char>()};
    if (std::cin.bad()) {
      PrintLine(err, ConsoleJobTexts::tr("Standard input could not be read."));
      return std::nullopt;
    }
    // The comment line is the maker's, in English whatever the user's language.
    return TWords{solver::DictionaryWords(text), "standard input", {}, {}};
  }
  if (!make.WordsFile.isEmpty()) {
    std::optional<std::vector<std::string>> words =
        solver::ReadWordList(QFile::encodeName(make.WordsFile).toStdString());
    if (!words) {
      PrintLine(err, ConsoleJobTexts::tr("\"%1\" could not be read.").arg(make.WordsFile));
      return std::nullopt;
    }
    const QFileInfo file(make.WordsFile);
    return TWords{std::move(*words), file.fileName().toStdString(),
                  QFile::encodeName(file.absolutePath()).toStdString(),
                  QFile::encodeName(file.fileName()).toStdString()};
  }
  const std::vector<solver::TWordList> lists = solver::InstalledWordLists();
  if (lists.empty()) {
    PrintLine(err, ConsoleJobTexts::tr("No word list is installed in %1: install one, for "
                                       "instance the package wamerican, or give one with --words.")
                       .arg(QString::fromUtf8(solver::DictionaryFolder.data(),
                                              qsizetype(solver::DictionaryFolder.size()))));
    return std::nullopt;
  }
  auto list = lists.begin();
  for (const char* preferred : {"american-english", "british-english"}) {
    const auto found = std::find_if(lists.begin(), lists.end(), [&](const solver::TWordList& each) {
      return each.FileName == preferred;
    });
    if (found == lists.end()) continue;
    list = found;
    break;
  }
  std::optional<std::vector<std::string>> words = solver::ReadWordList(list->Path);
  if (!words) {
    PrintLine(
        err,
        ConsoleJobTexts::tr("\"%1\" could not be read.").arg(QString::fromStdString(list->Path)));
    return std::nullopt;
  }
  return TWords{std::move(*words), list->FileName, std::string(solver::DictionaryFolder),
                list->FileName};
}

// Keeps the common words of `words` when asked (or, by default, when its common list is
// installed); false after saying on `err` why they cannot be kept.
bool KeepCommonWords(const TMakeOptions& make, TWords& words, bool& common, std::ostream& err) {
  const std::optional<std::string> path =
      words.FileName.empty() ? std::nullopt
                             : solver::InstalledCommonList(words.FileName, words.Folder);
  common = make.CommonOnly.value_or(path.has_value());
  if (!common) return true;
  if (!path) {
    const std::optional<solver::TCommonList> list = solver::CommonListOf(words.FileName);
    const QString source = QString::fromStdString(words.Source);
    PrintLine(err, list ? ConsoleJobTexts::tr("No list of common words is installed for %1: "
                                              "install the package %2, or give --all-words.")
                              .arg(source, QString::fromStdString(list->Package))
                        : ConsoleJobTexts::tr("No list of common words is known for %1: give "
                                              "--all-words.")
                              .arg(source));
    return false;
  }
  const std::optional<std::vector<std::string>> known = solver::ReadWordList(*path);
  if (!known) {
    PrintLine(err,
              ConsoleJobTexts::tr("\"%1\" could not be read.").arg(QString::fromStdString(*path)));
    return false;
  }
  words.Words = solver::CommonWords(words.Words, *known);
  return true;
}

// Says on `err` why `made` is no puzzle, and returns the exit status for it; ExitDone when it
// is one.
int MadeProblem(const solver::TMadePuzzle& made, const TMakeOptions& make, std::ostream& err) {
  switch (made.Problem) {
    case solver::TMadePuzzle::TProblem::None:
      return ExitDone;
    case solver::TMadePuzzle::TProblem::TooFewWords:
      PrintLine(err, ConsoleJobTexts::tr("The word list has %1 words of four different letters, "
                                         "with %2 letters; a puzzle needs six words or more "
                                         "and 24 letters.")
                         .arg(made.SourceWords)
                         .arg(made.SourceLetters));
      return ExitNoAnswer;
    case solver::TMadePuzzle::TProblem::NoDice:
      PrintLine(err, ConsoleJobTexts::tr("No dice found that the words fit with exactly one "
                                         "solution."));
      return ExitNoAnswer;
    case solver::TMadePuzzle::TProblem::LevelNotFound:
      PrintLine(err, ConsoleJobTexts::tr("No puzzle of level %1 found from these words.")
                         .arg(text::LevelText(make.Level)));
      return ExitNoAnswer;
    case solver::TMadePuzzle::TProblem::Stopped:  // no stop is asked for: a job runs to its end
      return ExitNoAnswer;
  }
  return ExitNoAnswer;
}

// Writes `puzzles` as the booklet `path`; returns the exit status, the problem said on `err`.
int WriteBooklet(const std::vector<sheet::TBookletPuzzle>& puzzles, const QString& path,
                 const QString& source, bool nets, std::ostream& err) {
  sheet::TBookletOptions options;
  options.Source = source;
  options.Nets = nets;
  const sheet::TBookletResult written = sheet::WriteBookletPdf(path, puzzles, options);
  switch (written.Outcome) {
    case sheet::TBookletResult::TOutcome::Done:
      return ExitDone;
    case sheet::TBookletResult::TOutcome::Refused:
      PrintLine(err, written.Problem);
      return ExitNoAnswer;
    case sheet::TBookletResult::TOutcome::Stopped:  // no stop is asked for
      return ExitNoAnswer;
    case sheet::TBookletResult::TOutcome::NotWritten:
      break;
  }
  PrintLine(err, written.Problem);
  return ExitBadInput;
}

int Make(const TCommandLine& line, std::ostream& out, std::ostream& err) {
  const TMakeOptions& make = line.Make;
  std::optional<TWords> words = ReadWords(make, err);
  if (!words) return ExitBadInput;
  bool common = false;
  if (!KeepCommonWords(make, *words, common, err)) return ExitBadInput;
  const std::uint32_t first = make.Seed ? *make.Seed : std::random_device()();
  const solver::TMakeRequest request{make.Level, make.FreeLetters};
  if (!line.PdfFile.isEmpty()) {
    const sheet::TBookletMade made =
        sheet::MakeBookletPuzzles(words->Words, request, first, make.Number, words->Source, common);
    if (const int status = MadeProblem(made.Failed, make, err); status != ExitDone) return status;
    return WriteBooklet(made.Puzzles, line.PdfFile, made.Source, line.Nets, err);
  }
  for (int i = 0; i < make.Number; ++i) {
    const solver::TMadePuzzle made =
        solver::MakePuzzle(words->Words, request, first + std::uint32_t(i));
    if (const int status = MadeProblem(made, make, err); status != ExitDone) return status;
    if (i > 0) out << '\n';
    out << solver::MadeComment(made.Level, made.Seed, words->Source, common) << '\n'
        << solver::PuzzleText(made.Puzzle) << std::flush;
  }
  return ExitDone;
}

// The puzzle file at `file` ("-": standard input) read and checked; its problem said on `err`
// when it cannot be used.
std::optional<solver::TPuzzle> ReadPuzzle(const QString& file, std::ostream& err) {
  const text::TPuzzleFileRead read =
      file == QLatin1String("-") ? text::ReadPuzzleFromStandardInput() : text::ReadPuzzleFile(file);
  if (read.Ok) return read.Puzzle;
  PrintLine(err, read.Problem);
  return std::nullopt;
}

// The booklet of the puzzles in `files`, each named by its file.
int Booklet(const TCommandLine& line, std::ostream& err) {
  std::vector<sheet::TBookletPuzzle> puzzles;
  QStringList names;
  for (const QString& file : line.PuzzleFiles) {
    std::optional<solver::TPuzzle> puzzle = ReadPuzzle(file, err);
    if (!puzzle) return ExitBadInput;
    const QString name = file == QLatin1String("-") ? ConsoleJobTexts::tr("standard input")
                                                    : platform::ShownFileName(file);
    solver::TExplanation explanation = solver::Explain(*puzzle);
    puzzles.push_back({std::move(*puzzle), std::move(explanation), name});
    names << name;
  }
  return WriteBooklet(puzzles, line.PdfFile, names.join(QStringLiteral(", ")), line.Nets, err);
}

int Pdf(const solver::TPuzzle& puzzle, const QString& path, std::ostream& err) {
  // One explanation gives the sheet its count, dice and steps. The sheet refuses a puzzle
  // without exactly one solution; any other failure is the file's.
  const solver::TExplanation explanation = solver::Explain(puzzle);
  const QString problem = sheet::WritePuzzlePdf(path, puzzle, explanation, sheet::TSheetOptions());
  if (problem.isEmpty()) return ExitDone;
  PrintLine(err, problem);
  return explanation.Solutions == 1 ? ExitBadInput : ExitNoAnswer;
}

}  // namespace

int RunConsoleJob(const TCommandLine& line, std::ostream& out, std::ostream& err) {
  const TJob job = line.Job;
  const QString& file = line.PuzzleFile;
  if (job == TJob::Window) return ExitDone;
  if (job == TJob::Make) return Make(line, out, err);
  if (job == TJob::Pdf && line.PuzzleFiles.size() > 1) return Booklet(line, err);
  const std::optional<solver::TPuzzle> read = ReadPuzzle(file, err);
  if (!read) return ExitBadInput;
  switch (job) {
    case TJob::Count:
      out << solver::CountSolutions(*read) << '\n' << std::flush;
      return ExitDone;
    case TJob::Solve:
      return Solve(*read, out, err);
    case TJob::Explain: {
      const solver::TExplanation explanation = solver::Explain(*read);
      PrintLine(out, text::LevelLine(explanation));
      for (const QString& line : text::ExplanationLines(explanation)) PrintLine(out, line);
      return ExitDone;
    }
    case TJob::Pdf:
      return Pdf(*read, line.PdfFile, err);
    case TJob::Make:
    case TJob::Window:
      break;
  }
  return ExitDone;
}

}  // namespace app
