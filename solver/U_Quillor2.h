#pragma once
// TForm1: the main window. It builds its control tree, wires its six handlers and runs the
// solving steps of SolverSteps.h on the item lists of its list boxes.

#include <QPushButton>
#include <array>
#include <string>

#include "platform/Clock.h"
#include "platform/Controls.h"
#include "solver/SolverSteps.h"

namespace U_Quillor2 {

class TForm1 final : public platform::TForm {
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
  static TLetterMask LetterMask(std::string_view text) { return U_Quillor2::LetterMask(text); }

  // The controls, in creation order; each carries its name as its objectName.
  QLabel* StaticText1;
  platform::TPageControl* PageControl1;
  QWidget* TabSheet1;
  platform::TMemo* Memo2;
  QWidget* TabSheet2;
  platform::TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
  platform::TLabel *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label10;
  platform::TLabel *Label11, *Label19, *Label20, *Label9, *Label21, *Label22, *Label23, *Label24;
  platform::TListBox *WordListBox, *UnSharedListBox, *SharedListBox;
  platform::TListBox *ListBox4, *ListBox5, *ListBox6, *ListBox7;
  QPushButton* FindDiceBtn;
  platform::TListBox* ListBox8;
  QPushButton* ComboBtn;
  QPushButton* PruneBtn;
  platform::TComboBox* ComboBox1;
  platform::TMemo* Memo1;

 protected:
  void DoShow() override;
  void DoActivate() override;

 private:
  void CreateControls();
  void WireHandlers();
  std::array<platform::TListBox*, DieCount> DieLists() const;
  std::array<platform::TLabel*, DieCount> OriginalCountLabels() const;
  std::array<platform::TLabel*, DieCount> CleanedCountLabels() const;

  TNotAllowed NotAllowed;
  platform::TDateTime StartTime = 0;
};

// The program's one main window, created by the main block.
extern TForm1* Form1;

// The unit's start-up does nothing; the word table is a compile-time constant that needs no
// releasing at shutdown.
inline void Initialization() {}
inline void Finalization() {}

}  // namespace U_Quillor2
