#pragma once
// The main block of a window test: a desktop-sized offscreen screen, the application object with
// the window's fonts, the shared generator, then the test object's slots.

#include <QTemporaryFile>
#include <QTest>

#include "combo/UcomboV2.h"
#include "tests/OffscreenScreen.h"
#include "widgets/Application.h"
#include "widgets/Fonts.h"

template <class Test>
int RunWindowTest(int argc, char** argv) {
  QTemporaryFile screen;
  UseOffscreenScreen(screen, 1920, 1080);
  widgets::TApplication application(argc, argv);
  widgets::InstallFontFallbacks();
  UcomboV2::Initialization();
  Test test;
  return QTest::qExec(&test, argc, argv);
}
