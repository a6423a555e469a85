#pragma once
// The main block of a window test: a desktop-sized offscreen screen, a settings and data folder
// of its own (so that tests running side by side keep their settings apart, and the user's stay
// untouched), unsaved changes discarded unasked, the application object with the window's fonts,
// the shared generator, then the test object's slots.

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include "combo/UcomboV2.h"
#include "platform/Dialogs.h"
#include "tests/OffscreenScreen.h"
#include "widgets/Application.h"
#include "widgets/Fonts.h"

template <class Test>
int RunWindowTest(int argc, char** argv) {
  QTemporaryFile screen;
  UseOffscreenScreen(screen, 1920, 1080);
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", settings.path().toLocal8Bit());  // games kept, and other data
  widgets::TApplication application(argc, argv);
  widgets::InstallFontFallbacks();
  UcomboV2::Initialization();
  // Unsaved changes are discarded unasked, unless a test answers the question itself: a box
  // would wait for a click that never comes.
  const platform::ScopedUnsavedHook discard(
      [](const std::string&) { return platform::TUnsavedAnswer::Discard; });
  // Likewise a file changed on disk is overwritten unasked.
  const platform::ScopedOverwriteHook overwrite(
      [](const std::string&) { return platform::TOverwriteAnswer::Overwrite; });
  Test test;
  return QTest::qExec(&test, argc, argv);
}
