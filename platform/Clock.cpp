#include "platform/Clock.h"

#include <ctime>

namespace platform {
namespace {

// Day number of 1 January 1970 on the 30 December 1899 scale.
constexpr double UnixEpochDay = 25569.0;

TWallClock WallSource = nullptr;
TSteadyClock SteadySource = nullptr;

// The pair read at the first Now(): a steady instant and the local date-time it stands for.
struct TAnchor {
  bool Set = false;
  std::chrono::steady_clock::time_point Steady;
  TDateTime Local = 0;
};
TAnchor Anchor;

TDateTime LocalDateTime(std::chrono::system_clock::time_point now) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const double localMs = static_cast<double>(ms.count()) + local.tm_gmtoff * 1000.0;
  return UnixEpochDay + localMs / (SecondsPerDay * 1000.0);
}

}  // namespace

TDateTime Now() {
  const auto steady = SteadySource != nullptr ? SteadySource() : std::chrono::steady_clock::now();
  if (!Anchor.Set) {
    const auto wall = WallSource != nullptr ? WallSource() : std::chrono::system_clock::now();
    Anchor = {true, steady, LocalDateTime(wall)};
  }
  const std::chrono::duration<double> elapsed = steady - Anchor.Steady;
  return Anchor.Local + elapsed.count() / SecondsPerDay;
}

void SetClockSources(TWallClock wall, TSteadyClock steady) {
  WallSource = wall;
  SteadySource = steady;
  Anchor = TAnchor{};
}

}  // namespace platform
