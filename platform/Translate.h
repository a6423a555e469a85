#pragma once
// Texts of the logic layers in the user's language, for layers that hold text as UTF-8 strings.

#include <QtGlobal>  // QT_TRANSLATE_NOOP, to mark a text where it is written
#include <initializer_list>
#include <string>

namespace platform {

// The translation of `pattern` in `context` from the application's installed translations, or
// `pattern` itself when none translates it, with %1, %2 and %3 replaced by `args` in order (at
// most three); pattern, arguments and result in UTF-8.
std::string Translate(const char* context, const char* pattern,
                      std::initializer_list<std::string> args = {});

}  // namespace platform
