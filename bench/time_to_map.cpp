// time_to_map [-n RUNS] PROGRAM [ARGS...] [-- PROGRAM2 [ARGS...]]: starts PROGRAM on the X
// display of $DISPLAY, waits until it maps a top-level window (MapNotify on the root window),
// then ends it. Prints the median time from start to map over RUNS runs (default 15, after one
// run not counted); given a second program, runs the two in turn and prints the median ratio of
// each pair as well, so a comparison holds while the machine's speed drifts.

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Milliseconds from fork to the first top-level window of the child being mapped, or -1.
double TimeToMap(Display* display, std::vector<char*> command) {
  command.push_back(nullptr);
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(command[0], command.data());
    std::perror(command[0]);
    _exit(127);
  }
  double elapsed = -1;
  const auto deadline = start + std::chrono::seconds(20);
  while (Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && elapsed < 0) {
        elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      }
    }
    if (elapsed >= 0) break;
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return -1;  // ended without a window
    usleep(200);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  XSync(display, True);  // drops the events of the window's end
  return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "-n") == 0) {
    runs = std::max(1, std::atoi(argv[2]));
    first = 3;
  }
  std::vector<std::vector<char*>> commands(1);
  for (int i = first; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      commands.emplace_back();
    } else {
      commands.back().push_back(argv[i]);
    }
  }
  if (commands[0].empty() || commands.back().empty()) {
    std::fprintf(stderr, "usage: time_to_map [-n RUNS] PROGRAM [ARGS...] [-- PROGRAM2 ...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "time_to_map: no X display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);
  std::vector<std::vector<double>> times(commands.size());
  std::vector<double> ratios;
  for (int run = 0; run <= runs; ++run) {
    std::vector<double> pair;
    for (auto& command : commands) {
      const double ms = TimeToMap(display, command);
      if (ms < 0) {
        std::fprintf(stderr, "time_to_map: %s mapped no window\n", command[0]);
        return 1;
      }
      pair.push_back(ms);
    }
    if (run == 0) continue;  // warm-up
    for (std::size_t c = 0; c < commands.size(); ++c) times[c].push_back(pair[c]);
    if (pair.size() == 2) ratios.push_back(pair[0] / pair[1]);
  }
  for (std::size_t c = 0; c < commands.size(); ++c) {
    std::printf("%-40s start to map: median %.1f ms (min %.1f, max %.1f, %d runs)\n",
                commands[c][0], Median(times[c]),
                *std::min_element(times[c].begin(), times[c].end()),
                *std::max_element(times[c].begin(), times[c].end()), runs);
  }
  if (!ratios.empty()) std::printf("ratio first / second: median %.2f\n", Median(ratios));
  XCloseDisplay(display);
  return 0;
}
