#include "platform/Translate.h"

#include <QCoreApplication>
#include <vector>

namespace platform {

std::string Translate(const char* context, const char* pattern,
                      std::initializer_list<std::string> args) {
  const QString text = QCoreApplication::translate(context, pattern);
  // All arguments in one pass, so a % in an argument is never taken for a place of the pattern.
  std::vector<QString> values;
  for (const std::string& arg : args) values.push_back(QString::fromStdString(arg));
  switch (values.size()) {
    case 0:
      return text.toStdString();
    case 1:
      return text.arg(values[0]).toStdString();
    case 2:
      return text.arg(values[0], values[1]).toStdString();
    default:
      return text.arg(values[0], values[1], values[2]).toStdString();
  }
}

}  // namespace platform
