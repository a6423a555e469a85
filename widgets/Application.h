#pragma once
// The application object, pending-event processing and the application-wide cursor.

#include <QApplication>
#include <functional>

namespace widgets {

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

// The application-wide mouse cursor: HourGlass while the top of Qt's override-cursor stack is
// the wait cursor, Default otherwise (and without a QApplication).
enum class TCursor { Default, HourGlass };
TCursor ScreenCursor();

// Pushes the wait cursor on Qt's override-cursor stack; Restore(), or the end of the scope,
// whichever comes first, pops it once, so the cursor shown before comes back even when a step
// fails, and a wait nested inside another leaves the outer one's hourglass in place. Waits end
// in reverse order of their start, as scopes do. Does nothing without a QApplication.
class TWaitCursor {
 public:
  TWaitCursor();
  ~TWaitCursor() { Restore(); }
  void Restore();
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;

 private:
  bool active_ = false;
};

}  // namespace widgets
