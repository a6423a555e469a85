/*
 * Formats through one printf-style helper that measures the result before writing it.
 */
#include "platform/Format.h"

#include <cstdarg>
#include <cstdio>

namespace platform {
namespace {

// vsnprintf into a string; the compiler checks every literal pattern below against its
// arguments.
__attribute__((format(printf, 1, 2))) std::string Printf(const char* pattern, ...) {
  std::va_list args;
  va_start(args, pattern);
  std::va_list copy;
  // A va_list cannot be reused after vsnprintf has read it, so the measuring pass gets a copy.
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, pattern, copy);
  va_end(copy);
  std::string out;
  if (length > 0) {
    out.resize(static_cast<std::size_t>(length));
    // The extra 1 lets the terminating zero land on the string's own terminator.
    std::vsnprintf(out.data(), out.size() + 1, pattern, args);
  }
  va_end(args);
  return out;
}

}  // namespace

std::string FormatOrderKey(int sum, const std::string& word) {
  // Sum 7 with "cat" gives " 7cat", and 12 gives "12cat".
  return Printf("%2d%s", sum, word.c_str());
}

std::string FormatTiming(const std::string& message, double seconds) {
  return Printf("%s  %.1f seconds", message.c_str(), seconds);
}

std::string FormatComboLine(const std::string& combo, int number) {
  return Printf("%s (Combo #%d)", combo.c_str(), number);
}

}  // namespace platform
