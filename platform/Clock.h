#pragma once
// The local clock as a date-time value: days since 30 December 1899, the time of day as the
// fraction.

namespace platform {

using TDateTime = double;

inline constexpr double SecondsPerDay = 86400.0;

// The current local date-time, to the millisecond.
TDateTime Now();

}  // namespace platform
