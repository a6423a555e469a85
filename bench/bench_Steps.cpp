// Each solving step for each starting word on the real window, offscreen or on an X display
// (`-platform xcb`), including the list views' update, beside a bare loop over std::string
// lines doing the same work.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <fstream>

#include "bench/BareSteps.h"
#include "bench/ResidentMemory.h"
#include "bench/StepBenchmarks.h"
#include "bench/WindowBenchmarkMain.h"
#include "combo/UcomboV2.h"
#include "lib/MathsLib.h"
#include "tests/OffscreenScreen.h"
#include "widgets/Application.h"
#include "widgets/Fonts.h"
#include "window/U_Quillor2.h"

using namespace solver;
using namespace U_Quillor2;
using namespace window;

namespace {

TForm1* form = nullptr;

std::string WordAt(int i) { return form->ComboBox1->itemText(i).toStdString(); }

void Pick(int index) {
  form->ComboBox1->setCurrentIndex(index);
  form->ComboBox1Change();
}

// Picks the starting word that the benchmark's argument numbers and names the row after it.
void PickArgumentWord(benchmark::State& state) {
  const int word = static_cast<int>(state.range(0));
  Pick(word);
  state.SetLabel(WordAt(word));
}

void BM_Step2_Combinations(benchmark::State& state) {
  MeasureCombinations(state, *form, PickArgumentWord);
}

void BM_Step3_Clean(benchmark::State& state) { MeasureClean(state, *form, PickArgumentWord); }

void BM_Step4_FindSolution(benchmark::State& state) {
  MeasureFindSolution(state, *form, PickArgumentWord);
}

void BM_AllSteps_Window(benchmark::State& state) {
  PickArgumentWord(state);
  for (auto _ : state) {
    form->ComboBtnClick();
    form->PruneBtnClick();
    form->FindDiceBtnClick();
    Settle();
  }
}

// The same three steps on plain vectors of std::string lines with their masks: no item lists,
// no views, no window. The cleaning looks for each letter's NOT-allowed letters in the line's
// text, as a plain string loop would.
void BM_AllSteps_BareBaseline(benchmark::State& state) {
  const std::string start = WordAt(static_cast<int>(state.range(0)));
  const bench::BareLetters letters(BuiltInPuzzle());
  std::array<std::string, LetterCount> notAllowed;
  for (std::size_t n = 0; n < notAllowed.size(); ++n)
    notAllowed[n] = LettersOf(letters.notAllowed[n]);
  for (auto _ : state) {
    bench::BareDice dice = bench::BareCombinations(letters, start);
    for (auto& die : dice) {
      std::erase_if(die, [&](const bench::BareLine& l) {
        for (std::size_t i = 0; i + 1 < l.text.size(); ++i) {
          for (char c : notAllowed[static_cast<std::size_t>(LetterIndex(l.text[i]))]) {
            if (l.text.find(c) != std::string::npos) return true;
          }
        }
        return false;
      });
    }
    benchmark::DoNotOptimize(bench::BareSearch(dice, AllLettersMask));
  }
  state.SetLabel(start);
}

// Resident memory that one run of the three steps for CLAY adds to the program.
void BM_ClayRunResidentMemory(benchmark::State& state) {
  Pick(form->ComboBox1->findText("CLAY"));
  Settle();
  const long before = ResidentKiB();
  for (auto _ : state) {
    form->ComboBtnClick();
    form->PruneBtnClick();
    form->FindDiceBtnClick();
    Settle();
  }
  state.counters["added_MiB"] = static_cast<double>(ResidentKiB() - before) / 1024.0;
}

void EveryWord(benchmark::internal::Benchmark* b) {
  for (int i = 0; i < WordCount; ++i) b->Arg(i);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Step2_Combinations)->Apply(EveryWord);
BENCHMARK(BM_Step3_Clean)->Apply(EveryWord);
BENCHMARK(BM_Step4_FindSolution)->Apply(EveryWord);
BENCHMARK(BM_AllSteps_Window)->Apply(EveryWord);
BENCHMARK(BM_AllSteps_BareBaseline)->Apply(EveryWord);
BENCHMARK(BM_ClayRunResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, form, &TForm1::TabSheet2);
}
