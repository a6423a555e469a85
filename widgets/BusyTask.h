#pragma once
// A long piece of work run off the GUI thread while the window waits for it, shows that it works
// and offers a way to stop.

#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <utility>

class QWidget;

namespace widgets {

// How long a work runs before the progress box opens: a work that is done sooner shows nothing
// more than the busy cursor.
inline constexpr std::chrono::milliseconds BusyBoxDelay{250};

// Runs `work` on a worker thread while the calling (GUI) thread waits for it in a local event
// loop, and returns once the work has returned.
//
// - At once the wait cursor is shown (TWaitCursor), and the user's input to the application is
//   held back, the window manager's close of a window included (Qt counts it as input): when
//   the work returns before the box opens, it is delivered after RunBusy returns, as if the GUI
//   thread had been busy itself (keys and clicks typed ahead, a close carried out). Everything
//   else goes on meanwhile: repaints, timers, posted events.
// - When the work is still running after `delay`, a progress box opens, modal to `parent`'s
//   window (to the application without a parent), with `label`, a busy bar and a "Stop" button.
//   The cursor is then the busy arrow, so Stop looks clickable. The blocked window drops the
//   input held back so far and any that comes, closes included, until the box is gone. Stop,
//   Escape and the box's own close ask the work to stop through its std::stop_token; the box
//   then says so, disables Stop and stays until the work returns. A second request does nothing
//   more.
// - When the application exits meanwhile (QCoreApplication::exit), the work is asked to stop and
//   waited for without an event loop. QCoreApplication::quit first closes every window: before
//   the box that closes the window and exits as above; while the box shows, the box's close
//   stops the work and, refused, ends the quit.
//
// Returns true when the work returned before any stop was asked of it, false when a stop came
// first: a Stop that arrives after the work returned counts for nothing, and a stopped work may
// still have finished (what it wrote, the caller reads). An exception that escapes the work is
// rethrown here on the calling thread once the work's thread has ended, stopped or not. The
// cursor comes back and the box goes on every path.
//
// One busy task at a time: RunBusy called while another runs (from a timer, say) throws
// std::logic_error. Call it on the GUI thread only, with the application object alive.
bool RunBusy(QWidget* parent, const QString& label,
             const std::function<void(std::stop_token)>& work,
             std::chrono::milliseconds delay = BusyBoxDelay);

// RunBusy for a work that returns a value: the value when the work ran to its end, nothing when
// it was stopped.
template <class Work, class Result = std::invoke_result_t<Work&, std::stop_token>>
std::optional<Result> RunBusyResult(QWidget* parent, const QString& label, Work work,
                                    std::chrono::milliseconds delay = BusyBoxDelay) {
  static_assert(!std::is_void_v<Result>, "a work without a value goes to RunBusy");
  std::optional<Result> result;
  const bool finished = RunBusy(
      parent, label, [&](std::stop_token stop) { result.emplace(work(std::move(stop))); }, delay);
  if (!finished) result.reset();
  return result;
}

}  // namespace widgets
