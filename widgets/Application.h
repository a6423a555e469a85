#pragma once
// The application object, pending-event processing and the application-wide cursor.

#include <QApplication>
#include <functional>

namespace platform {

// QApplication that shows an error escaping any event handler in the error box
// (platform::ShowErrorBox) and then lets the event loop go on. Handlers of our own run inside
// RunGuarded, so this is the last resort for errors raised elsewhere.
class TApplication final : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;
  bool notify(QObject* receiver, QEvent* event) override;
};

// Runs an event handler; an error that escapes it is shown in the error box and goes no further,
// so it never unwinds through the toolkit's own frames. The caller's state stays as the handler
// left it.
void RunGuarded(const std::function<void()>& handler);

// Handles every event waiting in the queue, then returns.
void ProcessMessages();

// The application-wide mouse cursor.
enum class TCursor { Default, HourGlass };
void SetScreenCursor(TCursor cursor);
TCursor ScreenCursor();

// Shows the hourglass from construction until Restore() or the end of the scope, whichever
// comes first, so the default cursor comes back even when a step fails.
class TWaitCursor {
 public:
  TWaitCursor() { SetScreenCursor(TCursor::HourGlass); }
  ~TWaitCursor() { Restore(); }
  void Restore() {
    if (active_) SetScreenCursor(TCursor::Default);
    active_ = false;
  }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;

 private:
  bool active_ = true;
};

}  // namespace platform
