// Start-up of the program: every unit's start-up section, creating the main window, showing it
// (FormShow) and its first activation, then closing and shutting down again.

#include <benchmark/benchmark.h>

#include <QTest>

#include "app/UnitTable.h"
#include "lib/MathsLib.h"
#include "widgets/Application.h"
#include "widgets/Fonts.h"
#include "window/PuzzlePage.h"
#include "window/U_Quillor2.h"

namespace {

void BM_StartUpToActiveWindow(benchmark::State& state) {
  for (auto _ : state) {
    app::TUnitRunner units(app::ProgramUnits());
    units.StartUp();
    {
      U_Quillor2::TForm1 form;
      form.show();
      form.activateWindow();
      if (!QTest::qWaitForWindowActive(&form)) state.SkipWithError("window not active");
      QApplication::processEvents();
    }
    units.ShutDown();
  }
}
BENCHMARK(BM_StartUpToActiveWindow)->Unit(benchmark::kMillisecond);

// The window alone, without the unit start-ups.
void BM_WindowOnly(benchmark::State& state) {
  for (auto _ : state) {
    U_Quillor2::TForm1 form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) state.SkipWithError("window not active");
    QApplication::processEvents();
  }
}
BENCHMARK(BM_WindowOnly)->Unit(benchmark::kMillisecond);

// The page "  Your Puzzle" alone, made inside a window as the main window makes it.
void BM_PuzzlePageOnly(benchmark::State& state) {
  QWidget parent;
  for (auto _ : state) {
    window::TPuzzlePage page(&parent, solver::BuiltInPuzzle());
    QApplication::processEvents();
  }
}
BENCHMARK(BM_PuzzlePageOnly)->Unit(benchmark::kMillisecond);

void BM_PrimeTable(benchmark::State& state) {
  for (auto _ : state) {
    MathsLib::TPrimes primes;
    benchmark::DoNotOptimize(primes.PrimeCount);
  }
}
BENCHMARK(BM_PrimeTable)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  widgets::TApplication application(argc, argv);
  widgets::InstallFontFallbacks();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
