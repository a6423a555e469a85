#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {
// Day number of 1 January 1970 on the 30 December 1899 scale.
constexpr double UnixEpochDay = 25569.0;
}  // namespace

TDateTime Now() {
  const auto now = std::chrono::system_clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const double localMs = static_cast<double>(ms.count()) + local.tm_gmtoff * 1000.0;
  return UnixEpochDay + localMs / (SecondsPerDay * 1000.0);
}

}  // namespace platform
