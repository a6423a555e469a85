#include "app/Program.h"

#include <exception>
#include <iostream>
#include <string>

#include "platform/Dialogs.h"
#include "window/U_Quillor2.h"

namespace Quillor2 {

int RunProgram(platform::TApplication& application, std::span<const TUnit> units) {
  TUnitRunner runner(units);
  try {
    runner.StartUp();
  } catch (const std::exception& error) {
    const std::string report = std::string("Quillor could not start: ") + error.what();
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
