#include "window/PuzzleMemo.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace window {
namespace {

// Qt wraps a line at word boundaries at a cost that grows with the square of its longest run
// without a blank: 256 KiB of such text takes seconds to lay out, 1 MiB over a minute, and
// the layout runs as the text goes in. The memo wraps anywhere instead while its text holds a
// run longer than this, which no word list has.
constexpr qsizetype LongestRunWrappedAtWords = 1000;

bool HasLongRun(const QString& text) {
  qsizetype run = 0;
  for (const QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    if (run > LongestRunWrappedAtWords) return true;
  }
  return false;
}

}  // namespace

TPuzzleMemo::TPuzzleMemo(QWidget* parent) : widgets::TMemo(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  SetWordWrap(true);
}

void TPuzzleMemo::AllowFor(const QString& text) {
  if (HasLongRun(text)) setWordWrapMode(QTextOption::WrapAnywhere);
}

void TPuzzleMemo::FitWrapping(const QString& whole) {
  const QTextOption::WrapMode mode =
      HasLongRun(whole) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (wordWrapMode() != mode) setWordWrapMode(mode);
}

QString TPuzzleMemo::DroppedFile(const QMimeData* source) {
  if (source == nullptr || !source->hasUrls()) return QString();
  for (const QUrl& url : source->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return QString();
}

// A dragged file is taken whole, wherever it is let go over the memo; a paste of a copied file
// stays a paste.
void TPuzzleMemo::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedFile(event->mimeData()).isEmpty()) return TMemo::dragEnterEvent(event);
  event->acceptProposedAction();
}

void TPuzzleMemo::dragMoveEvent(QDragMoveEvent* event) {
  if (DroppedFile(event->mimeData()).isEmpty()) return TMemo::dragMoveEvent(event);
  event->acceptProposedAction();
}

void TPuzzleMemo::dropEvent(QDropEvent* event) {
  const QString file = DroppedFile(event->mimeData());
  if (file.isEmpty()) return TMemo::dropEvent(event);
  event->acceptProposedAction();
  emit FileDropped(file);
}

// A paste or a drop is laid out as it goes in, so the wrapping is settled before.
void TPuzzleMemo::insertFromMimeData(const QMimeData* source) {
  if (source != nullptr && source->hasText()) AllowFor(source->text());
  TMemo::insertFromMimeData(source);
}

}  // namespace window
