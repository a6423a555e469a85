#pragma once
// The main block: unit start-up, the main window and the event loop, shutdown.

#include <optional>
#include <span>
#include <string>

#include "app/UnitTable.h"
#include "widgets/Application.h"

namespace Quillor2 {

// Starts the units in order, creates Form1 hidden, shows it with the introduction in front,
// runs the event loop until the window is closed, destroys the window and shuts the units down
// in reverse. Returns 0. When a start-up section fails, the units started so far shut down,
// the error goes to the error box and standard error, no window is created, and it returns 1.
int RunProgram(platform::TApplication& application, std::span<const TUnit> units);

// The same from units that `runner` has already tried to start, with `failure` the outcome of
// that start-up (TUnitRunner::TryStartUp).
int RunProgram(platform::TApplication& application, TUnitRunner& runner,
               const std::optional<std::string>& failure);

}  // namespace Quillor2
