#pragma once
// The step benchmarks of the window, shared by the built-in words and the puzzles of one's own:
// `prepare(state)` puts the case in place (a puzzle in use, a starting word picked); each
// measured round then ends when the views have laid out and painted what the step changed.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "window/U_Quillor2.h"

// Lets the views lay out and paint what the step changed.
inline void Settle() { QApplication::processEvents(); }

template <class Prepare>
void MeasureCombinations(benchmark::State& state, U_Quillor2::TForm1& form, Prepare prepare) {
  prepare(state);
  for (auto _ : state) {
    form.ComboBtnClick();
    Settle();
  }
}

template <class Prepare>
void MeasureClean(benchmark::State& state, U_Quillor2::TForm1& form, Prepare prepare) {
  prepare(state);
  for (auto _ : state) {
    state.PauseTiming();
    form.ComboBtnClick();
    Settle();
    state.ResumeTiming();
    form.PruneBtnClick();
    Settle();
  }
}

template <class Prepare>
void MeasureFindSolution(benchmark::State& state, U_Quillor2::TForm1& form, Prepare prepare) {
  prepare(state);
  form.ComboBtnClick();
  form.PruneBtnClick();
  Settle();
  for (auto _ : state) {
    form.FindDiceBtnClick();
    Settle();
  }
}
