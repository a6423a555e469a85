#include "widgets/Placement.h"

#include <algorithm>

namespace widgets {
namespace {

// One axis: the start and length of the window within the area's start and length.
std::pair<int, int> PlaceOnAxis(int start, int length, int areaStart, int areaLength) {
  if (length >= areaLength) return {areaStart, areaLength};
  return {std::clamp(start, areaStart, areaStart + areaLength - length), length};
}

}  // namespace

QRect PlaceInArea(const QRect& outer, const QRect& available) {
  if (available.isEmpty()) return outer;
  const auto [left, width] =
      PlaceOnAxis(outer.left(), outer.width(), available.left(), available.width());
  const auto [top, height] =
      PlaceOnAxis(outer.top(), outer.height(), available.top(), available.height());
  return {left, top, width, height};
}

}  // namespace widgets
