#include "platform/StringList.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

#include "platform/ItemList.h"

namespace platform {

void TStringList::Assign(const TItemList& source) {
  lines_.clear();
  lines_.reserve(static_cast<std::size_t>(source.Count()));
  for (int i = 0; i < source.Count(); ++i) lines_.push_back(source.Strings(i));
}

void TStringList::Sort() {
  QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(lines_.begin(), lines_.end(), [&](const std::string& a, const std::string& b) {
    return collator.compare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
  });
}

}  // namespace platform
