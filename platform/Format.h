#pragma once
// printf-style text formatting with std::string arguments, and integer to decimal text.

#include <cstdint>
#include <string>
#include <type_traits>

namespace platform {

namespace detail {
std::string FormatC(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

inline const char* FormatArg(const std::string& s) { return s.c_str(); }
template <typename T>
requires std::is_arithmetic_v<T> || std::is_pointer_v<T> T FormatArg(T value) { return value; }
}  // namespace detail

// Formats like printf; std::string arguments stand for %s. Patterns used: "%2d%s",
// "%s  %.1f seconds", "%s (Combo #%d)".
template <typename... Args>
std::string Format(const char* pattern, const Args&... args) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
  return detail::FormatC(pattern, detail::FormatArg(args)...);
#pragma GCC diagnostic pop
}

inline std::string IntToStr(std::int64_t value) { return std::to_string(value); }

}  // namespace platform
