// startup_listener ID [SECONDS]: listens on the X display's root window for start-up notification
// messages, the way a launcher or dock does, and exits 0 once a program announces that the
// start-up ID has completed ("remove: ID=..."), 1 when none does in time. Prints each message.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_listener ID [SECONDS]\n");
    return 2;
  }
  const std::string expected = std::string("remove: ID=") + argv[1];
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
  // The messages are sent to the root window with PropertyChangeMask.
  XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
  XSync(display, False);
  std::printf("listening\n");
  std::fflush(stdout);
  // A message comes in pieces of 20 bytes from one sender window, the last ending in a NUL.
  std::map<Window, std::string> pending;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (XPending(display) == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != ClientMessage || event.xclient.format != 8) continue;
    const Atom type = event.xclient.message_type;
    if (type != begin && type != more) continue;
    std::string& text = pending[event.xclient.window];
    if (type == begin) text.clear();
    const char* bytes = event.xclient.data.b;
    const std::size_t length = strnlen(bytes, 20);
    text.append(bytes, length);
    if (length == 20) continue;
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
    if (text.rfind(expected, 0) == 0 &&
        (text.size() == expected.size() || text[expected.size()] == ' ')) {
      XCloseDisplay(display);
      return 0;
    }
    text.clear();
  }
  XCloseDisplay(display);
  std::fprintf(stderr, "no program completed the start-up of %s\n", argv[1]);
  return 1;
}
