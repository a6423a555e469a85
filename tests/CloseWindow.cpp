// close_window TITLE [SECONDS]: waits until a mapped top-level window called TITLE appears on the
// X display, then asks it to close the way a window manager does (WM_DELETE_WINDOW).
// Exits 0 when the request was sent, 1 when no such window appeared in time.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Searches depth-first, testing `window` itself before its children, and returns the first
// viewable window whose whole name equals `title`, or 0. It goes below the root's direct children
// because a window manager may put a program's window inside a frame of its own.
Window FindWindow(Display* display, Window window, const std::string& title) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) != 0 && name != nullptr) {
    const bool match = title == name;
    XFree(name);
    XWindowAttributes attributes;
    // A window with the right name that is not viewable does not end the search: its children are
    // still looked through, then its siblings.
    if (match && XGetWindowAttributes(display, window, &attributes) != 0 &&
        attributes.map_state == IsViewable) {
      return window;
    }
  }
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) != 0) {
    for (unsigned int i = 0; i < count && found == 0; ++i)
      found = FindWindow(display, children[i], title);
    if (children != nullptr) XFree(children);
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: close_window TITLE [SECONDS]\n");
    return 2;
  }
  const std::string title = argv[1];
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  Display* display = nullptr;
  Window window = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    // Tried again each round until it succeeds, so this program may start before the X server
    // does; an open connection is kept for later rounds.
    if (display == nullptr) display = XOpenDisplay(nullptr);
    if (display != nullptr) window = FindWindow(display, DefaultRootWindow(display), title);
    if (window != 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // Also reached when the display never opened; past this point `display` is not null.
  if (window == 0) {
    std::fprintf(stderr, "no window \"%s\" appeared\n", title.c_str());
    return 1;
  }
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  std::printf("found \"%s\" %dx%d\n", title.c_str(), attributes.width, attributes.height);

  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  // Format 32 makes Xlib take the data from the `long` array, even where a `long` has 64 bits.
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window.
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  XCloseDisplay(display);
  return 0;
}
