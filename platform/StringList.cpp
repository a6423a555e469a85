/*
 * Holds a detached copy of lines, so sorting or editing it notifies no view. Sort pairs each line
 * with its decoded key, orders the pairs and moves the lines back.
 */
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
  // Each line is read as text once, not once for every comparison it takes part in.
  struct TKeyed {
    QString Key;
    std::string Line;
  };
  std::vector<TKeyed> keyed;
  keyed.reserve(lines_.size());
  // Braced initialisers are evaluated left to right, so the key is read before the line is moved
  // out. Until the last loop, lines_ holds only moved-from strings.
  for (std::string& line : lines_) keyed.push_back({QString::fromStdString(line), std::move(line)});
  std::stable_sort(keyed.begin(), keyed.end(), [&](const TKeyed& a, const TKeyed& b) {
    return collator.compare(a.Key, b.Key) < 0;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) lines_[i] = std::move(keyed[i].Line);
}

}  // namespace platform
