#pragma once
// The main block of a window benchmark: the registered benchmarks run on a shown main window with
// one of its pages in front, offscreen unless a platform is named (`-platform xcb` measures on an
// X display). The offscreen screen has a desktop's size, so the window opens whole on both.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QTemporaryFile>
#include <QTest>

#include "combo/UcomboV2.h"
#include "lib/MathsLib.h"
#include "tests/OffscreenScreen.h"
#include "widgets/Application.h"
#include "widgets/Fonts.h"
#include "window/U_Quillor2.h"

// `form` points at the window while the benchmarks run; `page` names the page in front.
template <class Page>
int RunWindowBenchmarks(int argc, char** argv, U_Quillor2::TForm1*& form,
                        Page* U_Quillor2::TForm1::*page) {
  // Fixed thresholds: glibc would otherwise move its mmap threshold by what earlier benchmarks
  // freed, so a loop's large vectors would cost page faults or not depending on what ran before.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryFile screen;
  UseOffscreenScreen(screen, 1920, 1080);
  widgets::TApplication application(argc, argv);
  widgets::InstallFontFallbacks();
  MathsLib::Initialization();
  UcomboV2::Initialization();
  U_Quillor2::TForm1 window;
  form = &window;
  window.show();
  window.PageControl1->SetCurrentPage(window.*page);
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  form = nullptr;
  MathsLib::Finalization();
  return 0;
}
