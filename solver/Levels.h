#pragma once
// The levels of a puzzle and their names: the one table of them, in the order of TLevel. The
// names are English as a puzzle file's comment and the command line spell them, marked for
// translation; text/LevelText.h gives them in the user's language.

#include <QtGlobal>  // QT_TRANSLATE_NOOP
#include <array>
#include <cstddef>
#include <string_view>

namespace solver {

// The levels of the rules, in the order the explanation tries them: each step uses the lowest
// level that makes progress; a puzzle's level is the highest level its explanation uses.
enum class TLevel { Easy, Medium, Hard, Expert };

inline constexpr std::array<TLevel, 4> Levels = {TLevel::Easy, TLevel::Medium, TLevel::Hard,
                                                 TLevel::Expert};

// The translation context of the names.
inline constexpr const char* LevelNamesContext = "solver::Levels";
inline constexpr std::array<const char*, Levels.size()> LevelNames = {
    QT_TRANSLATE_NOOP("solver::Levels", "Easy"), QT_TRANSLATE_NOOP("solver::Levels", "Medium"),
    QT_TRANSLATE_NOOP("solver::Levels", "Hard"), QT_TRANSLATE_NOOP("solver::Levels", "Expert")};

// "Easy", "Medium", "Hard" or "Expert", as a puzzle file's comment names it.
constexpr std::string_view LevelName(TLevel level) {
  return LevelNames[static_cast<std::size_t>(level)];
}

}  // namespace solver
