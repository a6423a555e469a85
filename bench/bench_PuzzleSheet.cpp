// The printed sheet written as a PDF file, its one explanation included; beside it the same three
// pages left blank (the cost of the PDF writer alone), and what the sheet asks of the solver: one
// explanation now, against the four counts, explanation and dice of the --pdf job before
// (RecountedBaseline), for the built-in words (Easy) and an Expert puzzle.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "bench/SheetBenchmarkMain.h"
#include "sheet/PuzzleSheet.h"
#include "solver/Explanation.h"
#include "solver/SolutionCount.h"

namespace {

// Argument 0: the built-in words; 1: an Expert puzzle with one solution.
const solver::TPuzzle& Puzzle(std::int64_t which) {
  static const solver::TPuzzle expert =
      solver::CheckPuzzle("FRSQ YHKR VRXY UNTO MEJD MEAU XQFW JQOP BUSH TGWI CMGO").Puzzle;
  return which == 0 ? solver::BuiltInPuzzle() : expert;
}

void BM_WritePuzzlePdf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
  const sheet::TSheetOptions options;
  const solver::TPuzzle& puzzle = Puzzle(state.range(0));
  for (auto _ : state) {
    const QString problem = sheet::WritePuzzlePdf(path, puzzle, options);
    if (!problem.isEmpty()) state.SkipWithError(problem.toStdString().c_str());
  }
}
BENCHMARK(BM_WritePuzzlePdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WritePuzzlePdf_BlankPagesBaseline(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("blank.pdf"));
  for (auto _ : state) {
    QPdfWriter writer(path);
    writer.setPageLayout(sheet::DefaultPageLayout(sheet::TSheetOptions().PageSize));
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), QStringLiteral("1"));
    writer.newPage();
    writer.newPage();
  }
}
BENCHMARK(BM_WritePuzzlePdf_BlankPagesBaseline)->Unit(benchmark::kMillisecond);

void BM_SheetValues_OneExplanation(benchmark::State& state) {
  const solver::TPuzzle& puzzle = Puzzle(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(solver::Explain(puzzle));
}
BENCHMARK(BM_SheetValues_OneExplanation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The job's count, the PDF's and the sheet's refusals, the explanation and the dice apart.
void BM_SheetValues_RecountedBaseline(benchmark::State& state) {
  const solver::TPuzzle& puzzle = Puzzle(state.range(0));
  for (auto _ : state) {
    for (int count = 0; count < 3; ++count)
      benchmark::DoNotOptimize(solver::CountSolutions(puzzle));
    benchmark::DoNotOptimize(solver::Explain(puzzle));
    benchmark::DoNotOptimize(solver::FirstListedDice(puzzle));
  }
}
BENCHMARK(BM_SheetValues_RecountedBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunSheetBenchmarks(argc, argv); }
