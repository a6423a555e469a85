#pragma once
// TPuzzleMemo: the memo of the puzzle's words on the page "  Your Puzzle": scroll bars where the
// words need them, wrapped at the memo's width. A file dropped on it is not inserted as text: it
// is handed on to be opened.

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

  // The first local file that `source` carries, or an empty text.
  static QString DroppedFile(const QMimeData* source);

 signals:
  // A local file was dropped on the memo, to be opened as "Open..." opens one.
  void FileDropped(const QString& path);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace window
