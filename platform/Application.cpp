/*
 * Turns exceptions thrown by event handlers and guarded callbacks into error boxes, processes
 * pending events on request, and tracks the screen cursor.
 */
#include "platform/Application.h"

#include <exception>

#include "platform/Dialogs.h"

namespace platform {
namespace {
TCursor currentCursor = TCursor::Default;
}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

namespace {
void ReportCurrentError() {
  try {
    // Rethrows the exception being handled to find its type. Call this only from within a catch
    // block: with no active exception, a bare throw terminates the program.
    throw;
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox("An unknown error occurred.");
  }
}
}  // namespace

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportCurrentError();
  }
  return false;
}

void RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    ReportCurrentError();
  }
}

void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void SetScreenCursor(TCursor cursor) {
  // Qt stacks override cursors, so a repeated request must stop here: two HourGlass pushes would
  // need two restores.
  if (cursor == currentCursor) return;
  currentCursor = cursor;
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
  if (cursor == TCursor::HourGlass) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

TCursor ScreenCursor() { return currentCursor; }

}  // namespace platform
