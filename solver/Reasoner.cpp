#include "solver/Reasoner.h"

#include <algorithm>
#include <unordered_set>

namespace solver {

using namespace known;

namespace {

constexpr int PairFaces = 2 * FacesPerDie;
// The sets of words that one look for words filling a die may try.
constexpr int FillSearchNodes = 4096;
// The two dice of each group that the tied-dice rule looks at, as dice masks.
constexpr std::array<unsigned, 6> DicePairs = {0b0011, 0b0101, 0b1001, 0b0110, 0b1010, 0b1100};

// Where a rule's conclusions go. Unrecorded, each narrows `open` at once. Recorded, each that
// is new becomes a claim of `record`, and `open` stays as it is: the explainer applies the step.
class TConclusions {
 public:
  TConclusions(TOpen& open, const TOpen& placed, TStep* record)
      : open_(open), placed_(placed), record_(record) {}

  // Starts the record of an instance: what its reason names, no claims yet.
  void Begin(TStep step) {
    if (record_ != nullptr) *record_ = std::move(step);
  }
  void On(int letter, std::size_t die) {
    if (record_ != nullptr) {
      if ((placed_[die] & BitOf(letter)) == 0) {
        record_->Claims.push_back({LetterOf(letter), static_cast<int>(die) + 1, true});
      }
      return;
    }
    for (std::size_t e = 0; e < DieCount; ++e) {
      if (e != die && (open_[e] & BitOf(letter)) != 0) {
        open_[e] &= ~BitOf(letter);
        changed_ = true;
      }
    }
  }
  void Off(int letter, std::size_t die) {
    if ((open_[die] & BitOf(letter)) == 0) return;
    if (record_ != nullptr) {
      record_->Claims.push_back({LetterOf(letter), static_cast<int>(die) + 1, false});
      return;
    }
    open_[die] &= ~BitOf(letter);
    changed_ = true;
  }
  // Recorded: an instance with a claim has been written.
  bool Done() const { return record_ != nullptr && !record_->Claims.empty(); }
  bool Result() const { return record_ != nullptr ? Done() : changed_; }

 private:
  TOpen& open_;
  const TOpen& placed_;
  TStep* record_;
  bool changed_ = false;
};

// The letters of `letters` in `placed`'s complement: not counted as placed on any die.
TLetterMask NotPlaced(TLetterMask letters, const TOpen& placed) {
  return letters & ~OnDice(placed, AllDice);
}

// Calls act(tied, dice, others) for each set `tied` of two or more letters of `unplaced` (the
// unplaced letters of `word`), fewer than all of them, whose dice together are exactly as many:
// `others` are the word's other letters that those dice are open to, and cannot take. Stops
// when act returns true.
template <typename TAct>
void ForEachTie(const TOpen& open, TLetterMask word, TLetterMask unplaced, bool full, TAct act) {
  std::array<int, LettersPerWord> letters{};
  std::size_t count = 0;
  for (TLetterMask m = unplaced; m != 0; m &= m - 1) letters[count++] = std::countr_zero(m);
  // Of a full word with fewer than four unplaced letters, tied ones leave nothing that the
  // partners of the placed ones and the only place in the word do not.
  if (count < (full ? static_cast<std::size_t>(LettersPerWord) : 3)) return;
  for (unsigned subset = 1; subset < (1U << count); ++subset) {
    const int size = Bits(subset);
    if (size < 2 || size >= static_cast<int>(count)) continue;
    unsigned dice = 0;
    TLetterMask tied = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (subset >> i & 1U) {
        dice |= DiceOf(open, letters[i]);
        tied |= BitOf(letters[i]);
      }
    }
    if (Bits(dice) != size) continue;
    const TLetterMask others = word & ~tied & OnDice(open, dice);
    if (others != 0 && act(tied, dice, others)) return;
  }
}

}  // namespace

