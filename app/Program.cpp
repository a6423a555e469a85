/*
 * Carries the program from unit start-up through the event loop to shutdown. The form lives in a
 * block of its own that ends before ShutDown, so the window is destroyed while its units are still
 * started.
 */
#include "app/Program.h"

#include <QCoreApplication>
#include <QTimer>
#include <iostream>

#include "platform/Dialogs.h"
#include "window/PuzzlePage.h"
#include "window/U_Quillor2.h"

namespace app {

int RunProgram(widgets::TApplication& application, std::span<const TUnit> units,
               const QString& puzzleFile) {
  TUnitRunner runner(units);
  // On failure the runner has already shut down the units it started, so the error path only
  // reports.
  const std::optional<std::string> failure = runner.TryStartUp();
  if (failure) {
    const std::string report =
        QCoreApplication::translate("Quillor2", "Quillor could not start: ").toStdString() +
        *failure;
    std::cerr << report << '\n';
    platform::ShowErrorBox(report);
    return 1;
  }
  {
    U_Quillor2::TForm1 form;
    U_Quillor2::Form1 = &form;
    const QString problem = puzzleFile.isEmpty() ? QString() : form.OpenAtStart(puzzleFile);
    if (!problem.isEmpty()) {
      std::cerr << problem.toLocal8Bit().toStdString() << std::endl;
      // The box comes once the event loop runs, over the window it concerns.
      QTimer::singleShot(0, &form, [problem] { platform::ShowWarning(problem.toStdString()); });
    }
    form.show();
    form.activateWindow();
    application.exec();
    // Cleared while the form still exists, so its destructor and the units' shutdown find no
    // window here.
    U_Quillor2::Form1 = nullptr;
  }
  runner.ShutDown();
  return 0;
}

}  // namespace app
