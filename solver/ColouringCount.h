#pragma once
// The number of solutions of any usable puzzle, counted as colourings of the graph of its words.
//
// The letters that share a word are joined; a solution is a partition of the 24 letters into four
// six-letter dice with no two joined letters on one die: a proper colouring with four colours of
// six letters each, up to the colours' order. Every die holds six letters, so no two colours of a
// colouring hold the same letters, and each solution is counted once for each of the 4! orders of
// its dice.
//
// The letters joined to none (in no word of two letters or more) are free: they fill whatever
// faces the others leave, counted by a multinomial coefficient, and are never walked. The joined
// letters are taken one at a time in a fixed order; after each, what the rest can still do depends
// only on the four dice as sets of (letters on the die so far, letters not taken yet that are
// joined to one of them). That is the walk's state, kept as the four dice sorted, so that states
// differing only in the dice's order are one; a die of six letters is full and keeps no
// neighbours. Connected parts need no separate treatment: between two parts every die's
// neighbours are empty, and the states are the dice's sizes alone.
//
// Cost: the states at a step are bounded by the ways of colouring the letters taken that still
// have neighbours not taken (at most 4^w / 4! for w such letters), times the dice's sizes; the
// order is chosen by walking each candidate order without the sizes (a far smaller walk), stopped
// as soon as it costs more than the best so far; the orders tried are the few of the lowest
// estimates. Puzzles
// of four-letter words only that use all 24 letters have a faster count of their own
// (SolutionCount.cpp).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/Letters.h"

namespace solver {

class TColouringCount {
 public:
  // `words`: each word's letters as a mask (one to four letters; one-letter words join nothing);
  // `letters`: the 24 letters of the dice, holding every letter of the words.
  TColouringCount(const std::vector<TLetterMask>& words, TLetterMask letters);
  ~TColouringCount();
  TColouringCount(const TColouringCount&) = delete;
  TColouringCount& operator=(const TColouringCount&) = delete;

  // The number of solutions, dice unordered. At most C(24, 6, 6, 6, 6) / 4! < 2^37.
  std::uint64_t Solutions();

 private:
  // One die of a state: its letter count in the bits from SizeShift up, below them the letters not
  // taken yet that are joined to one of its letters.
  using TDie = std::uint32_t;
  using TState = std::array<TDie, DieCount>;

  class TStates;  // one step's states and their counts

  // An order of the joined letters and its estimated cost: the sum over its steps of 4^w, for w
  // taken letters with a neighbour not taken.
  struct TOrder {
    std::vector<int> Letters;
    double Estimate = 0;
  };
  // The order that leaves the fewest taken letters with neighbours not taken, greedily from
  // `start`: each next letter is the one after which the fewest do, ties to the one joined to most
  // taken letters, then to the lowest.
  TOrder GreedyOrder(int start) const;
  // Walks `order` and returns the number of steps from a state to the next it took, or `limit`
  // when it would take more. With `sized`, the dice count their letters and fill up, and the
  // ordered count of colourings (free letters included) is left in ordered_; without, only the
  // neighbours are kept: the cost estimate for choosing the order.
  std::uint64_t Walk(const std::vector<int>& order, bool sized, std::uint64_t limit);

  std::array<TLetterMask, LetterCount> neighbours_{};
  TLetterMask joined_ = 0;  // the letters with a neighbour
  int free_ = 0;            // the letters of the dice with none
  std::uint64_t ordered_ = 0;
  // The states of the step walked and of the next; kept from walk to walk for their room.
  std::unique_ptr<TStates> now_, next_;
};

}  // namespace solver
