#pragma once
// The main block: unit start-up, the main window and the event loop, shutdown.

#include <QString>
#include <span>

#include "app/UnitTable.h"
#include "widgets/Application.h"

namespace app {

// Starts the units in order, creates Form1 hidden, shows it with the introduction in front,
// runs the event loop until the window is closed, destroys the window and shuts the units down
// in reverse. Returns 0. When a start-up section fails, the units started so far shut down,
// the error goes to the error box and standard error, no window is created, and it returns 1.
//
// With a `puzzleFile`, the window opens it as "Open..." does, puts it in use and shows the page
// "  Your Puzzle" in front. A file that cannot be used is reported in one line on standard error
// and in a warning box over the shown window; the program goes on with the built-in puzzle.
int RunProgram(widgets::TApplication& application, std::span<const TUnit> units,
               const QString& puzzleFile = QString());

}  // namespace app
