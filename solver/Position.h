#pragma once
// A game being played: the dice the player has put letters on, and the player's pencil marks.
//
// Each letter A to Z is on no die or on one die 1..4; each letter carries a mark "not on this
// die" for any of the four dice. A die holds at most six letters: a seventh is refused, so every
// position holds at most six letters a die. Which die is which is the player's naming; nothing
// here compares a position with a solution (PositionCheck.h does).

#include <array>
#include <cstdint>

#include "solver/Letters.h"

namespace solver {

class TPosition {
 public:
  enum class TPlaceResult {
    Placed,     // the letter now stands on the die (moved there from another die, if on one)
    Unchanged,  // it stood there already
    DieFull,    // the die holds six other letters: nothing changed
  };

  // The die of `letter` (1..4), 0 when it is on none. `letter` is 'A'..'Z' in every call.
  int DieOf(char letter) const { return die_[Index(letter)]; }
  // The dice `letter` is marked "not on", bit d - 1 for die d.
  unsigned MarksOf(char letter) const { return marks_[Index(letter)]; }
  bool IsMarked(char letter, int die) const { return (MarksOf(letter) >> (die - 1) & 1U) != 0; }
  // The letters on `die` (1..4), and on any die.
  TLetterMask OnDie(int die) const;
  TLetterMask Placed() const;
  // The letters that carry at least one mark.
  TLetterMask Marked() const;
  bool Empty() const { return Placed() == 0 && Marked() == 0; }

  TPlaceResult Place(char letter, int die);
  // Takes `letter` off its die; false when it stood on none.
  bool TakeOff(char letter);
  // Sets or clears the mark of `letter` on `die`; marks and placements are independent, so a
  // letter may stand on a die it is marked "not on" (a conflict, ConflictsOf).
  void SetMark(char letter, int die, bool marked);
  void ToggleMark(char letter, int die) { SetMark(letter, die, !IsMarked(letter, die)); }

  bool operator==(const TPosition&) const = default;

 private:
  static std::size_t Index(char letter) { return static_cast<std::size_t>(LetterIndex(letter)); }

  std::array<std::uint8_t, LetterCount> die_{};
  std::array<std::uint8_t, LetterCount> marks_{};
};

}  // namespace solver
