/*
 * Keeps the positions in one list with an index to the current one: undo and redo only move the
 * index, while Apply first cuts the list after it.
 */
#include "solver/PositionHistory.h"

namespace solver {

bool TPositionHistory::Apply(const TPosition& next) {
  if (next == Current()) return false;
  positions_.resize(at_ + 1);
  positions_.push_back(next);
  ++at_;
  return true;
}

bool TPositionHistory::Undo() {
  if (!CanUndo()) return false;
  --at_;
  return true;
}

bool TPositionHistory::Redo() {
  if (!CanRedo()) return false;
  ++at_;
  return true;
}

}  // namespace solver
