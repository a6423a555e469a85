// Making puzzles from the American English word list: Make Puzzle per level over 100 seeds, the
// median and the worst seed with its time, from every word and from the common words only (those
// american-english-small also has, as the page makes them by default), with no free letters and
// with two; Make Unique on puzzles with several solutions; and the longest makes found that fail,
// which run until their bound of work. Each skips when a word list it needs is not installed
// (Debian packages wamerican, wamerican-small).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "solver/PuzzleMaker.h"
#include "solver/SolutionCount.h"
#include "solver/WordSource.h"

using namespace solver;

namespace {

constexpr std::uint32_t Seeds = 100;
const char* const WordListPath = "/usr/share/dict/american-english";

const char* const CommonListPath = "/usr/share/dict/american-english-small";

const std::optional<std::vector<std::string>>& AmericanEnglish() {
  static const std::optional<std::vector<std::string>> words = ReadWordList(WordListPath);
  return words;
}

// The common words of american-english; none when either list is not installed.
const std::optional<std::vector<std::string>>& CommonAmericanEnglish() {
  static const std::optional<std::vector<std::string>> words =
      []() -> std::optional<std::vector<std::string>> {
    const auto common = ReadWordList(CommonListPath);
    if (!AmericanEnglish() || !common) return std::nullopt;
    return CommonWords(*AmericanEnglish(), *common);
  }();
  return words;
}

double Milliseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Times `make` once for each of `seeds`; the counters give the median, the worst seed and its
// time, and how many seeds made a puzzle.
template <typename TMake>
void TimeSeeds(benchmark::State& state, const std::vector<std::uint32_t>& seeds, TMake make) {
  std::vector<double> times;
  std::uint32_t worstSeed = 0;
  double worst = 0;
  int made = 0;
  for (auto _ : state) {
    times.clear();
    made = 0;
    for (std::uint32_t seed : seeds) {
      const auto start = std::chrono::steady_clock::now();
      made += make(seed) ? 1 : 0;
      const double time = Milliseconds(std::chrono::steady_clock::now() - start);
      times.push_back(time);
      if (time > worst) {
        worst = time;
        worstSeed = seed;
      }
    }
  }
  std::sort(times.begin(), times.end());
  const std::size_t half = times.size() / 2;
  state.counters["median_ms"] =
      times.size() % 2 == 1 ? times[half] : (times[half - 1] + times[half]) / 2;
  state.counters["worst_ms"] = worst;
  state.counters["worst_seed"] = worstSeed;
  state.counters["made"] = made;
}

// Arguments: the level, the word choice (0 every word, 1 the common ones) and the free letters.
void BM_MakePuzzle(benchmark::State& state) {
  const bool commonOnly = state.range(1) == 1;
  const auto& words = commonOnly ? CommonAmericanEnglish() : AmericanEnglish();
  if (!words) {
    state.SkipWithError("american-english or american-english-small is not installed");
    return;
  }
  const auto level = static_cast<TLevel>(state.range(0));
  const int free = static_cast<int>(state.range(2));
  state.SetLabel(std::string(LevelName(level)) + (commonOnly ? ", common words" : ", all words") +
                 (free > 0 ? ", " + std::to_string(free) + " free" : ""));
  std::vector<std::uint32_t> seeds;
  for (std::uint32_t seed = 1; seed <= Seeds; ++seed) seeds.push_back(seed);
  double wordCount = 0;
  TimeSeeds(state, seeds, [&](std::uint32_t seed) {
    const TMadePuzzle made = MakePuzzle(*words, TMakeRequest{level, free}, seed);
    wordCount += static_cast<double>(made.Puzzle.Words.size());
    return made.Problem == TMadePuzzle::TProblem::None;
  });
  state.counters["words"] = wordCount / Seeds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MakePuzzle)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {0}})
    ->ArgsProduct({{0, 1, 2, 3}, {1}, {2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Makes that fail after the whole bound of their search, the longest found, over three seeds
// ("made" counts the seeds that do make a puzzle):
//   0: the words of the list that hold A (711): no dice reach the letters beside A on its die,
//      so every draw of dice fails: NoDice after 200,000 draws, each through every word (the
//      2,267 such words of the insane-sized list take about twice as long);
//   1: every eighth word of the list, the first 82, at Medium: puzzles of one solution, for
//      most seeds none of them Medium: LevelNotFound after 20,000 counts and explanations.
void BM_MakePuzzleFails(benchmark::State& state) {
  const auto& words = AmericanEnglish();
  if (!words) {
    state.SkipWithError("american-english is not installed (package wamerican)");
    return;
  }
  std::vector<std::string> source;
  if (state.range(0) == 0) {
    std::copy_if(words->begin(), words->end(), std::back_inserter(source),
                 [](const std::string& word) { return word.find('A') != std::string::npos; });
  } else {
    for (std::size_t i = 7; i < words->size() && source.size() < 82; i += 8) {
      source.push_back((*words)[i]);
    }
  }
  state.SetLabel(std::to_string(source.size()) + " words, Medium");
  TimeSeeds(state, {1, 2, 3}, [&](std::uint32_t seed) {
    return MakePuzzle(source, TLevel::Medium, seed).Problem == TMadePuzzle::TProblem::None;
  });
}
BENCHMARK(BM_MakePuzzleFails)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Puzzles with several solutions: made Hard puzzles less one or three of their words (which
// leaves more than one solution, as they have none to spare); each made unique again from the
// same source.
void BM_MakeUnique(benchmark::State& state) {
  const auto& words = AmericanEnglish();
  if (!words) {
    state.SkipWithError("american-english is not installed (package wamerican)");
    return;
  }
  const auto dropped = static_cast<std::size_t>(state.range(0));
  state.SetLabel(std::to_string(dropped) + " words left out");
  std::vector<TPuzzle> open(Seeds + 1);
  for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
    TPuzzle puzzle = MakePuzzle(*words, TLevel::Hard, seed).Puzzle;
    // Left out from the back, each where the puzzle keeps its 24 letters without it.
    std::size_t left = 0;
    for (std::size_t i = puzzle.Words.size(); i-- > 0 && left < dropped;) {
      TLetterMask letters = 0;
      for (std::size_t j = 0; j < puzzle.Words.size(); ++j) {
        if (j != i) letters |= LetterMask(puzzle.Words[j]);
      }
      if (letters != puzzle.Letters) continue;
      puzzle.Words.erase(puzzle.Words.begin() + static_cast<std::ptrdiff_t>(i));
      ++left;
    }
    open[seed] = puzzle;
  }
  // The seeds whose puzzle has several solutions now (a few have no word that can go and
  // leave 24 letters).
  std::vector<std::uint32_t> seeds;
  double solutions = 0;
  for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
    const std::uint64_t count = CountSolutions(open[seed]);
    if (count < 2) continue;
    seeds.push_back(seed);
    solutions += static_cast<double>(count);
  }
  double added = 0;
  TimeSeeds(state, seeds, [&](std::uint32_t seed) {
    const TMadeUnique made = MakeUnique(open[seed], *words);
    added += static_cast<double>(made.Added.size());
    return made.Outcome == TMadeUnique::TOutcome::Unique;
  });
  const auto puzzles = static_cast<double>(seeds.size());
  state.counters["puzzles"] = puzzles;
  state.counters["added"] = added / puzzles / static_cast<double>(state.iterations());
  state.counters["solutions"] = solutions / puzzles;
}
BENCHMARK(BM_MakeUnique)->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
