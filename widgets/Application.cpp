#include "widgets/Application.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QUrl>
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
  // Qt's file dialogs are the desktop's own where its platform theme offers them; the places
  // asked for join the dialog's list of places where it has one (Qt's own dialog).
  platform::SetFileDialogPresenter([](const platform::TFileQuestion& question) {
    QFileDialog dialog(QApplication::activeWindow(), question.Title, question.Path);
    dialog.setNameFilters(question.Filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    if (question.Kind == platform::TFileDialog::Open) {
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      dialog.setDefaultSuffix(question.DefaultSuffix);
    }
    QList<QUrl> places = dialog.sidebarUrls();
    for (const QString& place : question.Places) {
      const QUrl url = QUrl::fromLocalFile(place);
      if (!places.contains(url)) places << url;
    }
    dialog.setSidebarUrls(places);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
  });
  platform::SetUnsavedPresenter([](const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), Translated(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
      case QMessageBox::Save:
        return platform::TUnsavedAnswer::Save;
      case QMessageBox::Discard:
        return platform::TUnsavedAnswer::Discard;
      default:
        return platform::TUnsavedAnswer::Cancel;
    }
  });
  platform::SetOverwritePresenter([](const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), Translated(text),
                    QMessageBox::Cancel, QApplication::activeWindow());
    QPushButton* overwrite =
        box.addButton(QCoreApplication::translate("widgets::TApplication", "&Overwrite"),
                      QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == overwrite ? platform::TOverwriteAnswer::Overwrite
                                            : platform::TOverwriteAnswer::Cancel;
  });
}

TApplication::~TApplication() {
  platform::SetBoxPresenter(nullptr);
  platform::SetFileDialogPresenter(nullptr);
  platform::SetUnsavedPresenter(nullptr);
  platform::SetOverwritePresenter(nullptr);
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
