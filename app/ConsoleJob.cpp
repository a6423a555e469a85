#include "app/ConsoleJob.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "solver/Explanation.h"
#include "solver/SolutionCount.h"
#include "window/ExplanationText.h"
#include "window/PuzzleFile.h"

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

}  // namespace

int RunConsoleJob(TJob job, const QString& file, std::ostream& out, std::ostream& err) {
  if (job == TJob::Window) return ExitDone;
  const window::TPuzzleFileRead read = file == QLatin1String("-")
                                           ? window::ReadPuzzleFromStandardInput()
                                           : window::ReadPuzzleFile(file);
  if (!read.Ok) {
    PrintLine(err, read.Problem);
    return ExitBadInput;
  }
  switch (job) {
    case TJob::Count:
      out << solver::CountSolutions(read.Puzzle) << '\n' << std::flush;
      return ExitDone;
    case TJob::Solve:
      return Solve(read.Puzzle, out, err);
    case TJob::Explain: {
      const solver::TExplanation explanation = solver::Explain(read.Puzzle);
      PrintLine(out, window::LevelLine(explanation));
      for (const QString& line : window::ExplanationLines(explanation)) PrintLine(out, line);
      return ExitDone;
    }
    case TJob::Window:
      break;
  }
  return ExitDone;
}

}  // namespace app
