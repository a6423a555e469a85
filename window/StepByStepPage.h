#pragma once
// TStepByStepPage: the page "  Step by Step" of the main window. It explains the puzzle in use as
// a person solves it, one step at a time: the steps shown so far, the puzzle's level, and the
// dice with what is known of them, each letter with the dice still open to it.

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

  // The controls, each carrying its name as its objectName.
  QLabel* LevelLabel = nullptr;
  QListWidget* ExplanationList = nullptr;
  QPushButton* NextHintBtn = nullptr;
  QPushButton* ShowAllBtn = nullptr;
  QPushButton* StartOverBtn = nullptr;
  std::array<TDieNet*, solver::DieCount> Nets{};
  // Rows the dice, columns the puzzle's letters: which dice are still open to each letter.
  QTableWidget* OpenDiceTable = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void WireHandlers();
  // The explanation of the puzzle, worked out when first needed.
  const solver::TExplanation& Explanation();
  // Shows `shown` steps (the outcome too once every step is shown).
  void Show(std::size_t shown);

  solver::TPuzzle puzzle_;
  std::optional<solver::TExplanation> explanation_;
  QStringList lines_;  // every step's line, then the outcome's
  std::size_t shown_ = 0;
};

}  // namespace window
