#include "solver/CandidateSets.h"

#include <algorithm>
#include <array>
#include <bit>

#include "combo/UcomboV2.h"

namespace solver {
namespace {

// A removed set whose index has its low eight bits clear reports the count left.
constexpr int ProgressEvery = 256;

}  // namespace

TCandidateSets CandidateSets(char letter, TLetterMask allowed, UcomboV2::TComboSet& combos) {
  // The allowed letters' bits, alphabetically: position p of a choice is bits[p - 1].
  std::array<TLetterMask, LetterCount> bits{};
  int count = 0;
  for (TLetterMask rest = allowed; rest != 0; rest &= rest - 1) {
    bits[static_cast<std::size_t>(count++)] = rest & (~rest + 1);
  }
  // With fewer than five letters there is no choice of five; the generator would clamp the
  // selection length and hand out positions that are not there.
  if (count < FurtherFaces) return {};
  combos.Setup(FurtherFaces, static_cast<std::uint16_t>(count), UcomboV2::TComboKind::Combinations);
  TCandidateSets sets;
  sets.reserve(static_cast<std::size_t>(combos.Count));
  const TLetterMask letterBit = LetterBit(letter);
  while (combos.GetNext()) {
    TLetterMask set = letterBit;
    for (int k = 1; k <= FurtherFaces; ++k) {
      set |= bits[static_cast<std::size_t>(combos.Selected[k] - 1)];
    }
    sets.push_back(set);
  }
  return sets;
}

bool IsValidCombo(TLetterMask set, const TRelations& relations) {
  for (TLetterMask rest = set; rest != 0; rest &= rest - 1) {
    if ((relations.NotAllowed[static_cast<std::size_t>(std::countr_zero(rest))] & set) != 0) {
      return false;
    }
  }
  return true;
}

void Clean(TCandidateSets& sets, const TRelations& relations,
           const std::function<void(int setsLeft)>& progress) {
  // Judged last to first, as a walk that removes on the spot: a set removed there leaves the sets
  // before it and those kept after it.
  std::vector<bool> removed(sets.size());
  int keptAfter = 0;
  for (int i = static_cast<int>(sets.size()) - 1; i >= 0; --i) {
    if (IsValidCombo(sets[static_cast<std::size_t>(i)], relations)) {
      ++keptAfter;
      continue;
    }
    removed[static_cast<std::size_t>(i)] = true;
    if (i % ProgressEvery == 0 && progress) progress(i + keptAfter);
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    if (!removed[i]) sets[kept++] = sets[i];
  }
  sets.resize(kept);
}

}  // namespace solver
