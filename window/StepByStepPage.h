#pragma once
// TStepByStepPage: the page "  Step by Step" of the main window. It explains the puzzle in use as
// a person solves it, one step at a time: the steps shown so far, the puzzle's level, and what is
// known after the last step shown: the dice with the letters placed on them, each word with the
// die of each of its letters, and each letter with the dice still open to it. What the last step
// changed is marked in the dice, the words and the table, and told to a screen reader as the
// table's and the dice's descriptions.
//
// The steps and their buttons are made with the page; the dice, the words and the table (the
// costlier part) when the page is first shown, so the window's start-up does not pay for them.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <optional>

#include "solver/Explanation.h"
#include "solver/Puzzle.h"
#include "window/DieNet.h"

class QVBoxLayout;

namespace window {

class TStepByStepPage final : public QWidget {
  Q_OBJECT

 public:
  // Makes the page inside `parent`, explaining `inUse`.
  TStepByStepPage(QWidget* parent, const solver::TPuzzle& inUse);
  static QString Caption();

  // The puzzle in use changed: the explanation starts over on `puzzle`.
  void SetPuzzle(const solver::TPuzzle& puzzle);

  // Handlers, each wired to its button.
  void NextHintBtnClick();   // one more step
  void ShowAllBtnClick();    // every step and the outcome
  void StartOverBtnClick();  // no step shown

  // The lines shown: the steps so far, and the outcome once every step is shown.
  QStringList ShownLines() const;

  // The controls, each carrying its name as its objectName, in tab order.
  QLabel* LevelLabel = nullptr;
  QListWidget* ExplanationList = nullptr;
  QPushButton* NextHintBtn = nullptr;
  QPushButton* ShowAllBtn = nullptr;
  QPushButton* StartOverBtn = nullptr;
  // Made when the page is first shown (null before): the dice, alphabetical, marks the letters
  // the last step placed.
  std::array<TDieNet*, solver::DieCount> Nets{};
  // One line a word, in the puzzle's order: the word and the die of each letter, "?" where it is
  // not known yet ("BITE  ? 2 ? 4"); read as "BITE: B die unknown, I on die 2, ...".
  QListWidget* WordList = nullptr;
  // Rows the dice, columns the puzzle's 24 letters (always 24, so the table never changes
  // shape): which dice are still open to each letter. Letters in no word have italic headings.
  QTableWidget* OpenDiceTable = nullptr;
  // What the table's marks mean.
  QLabel* LegendLabel = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void CreateDicePanel();
  void WireHandlers();
  // The explanation of the puzzle, worked out when first needed.
  const solver::TExplanation& Explanation();
  // Shows `shown` steps (the outcome too once every step is shown).
  void Show(std::size_t shown);
  // The dice, the words, the table and the legend as the steps shown leave them.
  void ShowKnown();
  void ShowLegend();

  solver::TPuzzle puzzle_;
  std::optional<solver::TExplanation> explanation_;
  QStringList lines_;  // every step's line, then the outcome's
  std::size_t shown_ = 0;
  QVBoxLayout* layout_ = nullptr;
};

}  // namespace window
