#include "widgets/Application.h"

#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <exception>

#include "platform/Dialogs.h"

namespace platform {
namespace {
// Whether the user names a widget style, on the command line or in the environment.
bool StyleRequested(int argc, char** argv) {
  if (qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE")) return true;
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg == "-style" || arg == "--style" || arg.startsWith("-style=")) return true;
  }
  return false;
}
}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : TApplication(argc, argv, StyleRequested(argc, argv)) {}

TApplication::TApplication(int& argc, char** argv, bool styleRequested) : QApplication(argc, argv) {
  // The boxes of the platform core are modal message boxes over the active window from now on.
  SetBoxPresenter([](TBox box, const std::string& text) {
    QMessageBox dialog(box == TBox::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                       QApplication::applicationDisplayName(), QString::fromLatin1(text),
                       QMessageBox::Ok, QApplication::activeWindow());
    dialog.exec();
  });
  // The classic look of the desktop the window was laid out for, with the sunken borders its
  // lists expect. It also paints several times faster than Fusion, which counts while the steps
  // repaint lists of thousands of lines. A style the user asks for is kept.
  if (!styleRequested) {
    if (QStyle* classic = QStyleFactory::create("Windows")) setStyle(classic);
  }
}

TApplication::~TApplication() { SetBoxPresenter(nullptr); }

namespace {
void ReportCurrentError() {
  try {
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

namespace {
bool HasCursor() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }
}  // namespace

TCursor ScreenCursor() {
  const QCursor* top = HasCursor() ? QApplication::overrideCursor() : nullptr;
  return top != nullptr && top->shape() == Qt::WaitCursor ? TCursor::HourGlass : TCursor::Default;
}

TWaitCursor::TWaitCursor() : active_(HasCursor()) {
  if (active_) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TWaitCursor::Restore() {
  if (active_) QApplication::restoreOverrideCursor();
  active_ = false;
}

}  // namespace platform
