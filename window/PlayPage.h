#pragma once
// TPlayPage: the page "  Play" of the main window, where the player solves the puzzle in use:
// the words, each with the dice of its placed letters; the four dice to fill; the tray of the
// puzzle's letters; the grid of pencil marks; Check, Show Mistakes, Hint, Mark Partners, Undo,
// Redo and Restart; a clock and the best times.
//
// The page computes nothing itself: the position, its history, its conflicts, its check and
// its hint are values of solver/ (Position*.h), which the page draws and changes on input.
// Letters go on dice by dragging, by a click on the letter and one on the die, or by typing
// the letter and the die's number (0 or Delete takes it off) wherever the focus is on the page.
//
// The page builds its controls when it is first shown, so the window's start-up does not grow
// with it. Each puzzle's game is kept (TPlayProgress) when another puzzle is put in use, when
// the page is left, a moment after each change, and when the page is destroyed.

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>

#include "solver/Explanation.h"
#include "solver/PositionCheck.h"
#include "solver/PositionHistory.h"
#include "solver/Puzzle.h"
#include "window/PlayDie.h"
#include "window/PlayGrid.h"
#include "window/PlayProgress.h"
#include "window/PlayTray.h"

namespace window {

class TPlayPage final : public QWidget {
  Q_OBJECT

 public:
  // Makes the page inside `parent` for `inUse`, its games kept in `progressFolder`.
  TPlayPage(QWidget* parent, const solver::TPuzzle& inUse,
            const QString& progressFolder = TPlayProgress::DefaultFolder());
  ~TPlayPage() override;
  static QString Caption();

  // The puzzle in use changed: the game of the last one is kept, and `puzzle`'s is taken up
  // where it was left (or started).
  void SetPuzzle(const solver::TPuzzle& puzzle);
  const solver::TPuzzle& Puzzle() const { return puzzle_; }

  // Handlers, each wired to its button.
  void CheckBtnClick();
  void MistakesBtnClick();
  void HintBtnClick();
  void PartnersBtnClick();
  void UndoBtnClick();
  void RedoBtnClick();
  void RestartBtnClick();
  void ClockBtnClick();  // hides or shows the clock

  // What the input does: selects a letter (0: none), puts one on a die, takes one off, toggles
  // a mark.
  void Select(char letter);
  void Place(char letter, int die);
  void TakeOff(char letter);
  void ToggleMark(char letter, int die);

  bool Built() const { return built_; }
  const solver::TPosition& Position() const { return history_.Current(); }
  char Selected() const { return selected_; }
  long long Seconds() const;
  bool ClockRunning() const { return running_.isValid(); }
  int Hints() const { return hints_; }
  bool Solved() const { return solved_; }

  // The controls, each carrying its name as its objectName; null until the page is built.
  QLabel* SolutionsLabel = nullptr;
  QLabel* ClockLabel = nullptr;
  QPushButton* ClockBtn = nullptr;
  QListWidget* WordList = nullptr;
  QLabel* ConflictLabel = nullptr;
  std::array<TPlayDie*, solver::DieCount> Dice{};
  TPlayTray* Tray = nullptr;
  TPlayGrid* Grid = nullptr;
  QLabel* MessageLabel = nullptr;
  QLabel* BestLabel = nullptr;
  QPushButton* CheckBtn = nullptr;
  QPushButton* MistakesBtn = nullptr;
  QPushButton* HintBtn = nullptr;
  QPushButton* PartnersBtn = nullptr;
  QPushButton* UndoBtn = nullptr;
  QPushButton* RedoBtn = nullptr;
  QPushButton* RestartBtn = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void WireHandlers();
  // Takes up the game of puzzle_ from its file, or a new one.
  void LoadGame();
  void SaveGame();
  // Letters and digits typed: true when the key placed, selected or took off a letter.
  bool TypeKey(QKeyEvent* event);
  // Makes `next` the position, shows it, says `said` and what now conflicts.
  void Apply(const solver::TPosition& next, const QString& said);
  void Refresh();
  void Say(const QString& text);
  // Runs the clock exactly while the page is in front, its window not minimised, the game not
  // solved.
  void UpdateClock();
  void ShowClock();
  void FinishIfSolved();
  const solver::TExplanation& Explanation();
  QString BestTimeText();

  solver::TPuzzle puzzle_;
  TPlayProgress progress_;
  bool built_ = false;
  bool loaded_ = false;  // history_ and the clock hold puzzle_'s game
  solver::TPositionHistory history_;
  std::optional<solver::TExplanation> explanation_;
  // What Show Mistakes marked, until the next change.
  std::optional<solver::TPositionCheck> mistakes_;
  char selected_ = 0;
  long long seconds_ = 0;  // on the clock before running_ started
  QElapsedTimer running_;
  QTimer* tick_ = nullptr;
  QTimer* saveSoon_ = nullptr;
  int hints_ = 0;
  int hintStep_ = 0;  // the step the last hint pointed at, 0 for none
  bool solved_ = false;
  bool clockHidden_ = false;
  QWidget* content_ = nullptr;
};

}  // namespace window
