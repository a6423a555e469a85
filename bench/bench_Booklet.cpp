// A booklet of 20 puzzles, Medium, made from the common words of American English (seeds 1 to
// 20, as "Make Booklet..." and --make --number 20 --pdf make them): the making and the drawing
// together, as the user waits for them, with and without the dice to make, and each apart;
// beside them the 20 puzzles' sheets written one by one (WritePuzzlePdf), the cost of the same
// puzzles printed before there were booklets. Skips when american-english or
// american-english-small (Debian packages wamerican, wamerican-small) is not installed.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <optional>

#include "bench/SheetBenchmarkMain.h"
#include "sheet/Booklet.h"
#include "sheet/BookletMaker.h"
#include "solver/WordSource.h"

namespace {

constexpr int BookletPuzzles = 20;
constexpr std::uint32_t FirstSeed = 1;
const solver::TMakeRequest Request{solver::TLevel::Medium, 0};

const std::optional<std::vector<std::string>>& CommonWords() {
  static const std::optional<std::vector<std::string>> words =
      []() -> std::optional<std::vector<std::string>> {
    const auto all = solver::ReadWordList("/usr/share/dict/american-english");
    const auto common = solver::ReadWordList("/usr/share/dict/american-english-small");
    if (!all || !common) return std::nullopt;
    return solver::CommonWords(*all, *common);
  }();
  return words;
}

sheet::TBookletMade Make(benchmark::State& state) {
  sheet::TBookletMade made = sheet::MakeBookletPuzzles(*CommonWords(), Request, FirstSeed,
                                                       BookletPuzzles, "american-english", true);
  if (made.Failed.Problem != solver::TMadePuzzle::TProblem::None)
    state.SkipWithError("a puzzle of the booklet could not be made");
  return made;
}

// Argument: 1 with the dice to make, 0 without.
void BM_MakeAndDrawBooklet(benchmark::State& state) {
  if (!CommonWords()) return state.SkipWithError("american-english(-small) is not installed");
  sheet::TBookletOptions options;
  options.Nets = state.range(0) == 1;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const sheet::TBookletMade made = Make(state);
    options.Source = made.Source;
    const sheet::TBookletResult pdf = sheet::BookletPdf(made.Puzzles, options);
    if (pdf.Outcome != sheet::TBookletResult::TOutcome::Done)
      state.SkipWithError(pdf.Problem.toStdString().c_str());
    bytes = static_cast<std::size_t>(pdf.Pdf.size());
  }
  state.counters["pdf_kB"] = static_cast<double>(bytes) / 1000;
}
BENCHMARK(BM_MakeAndDrawBooklet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MakeBookletPuzzles(benchmark::State& state) {
  if (!CommonWords()) return state.SkipWithError("american-english(-small) is not installed");
  for (auto _ : state) benchmark::DoNotOptimize(Make(state));
}
BENCHMARK(BM_MakeBookletPuzzles)->Unit(benchmark::kMillisecond);

// Argument as BM_MakeAndDrawBooklet's.
void BM_DrawBooklet(benchmark::State& state) {
  if (!CommonWords()) return state.SkipWithError("american-english(-small) is not installed");
  const sheet::TBookletMade made = Make(state);
  sheet::TBookletOptions options;
  options.Nets = state.range(0) == 1;
  for (auto _ : state) benchmark::DoNotOptimize(sheet::BookletPdf(made.Puzzles, options));
}
BENCHMARK(BM_DrawBooklet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same puzzles as 20 sheets, each its own PDF file with its nets.
void BM_TwentySheetsBaseline(benchmark::State& state) {
  if (!CommonWords()) return state.SkipWithError("american-english(-small) is not installed");
  const sheet::TBookletMade made = Make(state);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
  for (auto _ : state)
    for (const sheet::TBookletPuzzle& puzzle : made.Puzzles)
      benchmark::DoNotOptimize(
          sheet::WritePuzzlePdf(path, puzzle.Puzzle, puzzle.Explanation, sheet::TSheetOptions{}));
}
BENCHMARK(BM_TwentySheetsBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunSheetBenchmarks(argc, argv); }
