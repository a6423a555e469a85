// The whole explanation of a puzzle, step by step: the built-in words, the one-solution puzzle
// with the most trials found, seeded one-solution puzzles with no word to spare, six disjoint
// words (7,962,624 solutions) and 200 words; beside a plain backtracking count that visits every
// solution of the same puzzle.

#include <benchmark/benchmark.h>

#include "solver/Explanation.h"
#include "solver/SolutionCount.h"
#include "tests/PuzzleReference.h"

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

void Describe(benchmark::State& state, const TExplanation& explanation) {
  int trials = 0;
  for (const TStep& step : explanation.Steps) trials += step.Rule == TRule::Trial ? 1 : 0;
  state.counters["steps"] = static_cast<double>(explanation.Steps.size());
  state.counters["trials"] = trials;
  state.counters["solutions"] = static_cast<double>(explanation.Solutions);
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

}  // namespace

BENCHMARK_MAIN();
