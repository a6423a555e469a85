#pragma once
// TStringList: a free-standing list of UTF-8 text lines that no control shows.

#include <string>
#include <vector>

namespace platform {

class TItemList;

class TStringList {
 public:
  // Replaces the lines by copies of the lines of `source`.
  void Assign(const TItemList& source);
  void Add(std::string text) { lines_.push_back(std::move(text)); }
  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& Strings(int i) const { return lines_.at(static_cast<std::size_t>(i)); }
  void SetStrings(int i, std::string text) {
    lines_.at(static_cast<std::size_t>(i)) = std::move(text);
  }
  // Sorts ascending with a case-insensitive, locale-aware comparison. The collation is fixed
  // (English), so the order does not depend on the machine's locale. Equal lines keep their order.
  void Sort();

 private:
  std::vector<std::string> lines_;
};

}  // namespace platform
