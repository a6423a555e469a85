/*
 * Reflows hand-broken text through a chain of whole-string replacements, applies the result to an
 * edit control in place, and sorts a string's characters by byte value.
 */
#include "lib/TovanUtils.h"

#include <algorithm>
#include <string_view>

namespace TovanUtils {
namespace {

// Replaces every occurrence of `from` by `to`, left to right; replaced text is not searched again.
std::string ReplaceAll(const std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  // `from` must not be empty: an empty match would leave start where it is and the loop would
  // never end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
    out.append(text, start, at - start);
    out.append(to);
    start = at + from.size();
  }
  out.append(text, start, std::string::npos);
  return out;
}

}  // namespace

std::string ReflowText(const std::string& text) {
  // Paragraph breaks are parked as CR CR first, or the next step would turn them into blanks too:
  // a CRLF b CRLF CRLF c ends as "a b" CRLF CRLF c.
  std::string t = ReplaceAll(text, "\r\n\r\n", "\r\r");
  t = ReplaceAll(t, "\r\n", " ");
  return ReplaceAll(t, "\r\r", "\r\n\r\n");
}

void ReformatMemo(platform::TCustomEdit& control) {
  const std::string current = control.GetText();
  const std::string reflowed = ReflowText(current);
  if (reflowed != current) control.SetText(reflowed);
  if (auto* memo = dynamic_cast<platform::TCustomMemo*>(&control)) memo->SetWordWrap(true);
}

void SortLetters(std::string& s) {
  std::sort(s.begin(), s.end(), [](char a, char b) {
    return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
  });
}

}  // namespace TovanUtils
