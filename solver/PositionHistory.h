#pragma once
// The positions a game has passed through, for undo and redo.
//
// Invariant: Current() is the position after the last Apply, Undo or Redo; Undo steps back one
// Apply, Redo forward one Undo; an Apply after an Undo drops the positions Redo would have
// reached. An Apply that changes nothing records nothing.

#include <cstddef>
#include <vector>

#include "solver/Position.h"

namespace solver {

class TPositionHistory {
 public:
  explicit TPositionHistory(const TPosition& start = {}) : positions_{start} {}

  const TPosition& Current() const { return positions_[at_]; }
  // Makes `next` the current position; false when it equals the current one.
  bool Apply(const TPosition& next);
  bool CanUndo() const { return at_ > 0; }
  bool CanRedo() const { return at_ + 1 < positions_.size(); }
  // Each returns false, changing nothing, where there is nothing to undo or redo.
  bool Undo();
  bool Redo();

 private:
  std::vector<TPosition> positions_;
  std::size_t at_ = 0;
};

}  // namespace solver