namespace known {

unsigned DiceOf(const TOpen& open, int letter) {
  unsigned dice = 0;
  for (std::size_t d = 0; d < DieCount; ++d) dice |= ((open[d] >> letter) & 1U) << d;
  return dice;
}

TLetterMask Unplaced(const TOpen& open) {
  TLetterMask once = 0, twice = 0;
  for (TLetterMask m : open) {
    twice |= once & m;
    once |= m;
  }
  return twice;
}

TOpen Placed(const TOpen& open) {
  const TLetterMask unplaced = Unplaced(open);
  TOpen placed;
  for (std::size_t d = 0; d < DieCount; ++d) placed[d] = open[d] & ~unplaced;
  return placed;
}

TLetterMask OnDice(const TOpen& open, unsigned dice) {
  TLetterMask letters = 0;
  for (std::size_t d = 0; d < DieCount; ++d) {
    if (dice >> d & 1U) letters |= open[d];
  }
  return letters;
}

void Exclude(TOpen& open, int letter, int die) {
  open[static_cast<std::size_t>(die - 1)] &= ~BitOf(letter);
}

void Place(TOpen& open, int letter, int die) {
  for (std::size_t d = 0; d < DieCount; ++d) {
    if (static_cast<int>(d) != die - 1) open[d] &= ~BitOf(letter);
  }
}

}  // namespace known

TCandidates::TCandidates(const TOpen& open) {
  const TLetterMask unplaced = Unplaced(open);
  for (int size = 2; size <= DieCount; ++size) {
    for (TLetterMask m = unplaced; m != 0; m &= m - 1) {
      const int letter = std::countr_zero(m);
      const unsigned dice = DiceOf(open, letter);
      if (Bits(dice) != size) continue;
      for (unsigned b = dice; b != 0; b &= b - 1) items_[count_++] = {letter, DieOfBit(b)};
    }
  }
}

TReasoner::TReasoner(const TPuzzle& puzzle, unsigned rules)
    : rules_(rules), letters_(puzzle.Letters) {
  std::unordered_set<TLetterMask> seen;
  for (const std::string& word : puzzle.Words) {
    const TLetterMask mask = LetterMask(word);
    if (!seen.insert(mask).second) continue;
    words_.push_back(mask);
    full_.push_back(IsFullWord(word));
    names_.push_back(&word);
    wordLetters_ |= mask;
    for (char c : word) partners_[static_cast<std::size_t>(LetterIndex(c))] |= mask;
  }
  for (int n = 0; n < LetterCount; ++n) partners_[static_cast<std::size_t>(n)] &= ~BitOf(n);
  needs_.reserve(words_.size());
  fillMemo_.resize(std::size_t{1} << FillMemoBits);
}

bool TReasoner::Settle(TOpen& open, const TOpen& placed) const {
  bool changed = false;
  for (std::size_t d = 0; d < DieCount; ++d) {
    TLetterMask forbidden = 0;
    for (TLetterMask m = placed[d]; m != 0; m &= m - 1) {
      forbidden |= partners_[static_cast<std::size_t>(std::countr_zero(m))];
    }
    TLetterMask keep = open[d] & ~forbidden;
    if (Bits(placed[d]) == FacesPerDie) keep &= placed[d];
    changed |= keep != open[d];
    open[d] = keep;
  }
  return changed;
}

bool TReasoner::CountOnDie(TOpen& open, const TOpen& placed, TStep* record) const {
  TConclusions conclusions(open, placed, record);
  for (std::size_t d = 0; d < DieCount; ++d) {
    const TLetterMask letters = open[d];
    if (Bits(letters) != FacesPerDie) continue;
    conclusions.Begin({.Rule = TRule::CountOnDie,
                       .Letters = letters & ~placed[d],
                       .Dice = DieBit(static_cast<int>(d) + 1)});
    for (TLetterMask m = letters; m != 0; m &= m - 1) conclusions.On(std::countr_zero(m), d);
    if (conclusions.Done()) return true;
  }
  return conclusions.Result();
}

bool TReasoner::OnlyPlaceInWord(TOpen& open, const TOpen& placed, TStep* record) const {
  TConclusions conclusions(open, placed, record);
  for (std::size_t w = 0; w < words_.size(); ++w) {
    if (!full_[w]) continue;
    for (std::size_t d = 0; d < DieCount; ++d) {
      const TLetterMask only = words_[w] & open[d];
      // A letter placed on the die already stands there alone: nothing new.
      if (!OneBit(only) || (only & placed[d]) != 0) continue;
      conclusions.Begin({.Rule = TRule::OnlyPlaceInWord,
                         .Word = Name(w),
                         .Letters = only,
                         .Dice = DieBit(static_cast<int>(d) + 1)});
      conclusions.On(std::countr_zero(only), d);
      if (conclusions.Done()) return true;
    }
  }
  return conclusions.Result();
}

