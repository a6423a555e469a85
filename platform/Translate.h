#pragma once
// Texts of the logic layers in the user's language, for layers that hold text as 8-bit strings.

#include <QtGlobal>  // QT_TRANSLATE_NOOP, to mark a text where it is written
#include <initializer_list>
#include <string>

namespace platform {

// The translation of `text` in `context` from the application's installed translations, in the
// 8-bit code page; `text` itself when none is installed or none translates it.
std::string Translate(const char* context, const char* text);

// The translation of `pattern` in `context`, or `pattern` itself, with %1, %2 and %3 replaced by
// `args` in order (at most three); pattern, arguments and result in UTF-8.
std::string TranslateUtf8(const char* context, const char* pattern,
                          std::initializer_list<std::string> args = {});

}  // namespace platform
