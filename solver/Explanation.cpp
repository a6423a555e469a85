#include "solver/Explanation.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_set>

#include "platform/Translate.h"
#include "solver/Relations.h"
#include "solver/SolutionCount.h"

namespace solver {
namespace {

constexpr unsigned AllDice = (1U << DieCount) - 1;
constexpr int PairFaces = 2 * FacesPerDie;
// The nesting of trials that stands for no bound: a trial that nests as deep as it needs is a
// search, and always settles whether a supposition leaves any solution.
constexpr int Unbounded = LetterCount * DieCount;
// The nestings inside a trial tried in turn, shallowest first: a trial of depth 1 or 2, then
// one as deep as it needs.
constexpr std::array<int, 3> TrialNestings = {0, 1, Unbounded};
// The work that the trials of a puzzle with several solutions may do in all, as words looked at
// by the rounds of the rules (a round looks at every word): they look for what every solution
// shares, and may give up without harm. About 0.1 s; the most that seeded puzzles of several
// solutions took is a twentieth of it.
constexpr std::int64_t StuckBudget = 2'000'000;
// The sets of words that one look for words filling a die may try.
constexpr int FillSearchNodes = 4096;

// The letters that can still go on each die, die 1 first.
using TOpen = std::array<TLetterMask, DieCount>;

// The two dice of each group that the tied-dice rule looks at, as dice masks.
constexpr std::array<unsigned, 6> DicePairs = {0b0011, 0b0101, 0b1001, 0b0110, 0b1010, 0b1100};

constexpr int Bits(TLetterMask m) { return std::popcount(m); }
constexpr bool OneBit(TLetterMask m) { return m != 0 && (m & (m - 1)) == 0; }

unsigned DieBit(int die) { return 1U << (die - 1); }
int DieOfBit(unsigned bit) { return std::countr_zero(bit) + 1; }
TLetterMask BitOf(int letter) { return TLetterMask{1} << letter; }

unsigned DiceOf(const TOpen& open, int letter) {
  unsigned dice = 0;
  for (std::size_t d = 0; d < DieCount; ++d) dice |= ((open[d] >> letter) & 1U) << d;
  return dice;
}

// The letters that can go on more than one die.
TLetterMask Unplaced(const TOpen& open) {
  TLetterMask once = 0, twice = 0;
  for (TLetterMask m : open) {
    twice |= once & m;
    once |= m;
  }
  return twice;
}

// Per die, the letters that can go on it alone.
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

// A supposition or its opposite, as (letter index, die).
struct TCandidate {
  int Letter = 0;
  int Die = 1;
};

// Every (letter, die) still open for a letter that is not placed: letters with fewer dice first,
// then in alphabetical order, each letter's dice in order.
class TCandidates {
 public:
  explicit TCandidates(const TOpen& open) {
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
  const TCandidate* begin() const { return items_.data(); }
  const TCandidate* end() const { return items_.data() + count_; }
  bool empty() const { return count_ == 0; }

 private:
  std::array<TCandidate, LetterCount * DieCount> items_{};
  std::size_t count_ = 0;
};

struct TRefutation {
  TContradiction Contradiction;
  int Depth = 0;  // the nesting of the trials that the refutation needed inside
};

// Words that fill the free faces of a die (TReasoner::FillingWords).
struct TFill {
  std::array<std::size_t, FacesPerDie> Words{};
  int Count = 0;
  TLetterMask Letters = 0;  // the words' letters open to the die
};

// The rules on a puzzle's words, without a record: what the trials and the search run on.
class TReasoner {
 public:
  explicit TReasoner(const TPuzzle& puzzle) : letters_(puzzle.Letters) {
    // Words with the same letters make the same demand; the first one spelled names them.
    std::unordered_set<TLetterMask> seen;
    for (const std::string& word : puzzle.Words) {
      const TLetterMask mask = LetterMask(word);
      if (!seen.insert(mask).second) continue;
      words_.push_back(mask);
      names_.push_back(&word);
      for (char c : word) partners_[static_cast<std::size_t>(LetterIndex(c))] |= mask;
    }
    for (int n = 0; n < LetterCount; ++n) partners_[static_cast<std::size_t>(n)] &= ~BitOf(n);
    needs_.reserve(words_.size());
  }

