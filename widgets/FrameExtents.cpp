/*
 * Asks the X window manager how wide a frame it will draw around a window and returns the widths
 * as Qt margins. The request goes out only if the manager lists it as supported on the root
 * window; the window's property is then polled until four values arrive or the deadline passes. A
 * failed reply turns into a missing atom or an empty list, which ends in no answer rather than an
 * error.
 */
#include "widgets/FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#if QT_CONFIG(xcb) && defined(QUILLOR_HAVE_XCB)
#include <xcb/xcb.h>
#define QUILLOR_ASK_FRAME 1
#endif

namespace widgets {

#ifdef QUILLOR_ASK_FRAME
namespace {

template <typename Reply>
using TReply = std::unique_ptr<Reply, decltype(&std::free)>;

// XCB allocates replies with malloc, so free releases them; a failed request's null reply stays
// null.
template <typename Reply>
TReply<Reply> Owned(Reply* reply) {
  return TReply<Reply>(reply, &std::free);
}

// The atoms of `names`, asked for at once: one round trip to the X server.
template <std::size_t N>
std::array<xcb_atom_t, N> Atoms(xcb_connection_t* connection, const char* const (&names)[N]) {
  std::array<xcb_intern_atom_cookie_t, N> cookies{};
  for (std::size_t i = 0; i < N; ++i) {
    // The 1 asks for existing atoms only: a name nobody has interned yields XCB_ATOM_NONE instead
    // of a new atom.
    cookies[i] = xcb_intern_atom(connection, 1, std::strlen(names[i]), names[i]);
  }
  std::array<xcb_atom_t, N> atoms{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto reply = Owned(xcb_intern_atom_reply(connection, cookies[i], nullptr));
    atoms[i] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
  return atoms;
}

// The CARDINAL or ATOM values of a 32-bit property, empty when it is not set.
std::vector<std::uint32_t> Values(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t property, xcb_atom_t type) {
  const auto reply = Owned(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
  // A property of another type comes back with its real type and no data, an unset one with format
  // 0.
  if (reply == nullptr || reply->format != 32 || reply->type != type) return {};
  const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes, so four widths give 16 / 4 = 4 values, copied before the reply is
  // freed.
  return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

}  // namespace

std::optional<QMargins> RequestFrameExtents(QWidget* window, std::chrono::milliseconds timeout) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return std::nullopt;
  xcb_connection_t* connection = x11->connection();
  // winId() creates the native window if there is none yet.
  const auto id = static_cast<xcb_window_t>(window->winId());
  const auto geometry =
      Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
  if (geometry == nullptr) return std::nullopt;
  const xcb_window_t root = geometry->root;

  const auto [request, extents, supportedAtom] =
      Atoms(connection, {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTED"});
  const std::vector<std::uint32_t> supported =
      Values(connection, root, supportedAtom, XCB_ATOM_ATOM);
  if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE ||
      std::find(supported.begin(), supported.end(), request) == supported.end()) {
    return std::nullopt;
  }

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  // Sent to the root with the substructure masks, the message reaches the window manager, which
  // selects for those events there.
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);

  // The answer is a property on the window; Qt reads the window's events, so it is fetched.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const std::vector<std::uint32_t> frame = Values(connection, id, extents, XCB_ATOM_CARDINAL);
    if (frame.size() == 4) {
      const qreal ratio = window->devicePixelRatioF();
      const auto logical = [ratio](std::uint32_t pixels) {
        // Rounding up keeps the margin from falling short: 37 pixels at a ratio of 1.5 are 24.67,
        // so 25.
        return static_cast<int>(std::ceil(pixels / ratio));
      };
      // _NET_FRAME_EXTENTS holds left, right, top, bottom.
      return QMargins(logical(frame[0]), logical(frame[2]), logical(frame[1]), logical(frame[3]));
    }
    // Checked after the read, so even a zero timeout looks at the property once.
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}
#else
std::optional<QMargins> RequestFrameExtents(QWidget*, std::chrono::milliseconds) {
  return std::nullopt;
}
#endif

}  // namespace widgets
