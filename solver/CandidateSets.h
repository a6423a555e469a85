#pragma once
// A die's candidate face sets, and their cleaning.
//
// A candidate set is the mask of six letters: a die's starting letter and five letters allowed
// beside it. A die's sets come in the order of the choices of five out of its ALLOWED letters
// (taken alphabetically), lexicographic by position: the set's number in its die's list is its
// position in that order, from 1.

#include <functional>
#include <vector>

#include "solver/Letters.h"
#include "solver/Relations.h"

namespace UcomboV2 {
struct TComboSet;
}

namespace solver {

using TCandidateSets = std::vector<TLetterMask>;

// Every set of `letter` with five of `allowed`, in the order above, choosing with `combos` (which
// it sets up anew). Fewer than five allowed letters give none.
TCandidateSets CandidateSets(char letter, TLetterMask allowed, UcomboV2::TComboSet& combos);

// True when no two letters of `set` share a word.
bool IsValidCombo(TLetterMask set, const TRelations& relations);

// Removes from `sets` every set that is not IsValidCombo, keeping the order of the others. The
// sets are judged from the last to the first; for a removed set whose index is a multiple of 256,
// `progress(n)` (where given) hears the number of sets left once it is gone, as a walk that
// removed each set on the spot would count them.
void Clean(TCandidateSets& sets, const TRelations& relations,
           const std::function<void(int setsLeft)>& progress = {});

}  // namespace solver
