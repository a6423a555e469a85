#include "app/Program.h"

#include <iostream>

#include "platform/Dialogs.h"
#include "window/U_Quillor2.h"

namespace Quillor2 {

int RunProgram(platform::TApplication& application, std::span<const TUnit> units) {
  TUnitRunner runner(units);
  const std::optional<std::string> failure = runner.TryStartUp();
  if (failure) {
    const std::string report = "Quillor could not start: " + *failure;
    std::cerr << report << '\n';
    platform::ShowErrorBox(report);
    return 1;
  }
  {
    U_Quillor2::TForm1 form;
    U_Quillor2::Form1 = &form;
    form.show();
    form.activateWindow();
    application.exec();
    U_Quillor2::Form1 = nullptr;
  }
  runner.ShutDown();
  return 0;
}

}  // namespace Quillor2
