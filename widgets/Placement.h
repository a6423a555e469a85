#pragma once
// Where a top-level window goes on the screen it opens on.

#include <QRect>

namespace widgets {

// The window's outer rectangle (frame included) placed in the available area of a screen (the
// screen less its panels and docks). A window that fits the area keeps its place; one that
// overlaps an edge moves the least distance that brings it inside; along an axis where it is
// larger than the area it takes the area's extent, starting at the area's left or top edge.
QRect PlaceInArea(const QRect& outer, const QRect& available);

}  // namespace widgets
