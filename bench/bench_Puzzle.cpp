// Puzzles of one's own: counting solutions beside a plain count that visits each one; the three
// solving steps on the hardest puzzles through the real window (offscreen, or on an X display
// with `-platform xcb`) beside bare loops on masks; the live check of a long word list.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <random>

#include "bench/BareSteps.h"
#include "bench/StepBenchmarks.h"
#include "bench/WindowBenchmarkMain.h"
#include "combo/UcomboV2.h"
#include "solver/SolutionCount.h"
#include "tests/OffscreenScreen.h"
#include "tests/PuzzleReference.h"
#include "text/CheckText.h"
#include "widgets/Application.h"
#include "widgets/Fonts.h"
#include "window/U_Quillor2.h"

using namespace solver;
using namespace bench;
using U_Quillor2::TForm1;

namespace {

struct HardPuzzle {
  const char* name;
  const char* words;
  const char* start;  // the starting word the steps run from
};

// Six words with disjoint letters: every letter allows 20 others, so each die gets C(20, 5)
// = 15,504 sets, and the puzzle has the most solutions (7,962,624). The other puzzle has no
// solution (A to E all share words, and there are four dice), with large cleaned lists, so the
// search runs through every choice; PQRS is its slowest starting word, DEFG its first.
const HardPuzzle HardPuzzles[] = {
    {"disjoint", "ABCD EFGH IJKL MNOP QRST UVWX", "ABCD"},
    {"none/PQRS", "ABCD ABCE DEFG HIJK LMNO PQRS TUVW XFHL", "PQRS"},
    {"none/DEFG", "ABCD ABCE DEFG HIJK LMNO PQRS TUVW XFHL", "DEFG"},
};

TForm1* form = nullptr;

TPuzzle PuzzleOf(const char* words) { return CheckPuzzle(words).Puzzle; }

void BM_CountSolutions(benchmark::State& state, const char* words) {
  const TPuzzle puzzle = PuzzleOf(words);
  std::uint64_t count = 0;
  for (auto _ : state) benchmark::DoNotOptimize(count = CountSolutions(puzzle));
  state.counters["solutions"] = static_cast<double>(count);
}

void BM_CountSolutions_PlainBaseline(benchmark::State& state, const char* words) {
  const TPuzzle puzzle = PuzzleOf(words);
  std::uint64_t count = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(count = reference::PlainCountSolutions(puzzle.Words));
  state.counters["solutions"] = static_cast<double>(count);
}

const std::string BuiltInWords = PuzzleText(BuiltInPuzzle());
BENCHMARK_CAPTURE(BM_CountSolutions, disjoint, HardPuzzles[0].words)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountSolutions_PlainBaseline, disjoint, HardPuzzles[0].words)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountSolutions, builtIn, BuiltInWords.c_str())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountSolutions_PlainBaseline, builtIn, BuiltInWords.c_str())
    ->Unit(benchmark::kMillisecond);

// The steps through the window -----------------------------------------------------------------

const HardPuzzle& UseArgumentPuzzle(benchmark::State& state) {
  const HardPuzzle& hard = HardPuzzles[state.range(0)];
  form->UsePuzzle(PuzzleOf(hard.words));
  form->ComboBox1->setCurrentIndex(form->ComboBox1->findText(hard.start));
  form->ComboBox1Change();
  Settle();
  state.SetLabel(hard.name);
  return hard;
}

void BM_Step2_Combinations(benchmark::State& state) {
  MeasureCombinations(state, *form, UseArgumentPuzzle);
}

void BM_Step3_Clean(benchmark::State& state) { MeasureClean(state, *form, UseArgumentPuzzle); }

void BM_Step4_FindSolution(benchmark::State& state) {
  MeasureFindSolution(state, *form, UseArgumentPuzzle);
}

void BM_Step2_BareBaseline(benchmark::State& state) {
  const HardPuzzle& hard = HardPuzzles[state.range(0)];
  const TPuzzle puzzle = PuzzleOf(hard.words);
  const BareLetters letters(puzzle);
  for (auto _ : state) benchmark::DoNotOptimize(BareCombinations(letters, hard.start));
  state.SetLabel(hard.name);
}

void BM_Step3_BareBaseline(benchmark::State& state) {
  const HardPuzzle& hard = HardPuzzles[state.range(0)];
  const TPuzzle puzzle = PuzzleOf(hard.words);
  const BareLetters letters(puzzle);
  for (auto _ : state) {
    state.PauseTiming();
    BareDice dice = BareCombinations(letters, hard.start);
    state.ResumeTiming();
    BareClean(letters, dice);
    benchmark::DoNotOptimize(dice);
  }
  state.SetLabel(hard.name);
}

void BM_Step4_BareBaseline(benchmark::State& state) {
  const HardPuzzle& hard = HardPuzzles[state.range(0)];
  const TPuzzle puzzle = PuzzleOf(hard.words);
  const BareLetters letters(puzzle);
  BareDice dice = BareCombinations(letters, hard.start);
  BareClean(letters, dice);
  for (auto _ : state) benchmark::DoNotOptimize(BareSearch(dice, puzzle.Letters));
  state.SetLabel(hard.name);
}

void EveryHardPuzzle(benchmark::internal::Benchmark* b) {
  for (std::size_t i = 0; i < std::size(HardPuzzles); ++i) b->Arg(static_cast<int>(i));
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Step2_Combinations)->Apply(EveryHardPuzzle);
BENCHMARK(BM_Step2_BareBaseline)->Apply(EveryHardPuzzle);
BENCHMARK(BM_Step3_Clean)->Apply(EveryHardPuzzle);
BENCHMARK(BM_Step3_BareBaseline)->Apply(EveryHardPuzzle);
BENCHMARK(BM_Step4_FindSolution)->Apply(EveryHardPuzzle);
BENCHMARK(BM_Step4_BareBaseline)->Apply(EveryHardPuzzle);

// The live check --------------------------------------------------------------------------------

// `words` random words of four different letters of A to X, one a line, as a long memo holds
// them: a usable puzzle, so the check reads every word.
std::string RandomWordList(int words) {
  std::mt19937 random(7);
  std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWX";
  std::string text;
  for (int i = 0; i < words; ++i) {
    std::shuffle(letters.begin(), letters.end(), random);
    text += letters.substr(0, 4);
    text += '\n';
  }
  return text;
}

void BM_CheckPuzzle(benchmark::State& state) {
  const std::string text = RandomWordList(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(CheckPuzzle(text));
  state.SetLabel(text::CheckText(CheckPuzzle(text)).toStdString());
}
BENCHMARK(BM_CheckPuzzle)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Putting a long word list in use: the word list, both letter lists and the starting words.
void BM_UsePuzzle(benchmark::State& state) {
  const TPuzzleCheck check = CheckPuzzle(RandomWordList(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    form->UsePuzzle(check.Puzzle);
    Settle();
  }
  state.SetLabel(text::CheckText(check).toStdString());
  form->UsePuzzle(BuiltInPuzzle());
}
BENCHMARK(BM_UsePuzzle)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A mebibyte of letters with no separator: one word, read whole before it is found too long.
void BM_CheckPuzzle_OneLongWord(benchmark::State& state) {
  const std::string junk(1 << 20, 'q');
  for (auto _ : state) benchmark::DoNotOptimize(CheckPuzzle(junk));
}
BENCHMARK(BM_CheckPuzzle_OneLongWord)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, form, &TForm1::TabSheet2);
}
