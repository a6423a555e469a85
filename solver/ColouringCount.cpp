#include "solver/ColouringCount.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace solver {
namespace {

constexpr int SizeShift = LetterCount;  // a die's letter count, above its neighbours' bits
constexpr std::uint32_t SizeUnit = std::uint32_t{1} << SizeShift;
constexpr std::uint32_t NeighbourBits = SizeUnit - 1;
constexpr std::uint32_t FullDie = static_cast<std::uint32_t>(FacesPerDie) << SizeShift;
// The orders of four dice: each solution is FourDiceOrders ordered colourings.
constexpr std::uint64_t FourDiceOrders = 1 * 2 * 3 * 4;
// How many orders, those of the lowest estimates, are walked without sizes to choose among.
constexpr std::size_t WalkedOrders = 4;

int SizeOf(std::uint32_t die) { return static_cast<int>(die >> SizeShift); }

std::uint64_t Binomial(int n, int k) {
  std::uint64_t result = 1;
  for (int i = 1; i <= k; ++i) {
    result = result * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
  }
  return result;
}

}  // namespace

// The states of one step and their counts, in the order first met: an open-addressing index over
// a dense list, so that a step reads only the states it has, and starting the next step clears
// nothing but a stamp.
class TColouringCount::TStates {
 public:
  using TKey = std::pair<std::uint64_t, std::uint64_t>;

  void Restart() {
    entries_.clear();
    if (++stamp_ == 0) {  // the stamps wrapped: every slot must read empty again
      std::fill(slots_.begin(), slots_.end(), 0);
      stamp_ = 1;
    }
    if (slots_.empty()) Resize(MinimumSlots);
  }
  void Add(const TKey& key, std::uint64_t count) {
    for (std::size_t s = Hash(key) & mask_;; s = (s + 1) & mask_) {
      const std::uint64_t slot = slots_[s];
      if (slot >> StampShift != stamp_) {
        slots_[s] = std::uint64_t{stamp_} << StampShift | entries_.size();
        entries_.push_back({key, count});
        // Kept at most half full, so a probe ends soon.
        if (2 * entries_.size() > slots_.size()) Resize(2 * slots_.size());
        return;
      }
      TEntry& entry = entries_[static_cast<std::uint32_t>(slot)];
      if (entry.Key == key) {
        entry.Count += count;
        return;
      }
    }
  }
  std::size_t Size() const { return entries_.size(); }
  const TKey& Key(std::size_t i) const { return entries_[i].Key; }
  std::uint64_t Count(std::size_t i) const { return entries_[i].Count; }

 private:
  struct TEntry {
    TKey Key;
    std::uint64_t Count;
  };
  static constexpr std::size_t MinimumSlots = 64;
  // A slot holds the stamp of the step that filled it above StampShift, the entry's index below.
  static constexpr int StampShift = 32;
  static std::size_t Hash(const TKey& key) {
    const std::uint64_t h =
        (key.first ^ key.second * 0xC2B2AE3D27D4EB4Full) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 32 ^ h);
  }
  void Resize(std::size_t slots) {
    slots_.assign(slots, 0);
    stamp_ = 1;
    mask_ = slots - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      std::size_t s = Hash(entries_[i].Key) & mask_;
      while (slots_[s] >> StampShift == stamp_) s = (s + 1) & mask_;
      slots_[s] = std::uint64_t{stamp_} << StampShift | i;
    }
  }

  std::vector<TEntry> entries_;
  std::vector<std::uint64_t> slots_;
  std::uint32_t stamp_ = 0;
  std::size_t mask_ = 0;
};

namespace {

using TKey = std::pair<std::uint64_t, std::uint64_t>;

TKey KeyOf(const std::array<std::uint32_t, DieCount>& dice) {
  return {dice[0] | std::uint64_t{dice[1]} << 32, dice[2] | std::uint64_t{dice[3]} << 32};
}

std::array<std::uint32_t, DieCount> DiceOf(const TKey& key) {
  return {static_cast<std::uint32_t>(key.first), static_cast<std::uint32_t>(key.first >> 32),
          static_cast<std::uint32_t>(key.second), static_cast<std::uint32_t>(key.second >> 32)};
}

// Sorts four dice ascending: a network of five exchanges.
void SortDice(std::array<std::uint32_t, DieCount>& d) {
  const auto exchange = [&d](std::size_t i, std::size_t j) {
    if (d[i] > d[j]) std::swap(d[i], d[j]);
  };
  exchange(0, 1);
  exchange(2, 3);
  exchange(0, 2);
  exchange(1, 3);
  exchange(1, 2);
}

}  // namespace

TColouringCount::TColouringCount(const std::vector<TLetterMask>& words, TLetterMask letters)
    : now_(std::make_unique<TStates>()), next_(std::make_unique<TStates>()) {
  for (TLetterMask word : words) {
    if (std::popcount(word) < 2) continue;
    for (TLetterMask m = word; m != 0; m &= m - 1) {
      const int letter = std::countr_zero(m);
      neighbours_[static_cast<std::size_t>(letter)] |= word & ~(TLetterMask{1} << letter);
    }
    joined_ |= word;
  }
  free_ = std::popcount(letters & ~joined_);
}

TColouringCount::~TColouringCount() = default;

