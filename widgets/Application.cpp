#include "widgets/Application.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QThread>
#include <iostream>

#include "platform/Dialogs.h"

namespace widgets {
namespace {

// The translation of a box's text, or the text as it stands.
QString Translated(const std::string& text) {
  return QCoreApplication::translate("Messages", text.c_str());
}

}  // namespace

// The widget style is left to Qt: the one the desktop's platform theme names, else Fusion, or
// the one -style or QT_STYLE_OVERRIDE asks for.
TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The boxes of the platform core are modal message boxes over the active window from now on.
  // Widgets live on the GUI thread only: a box asked for on any other thread goes to standard
  // error, as it does before the application object exists.
  platform::SetBoxPresenter([](platform::TBox box, const std::string& text) {
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
      std::cerr << text << '\n';
      return;
    }
    const QMessageBox::Icon icon = box == platform::TBox::Error     ? QMessageBox::Critical
                                   : box == platform::TBox::Warning ? QMessageBox::Warning
                                                                    : QMessageBox::NoIcon;
    QMessageBox dialog(icon, QApplication::applicationDisplayName(), Translated(text),
                       QMessageBox::Ok, QApplication::activeWindow());
    dialog.exec();
  });
  // Qt's static file dialogs are the desktop's own where its platform theme offers them.
  platform::SetFileDialogPresenter([](const platform::TFileQuestion& question) {
    QWidget* parent = QApplication::activeWindow();
    return question.Kind == platform::TFileDialog::Open
               ? QFileDialog::getOpenFileName(parent, question.Title, question.Path,
                                              question.Filter)
               : QFileDialog::getSaveFileName(parent, question.Title, question.Path,
                                              question.Filter);
  });
}

TApplication::~TApplication() {
  platform::SetBoxPresenter(nullptr);
  platform::SetFileDialogPresenter(nullptr);
}

namespace {
void ReportCurrentError() {
  platform::ShowErrorBox(
      platform::CurrentErrorText(QT_TRANSLATE_NOOP("Messages", "An unknown error occurred.")));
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

}  // namespace widgets
