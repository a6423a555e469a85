// The page Step by Step as a person uses it, offscreen or on an X display (`-platform xcb`):
// one Next Hint with the repaint it causes, Show All, and Start Over, on the built-in words and
// on six words with no letter shared (several solutions).

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/WindowBenchmarkMain.h"
#include "solver/Puzzle.h"
#include "window/StepByStepPage.h"
#include "window/U_Quillor2.h"

using U_Quillor2::TForm1;

namespace {

TForm1* form = nullptr;

void Settle() { QApplication::processEvents(); }

// Puts the built-in words (argument 0) or six disjoint words (1) in use, explained once.
void UseArgumentPuzzle(benchmark::State& state) {
  form->UsePuzzle(state.range(0) == 0
                      ? solver::BuiltInPuzzle()
                      : solver::CheckPuzzle("ABCD EFGH IJKL MNOP QRST UVWX").Puzzle);
  form->PageControl1->SetCurrentPage(form->TabSheet4);
  Settle();
  state.SetLabel(state.range(0) == 0 ? "built-in words" : "six disjoint words");
}

// One more step shown, from the first to the outcome and again.
void BM_NextHint(benchmark::State& state) {
  UseArgumentPuzzle(state);
  window::TStepByStepPage& page = *form->TabSheet4;
  for (auto _ : state) {
    if (!page.NextHintBtn->isEnabled()) {
      state.PauseTiming();
      page.StartOverBtn->click();
      Settle();
      state.ResumeTiming();
    }
    page.NextHintBtn->click();
    Settle();
  }
}

void BM_ShowAllThenStartOver(benchmark::State& state) {
  UseArgumentPuzzle(state);
  window::TStepByStepPage& page = *form->TabSheet4;
  for (auto _ : state) {
    page.ShowAllBtn->click();
    Settle();
    page.StartOverBtn->click();
    Settle();
  }
}

// A new puzzle in use while the page is open: the explanation worked out and shown anew.
void BM_NewPuzzleInUse(benchmark::State& state) {
  UseArgumentPuzzle(state);
  const solver::TPuzzle puzzle = form->PuzzleInUse();
  for (auto _ : state) {
    form->UsePuzzle(puzzle);
    Settle();
  }
}

}  // namespace

BENCHMARK(BM_NextHint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowAllThenStartOver)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewPuzzleInUse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, form, &TForm1::TabSheet4);
}
