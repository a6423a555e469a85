#pragma once
// The local clock as a date-time value: days since 30 December 1899, the time of day as the
// fraction.

#include <chrono>

namespace platform {

using TDateTime = double;

inline constexpr double SecondsPerDay = 86400.0;

// The current local date-time: the local wall-clock time read at the first call (to the
// millisecond), plus the time a steady clock has advanced since. So the difference of two values
// is the time elapsed between them even when the system clock is set in between; the value
// itself does not follow such a setting, nor a change of the UTC offset, while the program runs.
TDateTime Now();

// The clocks that Now() reads, for tests: null stands for the system's own. Setting them drops
// the anchor, so the next Now() reads the wall clock afresh.
using TWallClock = std::chrono::system_clock::time_point (*)();
using TSteadyClock = std::chrono::steady_clock::time_point (*)();
void SetClockSources(TWallClock wall, TSteadyClock steady);

}  // namespace platform
