#pragma once
// The main block of a benchmark of printed output: a Qt Gui application, offscreen unless a
// platform is named, for QPdfWriter's fonts, then the registered benchmarks.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

inline int RunSheetBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
