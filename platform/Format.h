#pragma once
// The three text formats of the solver's lines, one typed function each, so that an argument of
// the wrong type or a missing one does not compile; and integer to decimal text.

#include <cstdint>
#include <string>

namespace platform {

// "%2d%s": the sum right-aligned in two places (wider when it needs more), then the word.
std::string FormatOrderKey(int sum, const std::string& word);

// "%s  %.1f seconds": the message, two blanks, the seconds rounded to one decimal.
std::string FormatTiming(const std::string& message, double seconds);

// "%s (Combo #%d)": a combo line and its 1-based line number.
std::string FormatComboLine(const std::string& combo, int number);

inline std::string IntToStr(std::int64_t value) { return std::to_string(value); }

}  // namespace platform
