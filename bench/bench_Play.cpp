// The page Play as a person uses it, offscreen or on an X display (`-platform xcb`): a
// placement, a mark, an undo, each with the repaint it causes, beside a repaint of the page
// alone; and Check and Hint on puzzles with one solution (the built-in words, Easy, and the
// Expert example), from an empty position, from half the answer, and from half the answer with
// a wrong letter, beside the puzzle's solution count; and Check on a puzzle of very many
// solutions with many mistakes.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bench/WindowBenchmarkMain.h"
#include "solver/Explanation.h"
#include "solver/PositionCheck.h"
#include "solver/PositionHint.h"
#include "solver/SolutionCount.h"
#include "window/PlayPage.h"
#include "window/U_Quillor2.h"

using U_Quillor2::TForm1;

namespace {

TForm1* form = nullptr;

void Settle() { QApplication::processEvents(); }

window::TPlayPage& Page() {
  form->PageControl1->SetCurrentPage(form->TabSheet5);
  Settle();
  return *form->TabSheet5;
}

// The page drawn again with nothing changed: what any change costs at least.
void BM_RepaintAlone(benchmark::State& state) {
  window::TPlayPage& page = Page();
  for (auto _ : state) {
    page.update();
    page.repaint();
    Settle();
  }
}

// One letter on a die and off again: two placements a round.
void BM_PlaceAndTakeOff(benchmark::State& state) {
  window::TPlayPage& page = Page();
  for (auto _ : state) {
    page.Place('T', 2);
    Settle();
    page.TakeOff('T');
    Settle();
  }
  state.SetItemsProcessed(2 * state.iterations());
}

void BM_ToggleMark(benchmark::State& state) {
  window::TPlayPage& page = Page();
  for (auto _ : state) {
    page.ToggleMark('Q', 3);
    Settle();
  }
  state.SetItemsProcessed(state.iterations());
}

// An undo and a redo of one placement.
void BM_UndoRedo(benchmark::State& state) {
  window::TPlayPage& page = Page();
  page.Place('B', 3);
  Settle();
  for (auto _ : state) {
    page.UndoBtnClick();
    Settle();
    page.RedoBtnClick();
    Settle();
  }
  state.SetItemsProcessed(2 * state.iterations());
  page.RestartBtnClick();
}

solver::TPuzzle ArgumentPuzzle(benchmark::State& state) {
  if (state.range(0) == 0) {
    state.SetLabel("built-in words (Easy)");
    return solver::BuiltInPuzzle();
  }
  QFile file(QStringLiteral(QUILLOR_EXAMPLES_DIR "/expert.quillor"));
  if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("no expert example");
  state.SetLabel("expert example");
  return solver::CheckPuzzle(file.readAll().toStdString()).Puzzle;
}

// Position 0: empty; 1: the first twelve letters of the answer on dice 4, 3, 2, 1; 2: the same
// with one of them on a wrong die.
solver::TPosition ArgumentPosition(benchmark::State& state, const solver::TPuzzle& puzzle) {
  solver::TPosition position;
  if (state.range(1) == 0) return position;
  const solver::TExplanation explanation = solver::Explain(puzzle);
  int placed = 0;
  for (int d = 0; d < solver::DieCount; ++d) {
    for (char letter : solver::LettersOf(explanation.Dice[static_cast<std::size_t>(d)])) {
      if (placed < 3 * (d + 1)) {
        position.Place(letter, solver::DieCount - d);
        ++placed;
      }
    }
  }
  if (state.range(1) == 2) {
    const char first = solver::LettersOf(explanation.Dice[0]).front();
    position.Place(first, 1);
  }
  return position;
}

void BM_Check(benchmark::State& state) {
  const solver::TPuzzle puzzle = ArgumentPuzzle(state);
  const solver::TPosition position = ArgumentPosition(state, puzzle);
  for (auto _ : state) benchmark::DoNotOptimize(solver::CheckPosition(puzzle, position));
}

void BM_Hint(benchmark::State& state) {
  const solver::TPuzzle puzzle = ArgumentPuzzle(state);
  const solver::TPosition position = ArgumentPosition(state, puzzle);
  const solver::TExplanation explanation = solver::Explain(puzzle);
  for (auto _ : state) benchmark::DoNotOptimize(solver::NextHint(puzzle, explanation, position));
}

// Six words with no letter shared (7,962,624 solutions), each of three words put whole on one
// die: nine mistakes, among very many solutions, the search's hardest case.
void BM_CheckManySolutions(benchmark::State& state) {
  const solver::TPuzzle puzzle = solver::CheckPuzzle("ABCD EFGH IJKL MNOP QRST UVWX").Puzzle;
  solver::TPosition position;
  for (int n = 0; n < 12; ++n) position.Place(solver::LetterOf(n), n / 4 + 1);
  solver::TPositionCheck check;
  for (auto _ : state) benchmark::DoNotOptimize(check = solver::CheckPosition(puzzle, position));
  state.SetLabel(check.Nearest ? "nearest proved" : "search gave up");
  state.counters["mistakes"] = check.Mistakes();
}

void BM_CountSolutions(benchmark::State& state) {
  const solver::TPuzzle puzzle = ArgumentPuzzle(state);
  for (auto _ : state) benchmark::DoNotOptimize(solver::CountSolutions(puzzle));
}

}  // namespace

BENCHMARK(BM_RepaintAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceAndTakeOff)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToggleMark)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hint)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckManySolutions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountSolutions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // The games the page keeps go to a folder of the run's own.
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
  return RunWindowBenchmarks(argc, argv, form, &TForm1::TabSheet5);
}