  TLetterMask Letters() const { return letters_; }
  const std::vector<TLetterMask>& Words() const { return words_; }
  const std::string& Name(std::size_t word) const { return *names_[word]; }
  TLetterMask Partners(int letter) const { return partners_[static_cast<std::size_t>(letter)]; }

  void SetBudget(std::int64_t words) const { budget_ = words; }
  bool OutOfBudget() const { return budget_ <= 0; }

  // The first thing in `open` that no solution allows, in this order: a letter without a die, a
  // die with more than six letters or fewer than six open to it, a word with no letter for a die
  // or two letters on one, two dice with more letters confined to them than free faces.
  std::optional<TContradiction> Check(const TOpen& open) const {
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
        return TContradiction{.Kind = TKind::DieShort, .Die = d};
      }
    }
    for (std::size_t w = 0; w < words_.size(); ++w) {
      for (int d = 1; d <= DieCount; ++d) {
        const auto die = static_cast<std::size_t>(d - 1);
        if ((words_[w] & open[die]) == 0) {
          return TContradiction{.Kind = TKind::WordWithoutDie, .Die = d, .Word = Name(w)};
        }
        const TLetterMask on = words_[w] & placed[die];
        if (on != 0 && !OneBit(on)) {
          return TContradiction{.Kind = TKind::WordOnOneDie, .Die = d, .Word = Name(w)};
        }
      }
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

  // The rules below Expert applied until none makes progress or a contradiction shows.
  std::optional<TContradiction> Propagate(TOpen& open) const {
    for (;;) {
      budget_ -= static_cast<std::int64_t>(words_.size()) + 1;
      if (auto contradiction = Check(open)) return contradiction;
      if (ApplyEasy(open) || ApplyMedium(open)) continue;
      if (!ApplyHard(open)) return std::nullopt;
    }
  }

  // How `open` runs into a contradiction by the rules, with trials nested at most `nesting`
  // deep; none when it does not (or the budget has run out).
  std::optional<TRefutation> Refute(TOpen open, int nesting) const {
    int used = 0;
    for (;;) {
      if (auto contradiction = Propagate(open)) return TRefutation{*contradiction, used};
      if (nesting == 0 || OutOfBudget()) return std::nullopt;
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

  // A solution within `open`, found by search; none when there is none. Gives up, setting
  // `gaveUp`, when the budget runs out.
  std::optional<TOpen> Solve(TOpen open, bool& gaveUp) const {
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

  static TOpen Supposing(TOpen open, const TCandidate& c) {
    Place(open, c.Letter, c.Die);
    return open;
  }

  // Calls act(tied, dice, others) for each set `tied` of two or three letters of `unplaced` (the
  // unplaced letters of `word`) whose dice together are exactly as many: `others` are the
  // word's other letters that those dice are open to, and cannot take. Stops when act returns
  // true.
  template <typename TAct>
  static void ForEachTie(const TOpen& open, TLetterMask word, TLetterMask unplaced, TAct act) {
    std::array<int, LettersPerWord> letters{};
    std::size_t count = 0;
    for (TLetterMask m = unplaced; m != 0; m &= m - 1) letters[count++] = std::countr_zero(m);
    // Of fewer than four unplaced letters, tied ones leave nothing that the partners of the
    // placed ones and the only place in the word do not.
    if (count < LettersPerWord) return;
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

  // The unplaced letters confined to the two dice `pair`, when they are as many as its free
  // faces.
  static TLetterMask Confined(const TOpen& open, unsigned pair) {
    const TLetterMask confined =
        OnDice(open, pair) & ~OnDice(open, AllDice & ~pair) & Unplaced(open);
    const int free = PairFaces - Bits(OnDice(Placed(open), pair));
    return Bits(confined) == free ? confined : 0;
  }
  // The unplaced letters that `pair` cannot take because the letters confined to it fill it.
  static TLetterMask Straddling(const TOpen& open, unsigned pair) {
    const TLetterMask confined = Confined(open, pair);
    if (confined == 0) return 0;
    return OnDice(open, pair) & Unplaced(open) & ~confined;
  }

  // Words that fill the free faces of die `die` (0-based): as many as its free faces, none with a
  // letter placed on it, no two with a letter open to it in common, so that their letters open
  // to it leave out some other letter open to it. The first such set that a bounded search
  // finds, words with fewer letters open to the die first; none when it finds none.
  std::optional<TFill> FillingWords(const TOpen& open, std::size_t die) const {
    const TLetterMask placed = Placed(open)[die];
    const int free = FacesPerDie - Bits(placed);
    const TLetterMask unplaced = open[die] & ~placed;
    if (free < 1 || Bits(unplaced) <= free) return std::nullopt;
    // Each word's letters open to the die, by their number: after the only place in a word,
    // every word without a letter on the die has two to four of them.
    needs_.clear();
    for (int size = 2; size <= LettersPerWord; ++size) {
      for (std::size_t w = 0; w < words_.size(); ++w) {
        const TLetterMask letters = words_[w] & open[die];
        if ((words_[w] & placed) == 0 && Bits(letters) == size) needs_.push_back({letters, w});
      }
    }
    TFill fill;
    int nodes = FillSearchNodes;
    const auto search = [&](auto& self, std::size_t from, TLetterMask used) -> bool {
      if (fill.Count == free) return used != unplaced;
      for (std::size_t i = from; i < needs_.size() && --nodes > 0; ++i) {
        if ((needs_[i].first & used) != 0) continue;
        fill.Words[static_cast<std::size_t>(fill.Count++)] = needs_[i].second;
        if (self(self, i + 1, used | needs_[i].first)) return true;
        --fill.Count;
      }
      return false;
    };
    if (!search(search, 0, 0)) return std::nullopt;
    for (int i = 0; i < fill.Count; ++i) {
      fill.Letters |= words_[fill.Words[static_cast<std::size_t>(i)]] & open[die];
    }
    return fill;
  }

 private:
  // Partners of placed letters off their dice; a full die takes no more.
  bool ApplyEasy(TOpen& open) const {
    const TOpen placed = Placed(open);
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

  // The only letter of a word for a die goes there; a die with as many letters open to it as
  // faces takes them all.
  bool ApplyMedium(TOpen& open) const {
    bool changed = false;
    for (TLetterMask word : words_) {
      for (std::size_t d = 0; d < DieCount; ++d) {
        const TLetterMask only = word & open[d];
        if (!OneBit(only)) continue;
        for (std::size_t e = 0; e < DieCount; ++e) {
          if (e != d && (open[e] & only) != 0) {
            open[e] &= ~only;
            changed = true;
          }
        }
      }
    }
    for (std::size_t d = 0; d < DieCount; ++d) {
      if (Bits(open[d]) != FacesPerDie) continue;
      for (std::size_t e = 0; e < DieCount; ++e) {
        if (e != d && (open[e] & open[d]) != 0) {
          open[e] &= ~open[d];
          changed = true;
        }
      }
    }
    return changed;
  }

  // Tied letters of a word; letters confined to two dice that fill their free faces; words that
  // fill a die's free faces.
  bool ApplyHard(TOpen& open) const {
    bool changed = false;
    for (TLetterMask word : words_) {
      ForEachTie(open, word, word & Unplaced(open),
                 [&](TLetterMask, unsigned dice, TLetterMask others) {
                   for (std::size_t d = 0; d < DieCount; ++d) {
                     if (dice >> d & 1U) open[d] &= ~others;
                   }
                   changed = true;
                   return false;
                 });
    }
    for (unsigned pair : DicePairs) {
      const TLetterMask straddling = Straddling(open, pair);
      if (straddling == 0) continue;
      for (std::size_t d = 0; d < DieCount; ++d) {
        if (pair >> d & 1U) open[d] &= ~straddling;
      }
      changed = true;
    }
    for (std::size_t d = 0; d < DieCount; ++d) {
      if (const auto fill = FillingWords(open, d)) {
        open[d] &= Placed(open)[d] | fill->Letters;
        changed = true;
      }
    }
    return changed;
  }

  TLetterMask letters_;
  std::vector<TLetterMask> words_;
  std::vector<const std::string*> names_;
  std::array<TLetterMask, LetterCount> partners_{};
  mutable std::vector<std::pair<TLetterMask, std::size_t>> needs_;  // FillingWords' scratch
  mutable std::int64_t budget_ = std::numeric_limits<std::int64_t>::max();
};

// The explanation as it is written: the rules tried in order, each step recorded and applied.
class TExplainer {
 public:
  TExplainer(const TPuzzle& puzzle, std::uint64_t solutions)
      : reasoner_(puzzle), solutions_(solutions) {
    open_.fill(puzzle.Letters);
  }

  TExplanation Run(const std::string& start) {
    TStep named{.Rule = TRule::NamedDice, .Word = start};
    for (int d = 1; d <= DieCount; ++d) {
      named.Claims.push_back({start[static_cast<std::size_t>(d - 1)], d, true});
    }
    if (solutions_ > 1) reasoner_.SetBudget(StuckBudget);
    TExplanation explanation;
    explanation.Solutions = solutions_;
    for (std::optional<TStep> step = std::move(named); step; step = NextStep()) {
      Apply(*step);
      explanation.Steps.push_back(std::move(*step));
      if (auto contradiction = reasoner_.Check(open_)) {
        explanation.Outcome = TExplanation::TOutcome::NoSolution;
        explanation.Contradiction = contradiction;
        return explanation;
      }
    }
    explanation.Dice = announcedOn_;
    explanation.OpenLetters = reasoner_.Letters() & ~announced_;
    if (explanation.OpenLetters == 0) {
      explanation.Outcome = TExplanation::TOutcome::Solved;
      TLevel level = TLevel::Easy;
      for (const TStep& s : explanation.Steps) level = std::max(level, LevelOf(s.Rule));
      explanation.Level = level;
    } else {
      explanation.Outcome = TExplanation::TOutcome::Stuck;
    }
    return explanation;
  }

 private:
  // The first rule, in order of level, that makes progress. Within a level, the rule that
  // sees more at once goes first: a full die before the partners of its last letter, a die's
  // count before the only place in each word that it also settles.
  std::optional<TStep> NextStep() {
    if (auto step = FullDieStep()) return step;
    if (auto step = PartnersStep()) return step;
    if (auto step = LastDieStep()) return step;
    if (auto step = CountOnDieStep()) return step;
    if (auto step = OnlyPlaceInWordStep()) return step;
    if (auto step = TiedLettersStep()) return step;
    if (auto step = TiedDiceStep()) return step;
    if (auto step = WordsFillDieStep()) return step;
    return TrialStep();
  }

  void Apply(const TStep& step) {
    for (const TClaim& claim : step.Claims) {
      const int letter = LetterIndex(claim.Letter);
      if (!claim.On) {
        Exclude(open_, letter, claim.Die);
        continue;
      }
      Place(open_, letter, claim.Die);
      announced_ |= BitOf(letter);
      announcedOn_[static_cast<std::size_t>(claim.Die - 1)] |= BitOf(letter);
      toPartner_.push_back({letter, claim.Die});
    }
  }

  // Claims "not on `die`" for each letter of `letters`, in alphabetical order.
  static void AddOff(std::vector<TClaim>& claims, TLetterMask letters, int die) {
    for (TLetterMask m = letters; m != 0; m &= m - 1) {
      claims.push_back({LetterOf(std::countr_zero(m)), die, false});
    }
  }
  // Claims "not on" each of `dice` that is open to it, for each letter of `letters`, letter by
  // letter.
  void AddOffDice(std::vector<TClaim>& claims, TLetterMask letters, unsigned dice) const {
    for (TLetterMask m = letters; m != 0; m &= m - 1) {
      const int letter = std::countr_zero(m);
      for (unsigned b = DiceOf(open_, letter) & dice; b != 0; b &= b - 1) {
        claims.push_back({LetterOf(letter), DieOfBit(b), false});
      }
    }
  }

  // The letters put on a die, in the order of their claims, each once.
  std::optional<TStep> PartnersStep() {
    while (partnered_ < toPartner_.size()) {
      const TCandidate placed = toPartner_[partnered_++];
      const TLetterMask off =
          reasoner_.Partners(placed.Letter) & open_[static_cast<std::size_t>(placed.Die - 1)];
      if (off == 0) continue;
      TStep step{
          .Rule = TRule::Partners, .Letters = BitOf(placed.Letter), .Dice = DieBit(placed.Die)};
      AddOff(step.Claims, off, placed.Die);
      return step;
    }
    return std::nullopt;
  }

  std::optional<TStep> LastDieStep() const {
    for (TLetterMask m = reasoner_.Letters() & ~announced_; m != 0; m &= m - 1) {
      const int letter = std::countr_zero(m);
      const unsigned dice = DiceOf(open_, letter);
      if (!OneBit(dice)) continue;
      return TStep{.Claims = {{LetterOf(letter), DieOfBit(dice), true}},
                   .Rule = TRule::LastDie,
                   .Letters = BitOf(letter),
                   .Dice = dice};
    }
    return std::nullopt;
  }

  std::optional<TStep> FullDieStep() const {
    for (int d = 1; d <= DieCount; ++d) {
      const auto die = static_cast<std::size_t>(d - 1);
      if (Bits(announcedOn_[die]) != FacesPerDie) continue;
      const TLetterMask off = open_[die] & ~announcedOn_[die];
      if (off == 0) continue;
      TStep step{.Rule = TRule::FullDie, .Dice = DieBit(d)};
      AddOff(step.Claims, off, d);
      return step;
    }
    return std::nullopt;
  }

  std::optional<TStep> OnlyPlaceInWordStep() const {
    const auto& words = reasoner_.Words();
    for (std::size_t w = 0; w < words.size(); ++w) {
      for (int d = 1; d <= DieCount; ++d) {
        const TLetterMask only = words[w] & open_[static_cast<std::size_t>(d - 1)];
        if (!OneBit(only) || (only & announced_) != 0) continue;
        return TStep{.Claims = {{LetterOf(std::countr_zero(only)), d, true}},
                     .Rule = TRule::OnlyPlaceInWord,
                     .Word = reasoner_.Name(w),
                     .Letters = only,
                     .Dice = DieBit(d)};
      }
    }
    return std::nullopt;
  }

  std::optional<TStep> CountOnDieStep() const {
    for (int d = 1; d <= DieCount; ++d) {
      const TLetterMask open = open_[static_cast<std::size_t>(d - 1)];
      const TLetterMask taken = open & ~announced_;
      if (Bits(open) != FacesPerDie || taken == 0) continue;
      TStep step{.Rule = TRule::CountOnDie, .Letters = taken, .Dice = DieBit(d)};
      for (TLetterMask m = taken; m != 0; m &= m - 1) {
        step.Claims.push_back({LetterOf(std::countr_zero(m)), d, true});
      }
      return step;
    }
    return std::nullopt;
  }

  std::optional<TStep> TiedLettersStep() const {
    const auto& words = reasoner_.Words();
    const TLetterMask unplaced = Unplaced(open_);
    for (std::size_t w = 0; w < words.size(); ++w) {
      std::optional<TStep> found;
      TReasoner::ForEachTie(open_, words[w], words[w] & unplaced,
                            [&](TLetterMask tied, unsigned dice, TLetterMask others) {
                              found = TStep{.Rule = TRule::TiedLetters,
                                            .Word = reasoner_.Name(w),
                                            .Letters = tied,
                                            .Dice = dice};
                              AddOffDice(found->Claims, others, dice);
                              return true;
                            });
      if (found) return found;
    }
    return std::nullopt;
  }

  std::optional<TStep> TiedDiceStep() const {
    for (unsigned pair : DicePairs) {
      const TLetterMask straddling = TReasoner::Straddling(open_, pair);
      if (straddling == 0) continue;
      TStep step{
          .Rule = TRule::TiedDice, .Letters = TReasoner::Confined(open_, pair), .Dice = pair};
      AddOffDice(step.Claims, straddling, pair);
      return step;
    }
    return std::nullopt;
  }

  std::optional<TStep> WordsFillDieStep() const {
    for (int d = 1; d <= DieCount; ++d) {
      const auto die = static_cast<std::size_t>(d - 1);
      const auto fill = reasoner_.FillingWords(open_, die);
      if (!fill) continue;
      TStep step{.Rule = TRule::WordsFillDie, .Letters = fill->Letters, .Dice = DieBit(d)};
      for (int i = 0; i < fill->Count; ++i) {
        step.Words.push_back(reasoner_.Name(fill->Words[static_cast<std::size_t>(i)]));
      }
      AddOff(step.Claims, open_[die] & ~Placed(open_)[die] & ~fill->Letters, d);
      return step;
    }
    return std::nullopt;
  }

  // Whether supposing `c` can be refuted at all, that is, whether no solution has it. Every claim
  // holds in every solution, so the solutions within what is known stay the puzzle's own, and
  // each one found shows all its letters' dice possible for good.
  bool Refutable(const TCandidate& c) {
    if (solutions_ == 0) return true;
    auto& possible = possible_[static_cast<std::size_t>(c.Letter)];
    if ((possible & DieBit(c.Die)) != 0) return false;
    if (solutions_ == 1 && solutionFound_) return true;
    bool gaveUp = false;
    const auto solution = reasoner_.Solve(TReasoner::Supposing(open_, c), gaveUp);
    if (!solution) return !gaveUp;
    for (int letter = 0; letter < LetterCount; ++letter) {
      possible_[static_cast<std::size_t>(letter)] |= DiceOf(*solution, letter);
    }
    solutionFound_ = true;
    return false;
  }

  std::optional<TStep> TrialStep() {
    if (reasoner_.OutOfBudget()) return std::nullopt;
    std::vector<TCandidate> candidates;
    for (const TCandidate& c : TCandidates(open_)) {
      if (Refutable(c)) candidates.push_back(c);
    }
    // The shallowest trial first; beyond the tried depths, the first refutable supposition with
    // trials nested as deep as it needs.
    for (int nesting : TrialNestings) {
      for (const TCandidate& c : candidates) {
        const auto refutation = reasoner_.Refute(TReasoner::Supposing(open_, c), nesting);
        if (!refutation) continue;
        return TStep{.Claims = {{LetterOf(c.Letter), c.Die, false}},
                     .Rule = TRule::Trial,
                     .Supposition = TClaim{LetterOf(c.Letter), c.Die, true},
                     .Contradiction = refutation->Contradiction,
                     .Depth = refutation->Depth + 1};
      }
    }
    return std::nullopt;
  }

  TReasoner reasoner_;
  std::uint64_t solutions_;
  // Per letter, the dice that some solution found so far gives it.
  std::array<unsigned, LetterCount> possible_{};
  bool solutionFound_ = false;
  TOpen open_{};
  TLetterMask announced_ = 0;  // letters a claim has put on a die
  TOpen announcedOn_{};
  std::vector<TCandidate> toPartner_;  // the letters put on a die, in the order of their claims
  std::size_t partnered_ = 0;          // how many of them the partners rule has looked at
};

}  // namespace

std::string LevelText(TLevel level) {
  constexpr const char* Context = "solver::Explanation";
  switch (level) {
    case TLevel::Easy:
      return platform::Translate(Context, QT_TRANSLATE_NOOP("solver::Explanation", "Easy"));
    case TLevel::Medium:
      return platform::Translate(Context, QT_TRANSLATE_NOOP("solver::Explanation", "Medium"));
    case TLevel::Hard:
      return platform::Translate(Context, QT_TRANSLATE_NOOP("solver::Explanation", "Hard"));
    case TLevel::Expert:
      return platform::Translate(Context, QT_TRANSLATE_NOOP("solver::Explanation", "Expert"));
  }
  return {};
}

TLevel LevelOf(TRule rule) {
  switch (rule) {
    case TRule::NamedDice:
    case TRule::Partners:
    case TRule::LastDie:
    case TRule::FullDie:
      return TLevel::Easy;
    case TRule::OnlyPlaceInWord:
    case TRule::CountOnDie:
      return TLevel::Medium;
    case TRule::TiedLetters:
    case TRule::TiedDice:
    case TRule::WordsFillDie:
      return TLevel::Hard;
    case TRule::Trial:
      return TLevel::Expert;
  }
  return TLevel::Expert;
}

TExplanation Explain(const TPuzzle& puzzle) {
  if (!IsUsable(puzzle)) return TExplanation{.Outcome = TExplanation::TOutcome::NoSolution};
  const std::string start = StartingWordOrder(puzzle, Relate(puzzle)).front();
  return TExplainer(puzzle, CountSolutions(puzzle)).Run(start);
}

std::array<unsigned, LetterCount> KnownAfter(const TPuzzle& puzzle, const TExplanation& explanation,
                                             std::size_t steps) {
  std::array<unsigned, LetterCount> known{};
  for (TLetterMask m = puzzle.Letters; m != 0; m &= m - 1) {
    known[static_cast<std::size_t>(std::countr_zero(m))] = AllDice;
  }
  const std::size_t count = std::min(steps, explanation.Steps.size());
  for (std::size_t s = 0; s < count; ++s) {
    for (const TClaim& claim : explanation.Steps[s].Claims) {
      unsigned& dice = known[static_cast<std::size_t>(LetterIndex(claim.Letter))];
      dice = claim.On ? DieBit(claim.Die) : dice & ~DieBit(claim.Die);
    }
  }
  return known;
}

}  // namespace solver
