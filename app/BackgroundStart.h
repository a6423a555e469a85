#pragma once
// Start-up work that needs neither the display nor the application object, done on a thread of
// its own while the main thread creates the application object, which loads the platform
// plug-in and connects to the display: the units' start-up sections, in order, and fontconfig's
// reading of its configuration, which the first font in use would otherwise wait for.

#include <optional>
#include <string>
#include <thread>

#include "app/UnitTable.h"

namespace Quillor2 {

class TBackgroundStart {
 public:
  // Starts the work on `runner`, which must outlive this object. Where no thread can be made,
  // the work is done here and now.
  explicit TBackgroundStart(TUnitRunner& runner);
  // Waits for the work to end, so the units are never left starting.
  ~TBackgroundStart();
  TBackgroundStart(const TBackgroundStart&) = delete;
  TBackgroundStart& operator=(const TBackgroundStart&) = delete;

  // Waits for the work to end and returns the outcome of the units' start-up, as
  // TUnitRunner::TryStartUp gives it. Whatever the units wrote is visible to the caller then.
  std::optional<std::string> Wait();

 private:
  void Work();

  TUnitRunner& runner_;
  std::optional<std::string> failure_;
  std::thread thread_;
};

}  // namespace Quillor2
