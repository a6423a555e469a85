/*
 * Prepares the font configuration and then starts the units on one worker thread; failure_ is
 * written there and read after Wait's join, so it needs no lock.
 */
#include "app/BackgroundStart.h"

#include <system_error>

#include "widgets/Fonts.h"

namespace Quillor2 {

TBackgroundStart::TBackgroundStart(TUnitRunner& runner) : runner_(runner) {
  try {
    thread_ = std::thread([this] { Work(); });
  } catch (const std::system_error&) {
    Work();
  }
}

TBackgroundStart::~TBackgroundStart() { Wait(); }

std::optional<std::string> TBackgroundStart::Wait() {
  if (thread_.joinable()) thread_.join();
  return failure_;
}

void TBackgroundStart::Work() {
  platform::PrepareFontConfiguration();
  failure_ = runner_.TryStartUp();
}

}  // namespace Quillor2