bool TReasoner::TiedLetters(TOpen& open, const TOpen& placed, TStep* record) const {
  TConclusions conclusions(open, placed, record);
  for (std::size_t w = 0; w < words_.size(); ++w) {
    ForEachTie(open, words_[w], NotPlaced(words_[w], placed), full_[w],
               [&](TLetterMask tied, unsigned dice, TLetterMask others) {
                 conclusions.Begin(
                     {.Rule = TRule::TiedLetters, .Word = Name(w), .Letters = tied, .Dice = dice});
                 for (TLetterMask m = others; m != 0; m &= m - 1) {
                   const int letter = std::countr_zero(m);
                   for (unsigned b = DiceOf(open, letter) & dice; b != 0; b &= b - 1) {
                     conclusions.Off(letter, static_cast<std::size_t>(std::countr_zero(b)));
                   }
                 }
                 return conclusions.Done();
               });
    if (conclusions.Done()) return true;
  }
  return conclusions.Result();
}

bool TReasoner::TiedDice(TOpen& open, const TOpen& placed, TStep* record) const {
  TConclusions conclusions(open, placed, record);
  for (unsigned pair : DicePairs) {
    const TLetterMask unplaced = NotPlaced(letters_, placed);
    const TLetterMask within = OnDice(open, pair);
    const TLetterMask confined = within & ~OnDice(open, AllDice & ~pair) & unplaced;
    const int free = PairFaces - Bits(OnDice(placed, pair));
    if (confined == 0 || Bits(confined) != free) continue;
    const TLetterMask straddling = within & unplaced & ~confined;
    if (straddling == 0) continue;
    conclusions.Begin({.Rule = TRule::TiedDice, .Letters = confined, .Dice = pair});
    for (TLetterMask m = straddling; m != 0; m &= m - 1) {
      const int letter = std::countr_zero(m);
      for (unsigned b = DiceOf(open, letter) & pair; b != 0; b &= b - 1) {
        conclusions.Off(letter, static_cast<std::size_t>(std::countr_zero(b)));
      }
    }
    if (conclusions.Done()) return true;
  }
  return conclusions.Result();
}

bool TReasoner::WordsFillDie(TOpen& open, const TOpen& placed, TStep* record) const {
  TConclusions conclusions(open, placed, record);
  for (std::size_t d = 0; d < DieCount; ++d) {
    const auto fill = FillingWords(open, placed, d);
    if (!fill) continue;
    TStep step{.Rule = TRule::WordsFillDie,
               .Letters = fill->Letters,
               .Dice = DieBit(static_cast<int>(d) + 1)};
    if (record != nullptr) {
      for (int i = 0; i < fill->Count; ++i) {
        step.Words.push_back(Name(fill->Words[static_cast<std::size_t>(i)]));
      }
    }
    conclusions.Begin(std::move(step));
    for (TLetterMask m = open[d] & ~placed[d] & ~fill->Letters; m != 0; m &= m - 1) {
      conclusions.Off(std::countr_zero(m), d);
    }
    if (conclusions.Done()) return true;
  }
  return conclusions.Result();
}

std::optional<TReasoner::TFill> TReasoner::FillingWords(const TOpen& open, const TOpen& placedOn,
                                                        std::size_t die) const {
  const TLetterMask placed = placedOn[die];
  const int free = FacesPerDie - Bits(placed);
  const TLetterMask unplaced = open[die] & ~placed;
  if (free < 1 || Bits(unplaced) <= free) return std::nullopt;
  // The words that fill a die depend on its open and placed letters alone, which most rounds of
  // the rules leave as they were.
  TFillMemo& memo = fillMemo_[((open[die] * 0x9E3779B1U) ^ placed) >> (32 - FillMemoBits)];
  if (!memo.Fill || memo.Open != open[die] || memo.Placed != placed) {
    memo = {.Open = open[die], .Placed = placed, .Fill = FindFillingWords(open[die], placed)};
  }
  return *memo.Fill;
}

