#include "app/Program.h"

#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "platform/Dialogs.h"
#include "window/U_Quillor2.h"

namespace Quillor2 {
namespace {

// Starts the units; on failure the runner has already shut the started ones down in reverse,
// and the error's message comes back, whatever was thrown.
std::optional<std::string> StartUp(TUnitRunner& runner) {
  try {
    runner.StartUp();
    return std::nullopt;
  } catch (const std::exception& error) {
    return std::string(error.what());
  } catch (...) {
    return std::string("an unknown error occurred");
  }
}

}  // namespace

int RunProgram(platform::TApplication& application, std::span<const TUnit> units) {
  TUnitRunner runner(units);
  if (const std::optional<std::string> failure = StartUp(runner)) {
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
