// The whole explanation of a puzzle, step by step, every starting word tried: the built-in
// words, the one-solution puzzle with the most trials found, seeded one-solution puzzles with no
// word to spare, six disjoint words (7,962,624 solutions) and 200 words; beside a plain
// backtracking count that visits every solution of the same puzzle. And the puzzles made from
// American English, 100 seeds a level: the slowest explanation, and the length of the console
// job's output (the level line, the steps and the last line) in words as `wc -w` counts them,
// in English and in German (the translations come with the window's resources).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>

#include "solver/Explanation.h"
#include "solver/PuzzleMaker.h"
#include "solver/SolutionCount.h"
#include "solver/WordSource.h"
#include "tests/PuzzleReference.h"
#include "text/ExplanationText.h"
#include "widgets/Translations.h"

using namespace solver;

namespace {

// Nine trials, the most among the one-solution puzzles found.
const char* const MostTrialsWords = "AYUZ DEWQ RLTV XKUG YUTP HZMI HGEF TROL QJRB MQXJ FWTV PHCM";
const char* const DisjointWords = "ABCD EFGH IJKL MNOP QRST UVWX";

TPuzzle PuzzleOf(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += word + ' ';
  return CheckPuzzle(text).Puzzle;
}

const TPuzzle& Fixture(int which) {
  static const std::array<TPuzzle, 4> puzzles = {
      BuiltInPuzzle(), CheckPuzzle(MostTrialsWords).Puzzle, CheckPuzzle(DisjointWords).Puzzle,
      PuzzleOf(reference::RandomPuzzle(1, 194))};
  return puzzles[static_cast<std::size_t>(which)];
}
const char* const FixtureNames[] = {"built-in words", "most trials", "six disjoint words",
                                    "200 words"};

// The words of the console job's output, as `wc -w` counts them.
std::size_t OutputWords(const TExplanation& explanation) {
  QStringList lines = text::ExplanationLines(explanation);
  lines.prepend(text::LevelLine(explanation));
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  return static_cast<std::size_t>(
      lines.join(QLatin1Char(' ')).split(blanks, Qt::SkipEmptyParts).size());
}

void Describe(benchmark::State& state, const TExplanation& explanation) {
  int trials = 0;
  for (const TStep& step : explanation.Steps) trials += step.Rule == TRule::Trial ? 1 : 0;
  state.counters["steps"] = static_cast<double>(explanation.Steps.size());
  state.counters["trials"] = trials;
  state.counters["solutions"] = static_cast<double>(explanation.Solutions);
  state.counters["words"] = static_cast<double>(OutputWords(explanation));
}

void BM_Explain(benchmark::State& state) {
  const TPuzzle& puzzle = Fixture(static_cast<int>(state.range(0)));
  state.SetLabel(FixtureNames[state.range(0)]);
  TExplanation explanation;
  for (auto _ : state) benchmark::DoNotOptimize(explanation = Explain(puzzle));
  Describe(state, explanation);
}
BENCHMARK(BM_Explain)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_Explain_PlainCountBaseline(benchmark::State& state) {
  const TPuzzle& puzzle = Fixture(static_cast<int>(state.range(0)));
  state.SetLabel(FixtureNames[state.range(0)]);
  std::uint64_t count = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(count = reference::PlainCountSolutions(puzzle.Words));
  state.counters["solutions"] = static_cast<double>(count);
}
BENCHMARK(BM_Explain_PlainCountBaseline)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// One-solution puzzles with no word to spare, made as the tests make them: the kind that needs
// trials most often; the puzzles explained a second as a counter.
std::vector<TPuzzle> MinimalPuzzles() {
  constexpr unsigned Seeds = 50;
  std::vector<TPuzzle> puzzles;
  for (unsigned seed = 1; seed <= Seeds; ++seed) {
    puzzles.push_back(PuzzleOf(reference::MinimalRandomPuzzle(seed)));
  }
  return puzzles;
}

void BM_Explain_MinimalPuzzles(benchmark::State& state) {
  static const std::vector<TPuzzle> puzzles = MinimalPuzzles();
  for (auto _ : state) {
    for (const TPuzzle& puzzle : puzzles) benchmark::DoNotOptimize(Explain(puzzle));
  }
  state.counters["puzzles"] = benchmark::Counter(static_cast<double>(puzzles.size()),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Explain_MinimalPuzzles)->Unit(benchmark::kMillisecond);

void BM_Explain_MadePuzzles(benchmark::State& state) {
  static const auto words = ReadWordList("/usr/share/dict/american-english");
  if (!words) {
    state.SkipWithError("american-english is not installed (package wamerican)");
    return;
  }
  constexpr std::uint32_t Seeds = 100;
  const auto level = static_cast<TLevel>(state.range(0));
  state.SetLabel(std::string(LevelName(level)));
  std::vector<TPuzzle> puzzles;
  for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
    puzzles.push_back(MakePuzzle(*words, level, seed).Puzzle);
  }
  double worst = 0;
  std::vector<TExplanation> explanations(puzzles.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      explanations[i] = Explain(puzzles[i]);
      worst = std::max(
          worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
    }
  }
  const auto report = [&](const char* median, const char* most) {
    std::vector<std::size_t> counts;
    for (const TExplanation& explanation : explanations) counts.push_back(OutputWords(explanation));
    std::sort(counts.begin(), counts.end());
    state.counters[median] =
        static_cast<double>(counts[counts.size() / 2 - 1] + counts[counts.size() / 2]) / 2;
    state.counters[most] = static_cast<double>(counts.back());
  };
  report("words_median", "words_max");
  if (!widgets::InstallTranslations(QLocale(QLocale::German, QLocale::Germany))) {
    state.SkipWithError("the German translation is not compiled in");
    return;
  }
  report("de_words_median", "de_words_max");
  widgets::InstallTranslations(QLocale::c());
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_Explain_MadePuzzles)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
