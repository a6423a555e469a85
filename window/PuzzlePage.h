#pragma once
// TPuzzlePage: the page "  Your Puzzle" of the main window. The user writes or opens a word list,
// sees it checked as they type, saves it, counts its solutions, sees the dice of one solution
// drawn, and puts the list in use on the solver page.

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "solver/Puzzle.h"
#include "widgets/Memo.h"
#include "window/DiceView.h"

namespace U_Quillor2 {
class TForm1;
}

namespace window {

using U_Quillor2::TForm1;

// The memo of the words: scroll bars where the words need them, wrapped at the memo's width.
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

class TPuzzlePage final : public QWidget {
  Q_OBJECT

 public:
  // Makes the page, as the last page of `form`'s page control, laid out for `designSize`.
  static TPuzzlePage* AddTo(TForm1& form, const QSize& designSize);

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
  // The program's start with a file: opens it, and when that worked puts it in use and brings
  // this page to the front. Returns the problem as OpenPuzzleFile does.
  QString OpenAtStart(const QString& path);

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

 private:
  explicit TPuzzlePage(TForm1& form);
  void CreateControls();
  void WireHandlers();
  // Replaces the memo's text as one step that Undo takes back.
  void ReplaceMemoText(const QString& text);
  // Brings the check, the buttons and the count in line with the memo's text.
  void RefreshCheck();
  void ForgetCount();

  TForm1& form_;
  solver::TPuzzleCheck check_;
  bool checkDue_ = true;  // the memo changed since check_ was made
  QTimer checkTimer_;     // runs the check once the changes of one event have all arrived
  QString folder_;        // where the last file was opened or saved
};

}  // namespace window
