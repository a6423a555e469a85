#pragma once
// TPlayProgress: the games of the page "  Play" kept between runs, one file a puzzle in a
// folder of the user's data (QStandardPaths::AppDataLocation), named by a hash of the puzzle's
// words and letters. A file holds the puzzle's words and letters too, so a file of another
// puzzle under the same name is told apart; a file that is damaged or of another puzzle is
// ignored with a note on standard error.

#include <QString>
#include <optional>

#include "solver/Position.h"
#include "solver/Puzzle.h"

namespace window {

// One game as kept.
struct TPlaySaved {
  solver::TPosition Position{};
  long long Seconds = 0;  // on the clock
  int Hints = 0;          // hints given
  bool Solved = false;
  bool operator==(const TPlaySaved&) const = default;
};

class TPlayProgress {
 public:
  // Keeps the games in `folder`, made when first written.
  explicit TPlayProgress(QString folder = DefaultFolder());
  // The folder "progress" in the user's data folder.
  static QString DefaultFolder();

  // The file that keeps `puzzle`'s game; the same for the same words (in any order) and letters.
  QString FileOf(const solver::TPuzzle& puzzle) const;
  // The game kept for `puzzle`, none where there is no file or it is ignored.
  std::optional<TPlaySaved> Load(const solver::TPuzzle& puzzle) const;
  // Keeps `saved` (replacing the file whole, never leaving half of one); an empty game with
  // nothing on the clock removes the file. False, with a note on standard error, where the file
  // cannot be written.
  bool Save(const solver::TPuzzle& puzzle, const TPlaySaved& saved) const;

 private:
  QString folder_;
};

}  // namespace window
