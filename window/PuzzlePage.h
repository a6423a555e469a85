#pragma once
// TPuzzlePage: the page "  Your Puzzle" of the main window. The user writes or opens a word list,
// sees it checked, counted and the dice of one solution drawn as they type, saves it (a draft
// too), makes a puzzle or makes the memo's unique from a word source, prints it or exports it as
// PDF, and asks for the list to be put in use on the solver page. Unsaved changes in the memo
// are asked about before anything replaces them. The page knows nothing of the window: it tells
// what the user chose by its signals, and the window acts on them.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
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
  void SavePuzzleBtnClick();  // the memo's text as it stands into a file chosen likewise
  void CountBtnClick();       // the memo's solutions counted again, the dice of one drawn
  void MakePuzzleBtnClick();  // a puzzle made from the word source at the level, into the memo
  void MakeUniqueBtnClick();  // words of the source added to the memo's puzzle until it is unique
  // Puzzles made from the source at the level, from the seed on, as a booklet in a PDF file: how
  // many and whether with their dice to cut out asked in a box, then the file; made and drawn
  // off the window's thread with Stop, the file written only once the booklet is whole.
  void MakeBookletBtnClick();
  void ExportPdfBtnClick();  // the memo's puzzle's sheet into a PDF file chosen in a dialog
  void PrintBtnClick();      // the sheet printed, through the desktop's print preview

  // Fills "Word source" with the word lists of `folder` (the system's dictionary folder unless
  // a test gives its own), each under its name in the user's language, and "Words in the box";
  // the box is as wide as its longest name.
  void UseDictionaryFolder(const QString& folder);

  // Reads the file at `path` into the memo, as "Open..." does once the user has chosen it: any
  // text the file holds, a puzzle or not yet one (the check line says what is wrong), counts as
  // saved. Returns an empty text, or why the file could not be read (missing, no regular file,
  // too large, not UTF-8), leaving the memo as it was.
  QString OpenPuzzleFile(const QString& path);
  // A file dropped on the window: asked about unsaved changes first, then opened; a problem in a
  // warning. Returns whether the file is in the memo now.
  bool OpenDroppedFile(const QString& path);
  // Before the memo's text would be lost (the window closing, a file opened, the built-in words,
  // a made puzzle): unsaved changes are asked about, to be saved, discarded or kept. Returns
  // whether the text may go: there were no unsaved changes, they were saved, or discarded.
  bool MayReplaceMemo();
  // Whether the memo holds changes that are not saved in a file.
  bool HasUnsavedChanges() const;
  // The folder of the example puzzles installed with the program, or of the source tree when it
  // runs from its build; empty when there is none.
  static QString ExamplesFolder();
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
  // Only the words the chosen list's common list also has: on by default, off and greyed when
  // the source has no common list installed (its tooltip names the package) or is the memo.
  QCheckBox* CommonWordsBox = nullptr;
  QComboBox* FreeLettersBox = nullptr;  // how many letters the words leave: none, one or two
  QLineEdit* SeedEdit = nullptr;        // empty for a new random seed; the seed used after making
  QPushButton* MakePuzzleBtn = nullptr;
  QPushButton* MakeUniqueBtn = nullptr;
  QPushButton* MakeBookletBtn = nullptr;
  QPushButton* ExportPdfBtn = nullptr;
  QPushButton* PrintBtn = nullptr;
  TDiceView* DiceView = nullptr;

 signals:
  // "Use These Words": `puzzle` (the memo's, usable) is to be put in use on the solver page,
  // and that page brought to the front.
  void UseRequested(const solver::TPuzzle& puzzle);
  // "Built-in Words": the built-in puzzle is to be put in use; the memo then shows it.
  void BuiltInRequested();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Asks where to save (the dialog titled `title`, suggesting `name` in the folder used last,
  // offering `filter`), then, unless `mayWrite(path)` says no, `write(path)`: its problem, if
  // any, in a warning; the folder is remembered when it worked.
  // Returns the path saved to, or an empty text.
  QString SaveAs(const QString& title, const QString& name, const QString& filter,
                 const QString& suffix, const std::function<QString(const QString& path)>& write,
                 const std::function<bool(const QString& path)>& mayWrite = {});
  void CreateControls();
  void WireHandlers();
  // Replaces the memo's text as one step that Undo takes back.
  void ReplaceMemoText(const QString& text);
  // The memo's text now counts as saved, as after `path` was opened or saved (none for the
  // built-in words).
  void MarkSaved(const QString& path);
  // Whether the memo may be saved to `path`: yes unless it is the file last opened or saved and
  // that changed on disk since, when the user is asked.
  bool MayOverwrite(const QString& path);
  // The SHA-256 of the file at `path` as it is on disk; empty when it cannot be read.
  static QByteArray DiskHash(const QString& path);
  // Asks where and saves the memo's text; returns whether it was saved.
  bool SaveMemo();
  // Brings the check, the buttons, the count and the dice in line with the memo's text.
  void RefreshCheck();
  // The count and the dice of check_'s puzzle, shown; counted again only when its words changed.
  void ShowCount();
  // Draws shownDice_ in the dice view, or clears it; when the page is hidden, once it is shown.
  void DrawDice();
  // Remembers `folder` as the one the file dialogs start in, in this run and the next.
  void RememberFolder(const QString& folder);
  // The words of the chosen source, upper case, only its common ones when "Common words only"
  // is on; none, after a warning, when a list cannot be read.
  std::optional<std::vector<std::string>> SourceWords() const;
  // "Common words only" in line with the chosen source.
  void ShowCommonWords();
  // The seed in "Seed", or a new random one when it is empty; none, after a warning, when it is
  // out of range.
  std::optional<std::uint32_t> ChosenSeed() const;
  // The name the chosen source has in a made puzzle's comment line.
  std::string SourceName() const;

  solver::TPuzzleCheck check_;
  bool checkDue_ = true;  // the memo changed since check_ was made
  bool unique_ = false;   // check_'s puzzle has exactly one solution
  std::optional<std::vector<std::string>> countedWords_;  // the words the count shown is of
  std::optional<std::array<std::string, solver::DieCount>> shownDice_;  // the dice to draw
  bool diceDue_ = false;  // shownDice_ is not drawn yet: the page was hidden
  QTimer checkTimer_;     // runs the check once the changes of one event have all arrived
  QString folder_;        // where the last file was opened or saved
  QString fileName_;      // the file last opened or saved, suggested when saving
  QString diskPath_;      // that file's absolute path, and the hash of its bytes then
  QByteArray diskHash_;
  bool commonWanted_ = true;  // "Common words only" as the user left it, where it can be chosen
  int bookletPuzzles_ = 10;   // the booklet's box as the user left it
  bool bookletNets_ = false;
};

}  // namespace window
