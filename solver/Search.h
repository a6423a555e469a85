#pragma once
// The final search: one candidate set per die, the four together holding every letter once.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "solver/CandidateSets.h"
#include "solver/Letters.h"

namespace solver {

// The chosen set of each die, die 1 first, and its number (from 1) in its die's list.
struct TChoice {
  std::array<TLetterMask, DieCount> Sets{};
  std::array<int, DieCount> Numbers{};
  bool operator==(const TChoice&) const = default;
};

using TDiceSets = std::array<TCandidateSets, DieCount>;

// True when every word of `words` has one to four letters and its letters are found exactly as
// many times among the four sets as it has letters (letter-on-die occurrences; every word is
// examined). On sets that
// are cleaned (Clean), no set holds two letters of a word, so every word of one to four letters
// then stands on different dice.
bool CanThrowAllWords(const std::array<TLetterMask, DieCount>& sets,
                      const std::vector<std::string>& words);

// The first choice, die 1 outermost and each die's list in order, whose sets are pairwise
// disjoint, together are exactly `letters`, and pass CanThrowAllWords for `words`; none when no
// choice passes (also when a die has no sets).
std::optional<TChoice> FindSolution(const TDiceSets& dice, const std::vector<std::string>& words,
                                    TLetterMask letters);

}  // namespace solver
