#pragma once
// A level's name in the user's language.

#include <QString>

#include "solver/Levels.h"

namespace text {

// "Easy", "Medium", "Hard" or "Expert" as the user's language has it ("Leicht", ...).
QString LevelText(solver::TLevel level);

}  // namespace text
