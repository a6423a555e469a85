#pragma once
// Test support: the lines of an item list, or of the item list a list box shows, as strings.

#include <string>
#include <vector>

#include "platform/ItemList.h"

inline std::vector<std::string> Lines(const platform::TItemList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
  return lines;
}

template <typename TListBox>
std::vector<std::string> Lines(const TListBox* box) {
  return Lines(box->Items());
}
