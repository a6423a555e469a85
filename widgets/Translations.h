#pragma once
// The program in the user's language. English is the language of the source texts: under an
// English or C locale, or a language without a translation, no translation is loaded and every
// text stands as written.

#include <QLocale>
#include <QString>

namespace widgets {

// Loads the program's translation for the first of the locale's user-interface languages that
// has one in the compiled-in resources (":/i18n/quillor_<language>.qm"), unless English comes
// first, and Qt's own translation of its dialogs and context menus for the same language from
// the system's Qt translations, and installs both into the application. Replaces what an
// earlier call installed. Returns whether the program's translation was loaded. Call after the
// application object exists and before any window is built.
bool InstallTranslations(const QLocale& locale = QLocale::system());

// The locale of the language the program is shown in: that of the loaded translation, or C when
// none is loaded (the number style of the English texts).
QLocale UiLocale();

}  // namespace widgets
