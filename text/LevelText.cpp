/*
 * Uses the level as an index into solver::LevelNames and translates the name found there.
 */
#include "text/LevelText.h"

#include <QCoreApplication>

namespace text {

QString LevelText(solver::TLevel level) {
  return QCoreApplication::translate(solver::LevelNamesContext,
                                     solver::LevelNames[static_cast<std::size_t>(level)]);
}

}  // namespace text
