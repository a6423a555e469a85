// Compiled, never run: with WRONG_ARGUMENT set to a case number the file must not compile; with
// 0 it must, so that a failure of a case comes from its call and not from the set-up.

#include <string>

#include "platform/Format.h"

int main() {
  const std::string text = "x";
#if WRONG_ARGUMENT == 1
  // A text where the seconds go ("%d seconds" given a string).
  platform::FormatTiming(text, text);
#elif WRONG_ARGUMENT == 2
  // A text where the sum goes.
  platform::FormatOrderKey(text, text);
#elif WRONG_ARGUMENT == 3
  // The line number missing.
  platform::FormatComboLine(text);
#elif WRONG_ARGUMENT == 4
  // A number where the text goes.
  platform::FormatComboLine(6, 6);
#else
  platform::FormatTiming(text, 0.5);
  platform::FormatOrderKey(7, text);
  platform::FormatComboLine(text, 6);
#endif
  return 0;
}
