#pragma once
// TPuzzleMemo: the memo of the puzzle's words on the page "  Your Puzzle": scroll bars where the
// words need them, wrapped at the memo's width.

#include <QString>

#include "widgets/Memo.h"

namespace window {

class TPuzzleMemo final : public widgets::TMemo {
  Q_OBJECT

 public:
  explicit TPuzzleMemo(QWidget* parent);
  // Before `text` goes in: wraps anywhere if it holds a long run without a blank.
  void AllowFor(const QString& text);
  // From the whole text: wraps at word boundaries unless it holds such a run.
  void FitWrapping(const QString& whole);

 protected:
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace window