TColouringCount::TOrder TColouringCount::GreedyOrder(int start) const {
  TOrder order{{start}, 0};
  TLetterMask taken = TLetterMask{1} << start;
  // The taken letters that still have a neighbour not taken.
  TLetterMask frontier = (neighbours_[static_cast<std::size_t>(start)] != 0) ? taken : 0;
  while (taken != joined_) {
    int best = -1;
    int bestFrontier = 0, bestJoined = 0;
    for (TLetterMask m = joined_ & ~taken; m != 0; m &= m - 1) {
      const int letter = std::countr_zero(m);
      const TLetterMask bit = TLetterMask{1} << letter;
      const TLetterMask after = taken | bit;
      const TLetterMask near = neighbours_[static_cast<std::size_t>(letter)];
      int size = std::popcount(frontier);
      if ((near & ~after) != 0) ++size;
      for (TLetterMask f = frontier & near; f != 0; f &= f - 1) {
        if ((neighbours_[static_cast<std::size_t>(std::countr_zero(f))] & ~after) == 0) --size;
      }
      const int joinedTaken = std::popcount(near & taken);
      if (best < 0 || size < bestFrontier || (size == bestFrontier && joinedTaken > bestJoined)) {
        best = letter;
        bestFrontier = size;
        bestJoined = joinedTaken;
      }
    }
    const TLetterMask bit = TLetterMask{1} << best;
    taken |= bit;
    frontier |= bit;
    for (TLetterMask f = frontier; f != 0; f &= f - 1) {
      const int letter = std::countr_zero(f);
      if ((neighbours_[static_cast<std::size_t>(letter)] & ~taken) == 0) {
        frontier &= ~(TLetterMask{1} << letter);
      }
    }
    order.Letters.push_back(best);
    order.Estimate += std::pow(DieCount, std::popcount(frontier));
  }
  return order;
}

std::uint64_t TColouringCount::Walk(const std::vector<int>& order, bool sized,
                                    std::uint64_t limit) {
  TStates* now = now_.get();
  TStates* next = next_.get();
  now->Restart();
  now->Add(KeyOf({}), 1);
  std::uint64_t steps = 0;
  TLetterMask taken = 0;
  for (int letter : order) {
    const TLetterMask bit = TLetterMask{1} << letter;
    taken |= bit;
    const TLetterMask open = joined_ & ~taken;
    const TLetterMask near = neighbours_[static_cast<std::size_t>(letter)] & open;
    const std::uint32_t unit = sized ? SizeUnit : 0;
    next->Restart();
    for (std::size_t i = 0; i < now->Size(); ++i) {
      const TState dice = DiceOf(now->Key(i));
      const std::uint64_t count = now->Count(i);
      for (std::size_t d = 0; d < DieCount; ++d) {
        // Equal dice give the same next state: it is made once, for all of them.
        if (d > 0 && dice[d] == dice[d - 1]) continue;
        if ((dice[d] & bit) != 0 || dice[d] == FullDie) continue;
        std::uint64_t equal = 1;
        for (std::size_t e = d + 1; e < DieCount && dice[e] == dice[d]; ++e) ++equal;
        TState to;
        for (std::size_t e = 0; e < DieCount; ++e) to[e] = dice[e] & ~bit;
        to[d] = (to[d] | near) + unit;
        if (SizeOf(to[d]) == FacesPerDie) to[d] = FullDie;
        // A letter not taken that every die refuses leaves no colouring.
        TLetterMask refused = open;
        for (TDie die : to) refused &= die == FullDie ? open : die & NeighbourBits;
        if (refused != 0) continue;
        SortDice(to);
        if (++steps > limit) return limit;
        next->Add(KeyOf(to), count * equal);
      }
    }
    std::swap(now, next);
  }
  if (sized) {
    ordered_ = 0;
    for (std::size_t i = 0; i < now->Size(); ++i) {
      // The free letters fill each die's faces left: a multinomial coefficient.
      std::uint64_t ways = 1;
      int left = free_;
      for (TDie die : DiceOf(now->Key(i))) {
        const int faces = FacesPerDie - SizeOf(die);
        ways *= Binomial(left, faces);
        left -= faces;
      }
      ordered_ += now->Count(i) * ways;
    }
  }
  return steps;
}

std::uint64_t TColouringCount::Solutions() {
  std::vector<TOrder> orders;
  for (TLetterMask m = joined_; m != 0; m &= m - 1)
    orders.push_back(GreedyOrder(std::countr_zero(m)));
  // Cheapest estimates first; those are walked without sizes, and the walks after the first
  // mostly stop early.
  std::stable_sort(orders.begin(), orders.end(),
                   [](const TOrder& a, const TOrder& b) { return a.Estimate < b.Estimate; });
  if (orders.size() > WalkedOrders) orders.resize(WalkedOrders);
  const std::vector<int>* order = nullptr;
  std::uint64_t best = std::numeric_limits<std::uint64_t>::max();
  for (const TOrder& candidate : orders) {
    const std::uint64_t cost = Walk(candidate.Letters, false, best);
    if (cost < best || order == nullptr) {
      best = cost;
      order = &candidate.Letters;
    }
  }
  Walk(order != nullptr ? *order : std::vector<int>{}, true,
       std::numeric_limits<std::uint64_t>::max());
  return ordered_ / FourDiceOrders;
}

}  // namespace solver
