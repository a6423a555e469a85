#pragma once
// The frame that a window manager will draw around a top-level window, known before the window
// is mapped, so that the window can be placed with its title bar on the screen from the start.

#include <QMargins>
#include <chrono>
#include <optional>

class QWidget;

namespace widgets {

// On X11, asks the window manager for the frame it will give `window` (the EWMH request
// _NET_REQUEST_FRAME_EXTENTS, answered in the window's _NET_FRAME_EXTENTS) and waits up to
// `timeout` for the answer; in the window's device-independent pixels, rounded up. Nothing on
// other platforms, without a window manager, or from one that does not offer the request, so a
// plain X server costs one round trip and no wait.
std::optional<QMargins> RequestFrameExtents(QWidget* window, std::chrono::milliseconds timeout);

}  // namespace widgets