std::optional<TReasoner::TFill> TReasoner::FindFillingWords(TLetterMask open,
                                                            TLetterMask placed) const {
  const int free = FacesPerDie - Bits(placed);
  const TLetterMask unplaced = open & ~placed;
  // Each full word's letters open to the die, by their number: after the only place in a word,
  // every full word without a letter on the die has two to four of them.
  needs_.clear();
  for (std::size_t w = 0; w < words_.size(); ++w) {
    const TLetterMask letters = words_[w] & open;
    if (full_[w] && (words_[w] & placed) == 0 && Bits(letters) >= 2) needs_.push_back({letters, w});
  }
  // Fewest letters first, in the order of the words among equals.
  std::sort(needs_.begin(), needs_.end(), [](const auto& a, const auto& b) {
    const int left = Bits(a.first), right = Bits(b.first);
    return left != right ? left < right : a.second < b.second;
  });
  TFill fill;
  int nodes = FillSearchNodes;
  const auto search = [&](auto& self, std::size_t from, TLetterMask used) -> bool {
    if (fill.Count == free) return used != unplaced;
    // The words come by their number of letters: each still to take needs as many letters of
    // the die that no other takes as the next one has at least, and a word of its own.
    const int missing = free - fill.Count;
    const int left = Bits(unplaced & ~used);
    for (std::size_t i = from;
         i + static_cast<std::size_t>(missing) <= needs_.size() && --nodes > 0; ++i) {
      if (Bits(needs_[i].first) * missing > left) break;
      if ((needs_[i].first & used) != 0) continue;
      fill.Words[static_cast<std::size_t>(fill.Count++)] = needs_[i].second;
      if (self(self, i + 1, used | needs_[i].first)) return true;
      --fill.Count;
    }
    return false;
  };
  if (!search(search, 0, 0)) return std::nullopt;
  for (int i = 0; i < fill.Count; ++i) {
    fill.Letters |= words_[fill.Words[static_cast<std::size_t>(i)]] & open;
  }
  return fill;
}

std::optional<TContradiction> TReasoner::Check(const TOpen& open) const {
  using TKind = TContradiction::TKind;
  const TLetterMask any = OnDice(open, AllDice);
  if ((letters_ & ~any) != 0) {
    return TContradiction{.Kind = TKind::LetterWithoutDie,
                          .Letter = LetterOf(std::countr_zero(letters_ & ~any))};
  }
  const TOpen placed = Placed(open);
  for (int d = 1; d <= DieCount; ++d) {
    if (Bits(placed[static_cast<std::size_t>(d - 1)]) > FacesPerDie) {
      return TContradiction{.Kind = TKind::DieOverfull, .Die = d};
    }
  }
  for (int d = 1; d <= DieCount; ++d) {
    if (Bits(open[static_cast<std::size_t>(d - 1)]) < FacesPerDie) {
      return TContradiction{
          .Kind = TKind::DieShort, .Die = d, .Letters = open[static_cast<std::size_t>(d - 1)]};
    }
  }
  // Per word, the dice a full word has no letter for and those with two of its letters; the
  // first such die names the contradiction. Two letters on one die need two placed.
  const TLetterMask placedAny = OnDice(placed, AllDice);
  for (std::size_t w = 0; w < words_.size(); ++w) {
    unsigned without = 0;
    unsigned doubled = 0;
    for (std::size_t die = 0; die < DieCount; ++die) {
      if (full_[w] && (words_[w] & open[die]) == 0) without |= 1U << die;
    }
    const TLetterMask wordPlaced = words_[w] & placedAny;
    if (wordPlaced != 0 && !OneBit(wordPlaced)) {
      for (std::size_t die = 0; die < DieCount; ++die) {
        const TLetterMask on = words_[w] & placed[die];
        if (on != 0 && !OneBit(on)) doubled |= 1U << die;
      }
    }
    const unsigned dice = without | doubled;
    if (dice == 0) continue;
    const unsigned first = dice & (~dice + 1);
    return TContradiction{
        .Kind = (without & first) != 0 ? TKind::WordWithoutDie : TKind::WordOnOneDie,
        .Die = DieOfBit(first),
        .Word = Name(w)};
  }
  const TLetterMask unplaced = Unplaced(open);
  for (unsigned pair : DicePairs) {
    const TLetterMask confined = OnDice(open, pair) & ~OnDice(open, AllDice & ~pair) & unplaced;
    const int free = PairFaces - Bits(OnDice(placed, pair));
    // Without a free face the pair's full dice say the same, letter by letter.
    if (free > 0 && Bits(confined) > free) {
      return TContradiction{
          .Kind = TKind::DiceOverfull, .Letters = confined, .Dice = pair, .FreeFaces = free};
    }
  }
  return std::nullopt;
}

