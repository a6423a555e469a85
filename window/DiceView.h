#pragma once
// A picture of four dice: each die drawn as the net of a cube with its six letters on the faces,
// and beside the nets a table that gives, for every word, the letter each die shows for it (none
// where a word of fewer than four letters leaves the die out). The letters of the dice that stand
// in no word went onto the faces the words left: a last row headed "by elimination" shows them
// on their dice.
//
// The view draws with the widget's font and palette, so it follows the desktop's font, a light
// or dark colour scheme and the screen's scale. A screen reader finds each die as a child named
// "Die 1" to "Die 4" with its letters as description, the whole as the view's description
// ("Die 1: A H J T W Z; Die 2: ...", then, where some letter is free, "; by elimination: V on
// die 4"), and the table as a table.

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "solver/Letters.h"

class QTableWidget;

namespace window {

class TDieNet;

class TDiceView final : public QWidget {
  Q_OBJECT

 public:
  using TDice = std::array<std::string, solver::DieCount>;

  explicit TDiceView(QWidget* parent);

  // Shows `dice`, for which the caller passes each die's letters in alphabetical order, and for
  // each of `words` a table row with the letter of the word that each die shows (empty where the
  // die shows none); where some letter of the dice is in none of `words`, a last row headed
  // EliminationHeading() with those letters on their dice, alphabetically.
  void SetDice(const TDice& dice, const std::vector<std::string>& words);
  // The heading of the row of the letters in no word, in the user's language.
  static QString EliminationHeading();
  // Shows blank dice and an empty table.
  void Clear();

  // The dice shown, as SetDice took them; all empty after Clear().
  const TDice& Dice() const { return dice_; }
  QTableWidget* Table() const { return table_; }
  TDieNet* Net(int die) const { return nets_.at(static_cast<std::size_t>(die)); }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FitTable();

  TDice dice_;
  std::array<TDieNet*, solver::DieCount> nets_{};
  QTableWidget* table_ = nullptr;
};

}  // namespace window
