/*
 * Stores the game as one byte a letter in each of two arrays, the die it stands on and the dice it
 * is marked off. Sets of letters are gathered from these arrays on request, so there is no second
 * record to keep in step.
 */
#include "solver/Position.h"

#include <bit>

namespace solver {

TLetterMask TPosition::OnDie(int die) const {
  TLetterMask letters = 0;
  for (int n = 0; n < LetterCount; ++n) {
    if (die_[static_cast<std::size_t>(n)] == die) letters |= TLetterMask{1} << n;
  }
  return letters;
}

TLetterMask TPosition::Placed() const {
  TLetterMask letters = 0;
  for (int n = 0; n < LetterCount; ++n) {
    if (die_[static_cast<std::size_t>(n)] != 0) letters |= TLetterMask{1} << n;
  }
  return letters;
}

TLetterMask TPosition::Marked() const {
  TLetterMask letters = 0;
  for (int n = 0; n < LetterCount; ++n) {
    if (marks_[static_cast<std::size_t>(n)] != 0) letters |= TLetterMask{1} << n;
  }
  return letters;
}

TPosition::TPlaceResult TPosition::Place(char letter, int die) {
  std::uint8_t& on = die_[Index(letter)];
  if (on == die) return TPlaceResult::Unchanged;
  // `letter` is not yet on `die` here, so six found means six others. Returning before the write
  // leaves a refused letter on its former die.
  if (std::popcount(OnDie(die)) >= FacesPerDie) return TPlaceResult::DieFull;
  on = static_cast<std::uint8_t>(die);
  return TPlaceResult::Placed;
}

bool TPosition::TakeOff(char letter) {
  std::uint8_t& on = die_[Index(letter)];
  if (on == 0) return false;
  on = 0;
  return true;
}

void TPosition::SetMark(char letter, int die, bool marked) {
  // Die 1 is bit 0 and die 4 is bit 3. `die` must be 1..4: a 0 would shift by a negative count.
  const auto bit = static_cast<std::uint8_t>(1U << (die - 1));
  std::uint8_t& marks = marks_[Index(letter)];
  marks = static_cast<std::uint8_t>(marked ? marks | bit : marks & ~bit);
}

}  // namespace solver
