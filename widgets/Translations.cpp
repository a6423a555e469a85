#include "widgets/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace widgets {
namespace {

struct TInstalled {
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
  QLocale locale = QLocale::c();
};

TInstalled& Installed() {
  static TInstalled installed;
  return installed;
}

void Remove(std::unique_ptr<QTranslator>& translator) {
  if (translator) QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

// The program's translation for `language` ("de-DE", "de"), or null.
std::unique_ptr<QTranslator> ProgramTranslation(const QString& language) {
  auto translator = std::make_unique<QTranslator>();
  QString name = language;
  name.replace(u'-', u'_');
  // QTranslator::load also tries the name with its country cut off ("de_DE", then "de").
  if (translator->load(QStringLiteral("quillor_") + name, QStringLiteral(":/i18n"))) {
    return translator;
  }
  return nullptr;
}

}  // namespace

bool InstallTranslations(const QLocale& locale) {
  TInstalled& installed = Installed();
  Remove(installed.program);
  Remove(installed.qt);
  installed.locale = QLocale::c();
  if (locale.language() == QLocale::C) return false;

  for (const QString& language : locale.uiLanguages()) {
    const QLocale candidate(language);
    if (candidate.language() == QLocale::English || candidate.language() == QLocale::C) break;
    installed.program = ProgramTranslation(language);
    if (!installed.program) continue;
    QCoreApplication::installTranslator(installed.program.get());
    installed.locale = candidate;
    // Qt's own texts: standard buttons, the edit controls' context menus. Missing on a system
    // without them, which leaves those texts in English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(candidate, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      installed.qt = std::move(qt);
      QCoreApplication::installTranslator(installed.qt.get());
    }
    return true;
  }
  return false;
}

QLocale UiLocale() { return Installed().locale; }

}  // namespace widgets
