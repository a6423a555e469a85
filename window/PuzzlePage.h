#pragma once
// TPuzzlePage: the page "  Your Puzzle" of the main window. The user writes or opens a word list,
// sees it checked as they type, saves it, counts its solutions, sees the dice of one solution
// drawn, and asks for the list to be put in use on the solver page. The page knows nothing of the
// window: it tells what the user chose by its signals, and the window acts on them.

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "solver/Puzzle.h"
#include "window/DiceView.h"
#include "window/PuzzleMemo.h"

namespace window {

class TPuzzlePage final : public QWidget {
  Q_OBJECT

 public:
  // Makes the page inside `parent` (the window, so it measures with the window's font), its memo
  // holding `inUse`, the puzzle in use.
  TPuzzlePage(QWidget* parent, const solver::TPuzzle& inUse);
  // The page's caption on its selector.
  static QString Caption();

  // Handlers, each wired to its control.
  void PuzzleMemoChange();    // the memo's text changed: the check follows
  void UsePuzzleBtnClick();   // the memo's puzzle in use, the solver page in front
  void BuiltInBtnClick();     // the built-in puzzle in use and in the memo
  void OpenPuzzleBtnClick();  // a file chosen in the desktop's dialog into the memo
  void SavePuzzleBtnClick();  // the memo's words, one a line, into a file chosen likewise
  void CountBtnClick();       // the memo's solutions counted, the dice of one drawn

  // Reads the puzzle file at `path` into the memo, as "Open..." does. Returns an empty text, or
  // the problem (the file could not be read, or holds no usable puzzle), leaving the memo as
  // it was.
  QString OpenPuzzleFile(const QString& path);
  // The check of the memo's text as it stands now.
  const solver::TPuzzleCheck& MemoCheck();

  // The controls, each carrying its name as its objectName.
  TPuzzleMemo* PuzzleMemo = nullptr;
  QLabel* PuzzleCheckLabel = nullptr;
  QPushButton* UsePuzzleBtn = nullptr;
  QPushButton* BuiltInBtn = nullptr;
  QPushButton* OpenPuzzleBtn = nullptr;
  QPushButton* SavePuzzleBtn = nullptr;
  QPushButton* CountBtn = nullptr;
  QLabel* CountLabel = nullptr;
  TDiceView* DiceView = nullptr;

 signals:
  // "Use These Words": `puzzle` (the memo's, usable) is to be put in use on the solver page,
  // and that page brought to the front.
  void UseRequested(const solver::TPuzzle& puzzle);
  // "Built-in Words": the built-in puzzle is to be put in use; the memo then shows it.
  void BuiltInRequested();

 private:
  void CreateControls();
  void WireHandlers();
  // Replaces the memo's text as one step that Undo takes back.
  void ReplaceMemoText(const QString& text);
  // Brings the check, the buttons and the count in line with the memo's text.
  void RefreshCheck();
  void ForgetCount();

  solver::TPuzzleCheck check_;
  bool checkDue_ = true;  // the memo changed since check_ was made
  QTimer checkTimer_;     // runs the check once the changes of one event have all arrived
  QString folder_;        // where the last file was opened or saved
};

}  // namespace window