std::optional<TContradiction> TReasoner::Propagate(TOpen& open, int* rounds, int maxRounds) const {
  using TRecordedRule = bool (TReasoner::*)(TOpen&, const TOpen&, TStep*) const;
  // Each rule once, in the order the steps try them; `restart`: progress starts a new round.
  struct TEntry {
    unsigned Bit;
    TRecordedRule Rule;
    bool Restart;
  };
  static constexpr std::array<TEntry, 5> Table = {{
      {RuleCountOnDie, &TReasoner::CountOnDie, true},
      {RuleOnlyPlaceInWord, &TReasoner::OnlyPlaceInWord, true},
      {RuleTiedLetters, &TReasoner::TiedLetters, false},
      {RuleTiedDice, &TReasoner::TiedDice, false},
      {RuleWordsFillDie, &TReasoner::WordsFillDie, false},
  }};
  for (;;) {
    budget_ -= static_cast<std::int64_t>(words_.size()) + 1;
    if (rounds != nullptr && ++*rounds > maxRounds) return std::nullopt;
    if (auto contradiction = Check(open)) return contradiction;
    if ((rules_ & RuleSettle) != 0 && Settle(open, Placed(open))) continue;
    bool changed = false;
    for (const TEntry& entry : Table) {
      if ((rules_ & entry.Bit) == 0) continue;
      changed |= (this->*entry.Rule)(open, Placed(open), nullptr);
      if (changed && entry.Restart) break;
    }
    if (!changed) return std::nullopt;
  }
}

std::optional<TRefutation> TReasoner::Refute(TOpen open, int nesting, int maxRounds) const {
  int used = 0;
  int rounds = 0;
  for (;;) {
    if (auto contradiction = Propagate(open, &rounds, maxRounds)) {
      return TRefutation{*contradiction, used, rounds};
    }
    if (nesting == 0 || OutOfBudget() || rounds > maxRounds) return std::nullopt;
    const TCandidates candidates(open);
    if (candidates.empty()) return std::nullopt;  // a solution
    std::optional<TCandidate> refuted;
    if (nesting >= Unbounded) {
      // Without a bound any supposition settles: refuted, or a solution lies beyond it.
      const TCandidate c = *candidates.begin();
      const auto inner = Refute(Supposing(open, c), nesting);
      if (!inner) return std::nullopt;
      refuted = c;
      used = std::max(used, inner->Depth + 1);
    }
    for (int depth = 1; depth <= nesting && !refuted; ++depth) {
      for (const TCandidate& c : candidates) {
        if (const auto inner = Refute(Supposing(open, c), depth - 1)) {
          refuted = c;
          used = std::max(used, inner->Depth + 1);
          break;
        }
      }
    }
    if (!refuted) return std::nullopt;
    Exclude(open, refuted->Letter, refuted->Die);
  }
}

std::optional<TOpen> TReasoner::Solve(TOpen open, bool& gaveUp) const {
  for (;;) {
    if (Propagate(open)) return std::nullopt;
    if (OutOfBudget()) {
      gaveUp = true;
      return std::nullopt;
    }
    const TCandidates candidates(open);
    if (candidates.empty()) return open;
    const TCandidate c = *candidates.begin();
    if (auto solution = Solve(Supposing(open, c), gaveUp)) return solution;
    if (gaveUp) return std::nullopt;
    Exclude(open, c.Letter, c.Die);
  }
}

TOpen TReasoner::Supposing(TOpen open, const TCandidate& c) {
  Place(open, c.Letter, c.Die);
  return open;
}

}  // namespace solver
