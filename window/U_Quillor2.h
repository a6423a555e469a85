#pragma once
// TForm1: the main window. It builds its control tree, wires its six handlers, asks the solver
// for each step's values and shows them as the lines of its list boxes.

#include <QMargins>
#include <QPushButton>
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "solver/CandidateSets.h"
#include "solver/Puzzle.h"
#include "solver/Relations.h"
#include "solver/Search.h"
#include "widgets/ComboBox.h"
#include "widgets/Form.h"
#include "widgets/Label.h"
#include "widgets/ListBox.h"
#include "widgets/Memo.h"
#include "widgets/PageControl.h"

namespace window {
class TPlayPage;
class TPuzzlePage;
class TStepByStepPage;
}  // namespace window

namespace U_Quillor2 {

using window::TPlayPage;
using window::TPuzzlePage;
using window::TStepByStepPage;

class TForm1 final : public widgets::TForm {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Handlers, each wired to its event.
  void FormShow();          // window shown: word list, letter lists, starting words
  void FormActivate();      // first activation: reflows the introduction
  void ComboBox1Change();   // a starting word picked: resets the page
  void ComboBtnClick();     // step 2: candidate face sets
  void PruneBtnClick();     // step 3: cleaning
  void FindDiceBtnClick();  // step 4: the search and the listing

  // Operations the handlers use.
  void BuildNotAllowedList();
  void BuildAllowedList();
  void MakeCombinations();
  void ShowElapsedTime(const std::string& message, platform::TDateTime startTime);

  // The puzzle the solver page works on: the built-in one until another is put in use.
  // UsePuzzle puts `puzzle` (a usable one, see CheckPuzzle) in use and leaves the solver page as
  // FormShow leaves it: lists rebuilt, no starting word chosen, the step buttons disabled, the
  // die lists, the listing and the timing memo empty, the count labels at their first captions.
  // A puzzle that CheckPuzzle would not accept throws std::invalid_argument and changes nothing.
  void UsePuzzle(const solver::TPuzzle& puzzle);
  const solver::TPuzzle& PuzzleInUse() const { return Puzzle; }

  // The program's start with a file: opens it on the page "  Your Puzzle" as "Open..." does and
  // brings that page to the front; a usable puzzle is put in use, a text that is not yet one
  // stays in the memo with its check. Returns an empty text, or why the file could not be read,
  // leaving everything as it was.
  QString OpenAtStart(const QString& path);

  // The controls, in creation order; each carries its name as its objectName. The window owns
  // them through Qt's parent tree.
  QLabel* StaticText1 = nullptr;
  widgets::TPageControl* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  widgets::TMemo* Memo2 = nullptr;
  QWidget* TabSheet2 = nullptr;
  widgets::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  widgets::TLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
  widgets::TLabel *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr;
  widgets::TLabel *Label16 = nullptr, *Label17 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
  widgets::TLabel *Label19 = nullptr, *Label20 = nullptr, *Label9 = nullptr, *Label21 = nullptr;
  widgets::TLabel *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr;
  widgets::TListBox *WordListBox = nullptr, *UnSharedListBox = nullptr, *SharedListBox = nullptr;
  widgets::TListBox *ListBox4 = nullptr, *ListBox5 = nullptr, *ListBox6 = nullptr;
  widgets::TListBox* ListBox7 = nullptr;
  QPushButton* FindDiceBtn = nullptr;
  widgets::TListBox* ListBox8 = nullptr;
  QPushButton* ComboBtn = nullptr;
  QPushButton* PruneBtn = nullptr;
  widgets::TComboBox* ComboBox1 = nullptr;
  widgets::TMemo* Memo1 = nullptr;
  TPuzzlePage* TabSheet3 = nullptr;      // page "  Your Puzzle"
  TStepByStepPage* TabSheet4 = nullptr;  // page "  Step by Step"
  TPlayPage* TabSheet5 = nullptr;        // page "  Play"

 protected:
  // Closing the window asks about unsaved changes on the page "  Your Puzzle" first.
  void closeEvent(QCloseEvent* event) override;
  // A file dropped anywhere on the window opens as "Open..." opens one.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void DoShow() override;
  void DoActivate() override;
  void DoFirstExpose() override;

 private:
  void CreateControls();
  // Places the window counting the frame `askedFrame` where given, else the frame Qt knows.
  void PlaceOnScreen(const std::optional<QMargins>& askedFrame);
  void WireHandlers();
  std::array<widgets::TListBox*, solver::DieCount> DieLists() const;
  std::array<widgets::TLabel*, solver::DieCount> OriginalCountLabels() const;
  std::array<widgets::TLabel*, solver::DieCount> CleanedCountLabels() const;

  platform::TDateTime StartTime = 0;
  bool frameAsked_ = false;  // the window manager said which frame it draws
  solver::TPuzzle Puzzle = solver::BuiltInPuzzle();
  solver::TRelations Relations;  // of Puzzle, made when the window shows
  // What the die lists show: each die's candidate sets, made for DiceWord. The list boxes show
  // these sets and nothing else; every step changes both together.
  solver::TDiceSets DieSets;
  std::string DiceWord;
};

// The program's one main window, created by the main block.
extern TForm1* Form1;

// The unit's start-up does nothing; the word table is a compile-time constant that needs no
// releasing at shutdown.
inline void Initialization() {}
inline void Finalization() {}

}  // namespace U_Quillor2
