#pragma once
// Texts of the logic layers in the user's language, for layers that hold text as 8-bit strings.

#include <QtGlobal>  // QT_TRANSLATE_NOOP, to mark a text where it is written
#include <string>

namespace platform {

// The translation of `text` in `context` from the application's installed translations, in the
// 8-bit code page; `text` itself when none is installed or none translates it.
std::string Translate(const char* context, const char* text);

}  // namespace platform
