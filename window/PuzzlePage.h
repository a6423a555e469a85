#pragma once
// TPuzzlePage: the page "  Your Puzzle" of the main window. The user writes or opens a word list,
// sees it checked as they type, saves it, counts its solutions, sees the dice of one solution
// drawn, makes a puzzle or makes the memo's unique from a word source, prints it or exports it
// as PDF, and asks for the list to be put in use on the solver page. The page knows nothing of the
// window: it tells what the user chose by its signals, and the window acts on them.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
  void MakePuzzleBtnClick();  // a puzzle made from the word source at the level, into the memo
  void MakeUniqueBtnClick();  // words of the source added to the memo's puzzle until it is unique
  void ExportPdfBtnClick();   // the memo's puzzle's sheet into a PDF file chosen in a dialog
  void PrintBtnClick();       // the sheet printed, through the desktop's print preview

  // Fills "Word source" with the word lists of `folder` (the system's dictionary folder unless
  // a test gives its own) and "Words in the box".
  void UseDictionaryFolder(const QString& folder);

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
  QComboBox* LevelBox = nullptr;       // Easy to Expert, in the order of solver::TLevel
  QComboBox* WordSourceBox = nullptr;  // a list's path as its data; empty for the memo's words
  QLineEdit* SeedEdit = nullptr;       // empty for a new random seed; the seed used after making
  QPushButton* MakePuzzleBtn = nullptr;
  QPushButton* MakeUniqueBtn = nullptr;
  QPushButton* ExportPdfBtn = nullptr;
  QPushButton* PrintBtn = nullptr;
  TDiceView* DiceView = nullptr;

 signals:
  // "Use These Words": `puzzle` (the memo's, usable) is to be put in use on the solver page,
  // and that page brought to the front.
  void UseRequested(const solver::TPuzzle& puzzle);
  // "Built-in Words": the built-in puzzle is to be put in use; the memo then shows it.
  void BuiltInRequested();

 private:
  // Asks where to save (the dialog titled `title`, suggesting `name` in the folder used last,
  // offering `filter`), then `write(path)`: its problem, if any, in a warning; the folder is
  // remembered when it worked.
  void SaveAs(const QString& title, const QString& name, const QString& filter,
              const std::function<QString(const QString& path)>& write);
  void CreateControls();
  void WireHandlers();
  // Replaces the memo's text as one step that Undo takes back.
  void ReplaceMemoText(const QString& text);
  // Brings the check, the buttons and the count in line with the memo's text.
  void RefreshCheck();
  void ForgetCount();
  // The words of the chosen source, upper case; none, after a warning, when its list cannot be
  // read.
  std::optional<std::vector<std::string>> SourceWords() const;

  solver::TPuzzleCheck check_;
  bool checkDue_ = true;  // the memo changed since check_ was made
  bool unique_ = false;   // check_'s puzzle has exactly one solution
  QTimer checkTimer_;     // runs the check once the changes of one event have all arrived
  QString folder_;        // where the last file was opened or saved
};

}  // namespace window
