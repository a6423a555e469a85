#include "platform/Translate.h"

#include <QCoreApplication>

namespace platform {

std::string Translate(const char* context, const char* text) {
  const QString translated = QCoreApplication::translate(context, text);
  if (translated == QString::fromUtf8(text)) return text;
  return translated.toLatin1().toStdString();
}

}  // namespace platform
