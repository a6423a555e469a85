#include "solver/Explanation.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_set>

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
// Rounds of the rules that the trials of a puzzle with several solutions may take in all: they
// look for what every solution shares, and may give up without harm.
constexpr std::int64_t StuckBudget = 200'000;
// The sets of words that one look for words filling a die may try.
constexpr int FillSearchNodes = 4096;

// The letters that can still go on each die, die 1 first.
using TOpen = std::array<TLetterMask, DieCount>;

// The two dice of each group that the tied-dice rule looks at, as dice masks.
constexpr std::array<unsigned, 6> DicePairs = {0b0011, 0b0101, 0b1001, 0b0110, 0b1010, 0b1100};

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
std::vector<TCandidate> Candidates(const TOpen& open) {
  std::vector<TCandidate> candidates;
  const TLetterMask unplaced = Unplaced(open);
  for (int size = 2; size <= DieCount; ++size) {
    for (TLetterMask m = unplaced; m != 0; m &= m - 1) {
      const int letter = std::countr_zero(m);
      const unsigned dice = DiceOf(open, letter);
      if (std::popcount(dice) != size) continue;
      for (unsigned b = dice; b != 0; b &= b - 1) candidates.push_back({letter, DieOfBit(b)});
    }
  }
  return candidates;
}

struct TRefutation {
  TContradiction Contradiction;
  int Depth = 0;  // the nesting of the trials that the refutation needed inside
};

// The rules on a puzzle's words, without a record: what the trials run on.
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
  }

  TLetterMask Letters() const { return letters_; }
  const std::vector<TLetterMask>& Words() const { return words_; }
  const std::string& Name(std::size_t word) const { return *names_[word]; }
  TLetterMask Partners(int letter) const { return partners_[static_cast<std::size_t>(letter)]; }

  void SetBudget(std::int64_t rounds) const { budget_ = rounds; }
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
      if (std::popcount(placed[static_cast<std::size_t>(d - 1)]) > FacesPerDie) {
        return TContradiction{.Kind = TKind::DieOverfull, .Die = d};
      }
    }
    for (int d = 1; d <= DieCount; ++d) {
      if (std::popcount(open[static_cast<std::size_t>(d - 1)]) < FacesPerDie) {
        return TContradiction{.Kind = TKind::DieShort, .Die = d};
      }
    }
    for (std::size_t w = 0; w < words_.size(); ++w) {
      for (int d = 1; d <= DieCount; ++d) {
        const auto die = static_cast<std::size_t>(d - 1);
        if ((words_[w] & open[die]) == 0) {
          return TContradiction{.Kind = TKind::WordWithoutDie, .Die = d, .Word = Name(w)};
        }
        if (std::popcount(words_[w] & placed[die]) > 1) {
          return TContradiction{.Kind = TKind::WordOnOneDie, .Die = d, .Word = Name(w)};
        }
      }
    }
    const TLetterMask unplaced = Unplaced(open);
    for (unsigned pair : DicePairs) {
      const TLetterMask confined = OnDice(open, pair) & ~OnDice(open, AllDice & ~pair) & unplaced;
      const int free = PairFaces - std::popcount(OnDice(placed, pair));
      // Without a free face the pair's full dice say the same, letter by letter.
      if (free > 0 && std::popcount(confined) > free) {
        return TContradiction{
            .Kind = TKind::DiceOverfull, .Letters = confined, .Dice = pair, .FreeFaces = free};
      }
    }
    return std::nullopt;
  }

  // The rules below Expert applied until none makes progress or a contradiction shows.
  std::optional<TContradiction> Propagate(TOpen& open) const {
    for (;;) {
      --budget_;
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
      const std::vector<TCandidate> candidates = Candidates(open);
      std::optional<TCandidate> refuted;
      if (nesting >= Unbounded) {
        // Without a bound any supposition settles: refuted, or a solution lies beyond it.
        if (candidates.empty()) return std::nullopt;
        const TCandidate c = candidates.front();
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

  // A solution within `open`, found by search; none when there is none.
  std::optional<TOpen> Solve(TOpen open) const {
    for (;;) {
      if (Propagate(open)) return std::nullopt;
      const std::vector<TCandidate> candidates = Candidates(open);
      if (candidates.empty()) return open;
      const TCandidate c = candidates.front();
      if (auto solution = Solve(Supposing(open, c))) return solution;
      Exclude(open, c.Letter, c.Die);
    }
  }

  static TOpen Supposing(TOpen open, const TCandidate& c) {
    Place(open, c.Letter, c.Die);
    return open;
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
      if (std::popcount(placed[d]) == FacesPerDie) keep &= placed[d];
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
        if (std::popcount(only) != 1) continue;
        for (std::size_t e = 0; e < DieCount; ++e) {
          if (e != d && (open[e] & only) != 0) {
            open[e] &= ~only;
            changed = true;
          }
        }
      }
    }
    for (std::size_t d = 0; d < DieCount; ++d) {
      if (std::popcount(open[d]) != FacesPerDie) continue;
      for (std::size_t e = 0; e < DieCount; ++e) {
        if (e != d && (open[e] & open[d]) != 0) {
          open[e] &= ~open[d];
          changed = true;
        }
      }
    }
    return changed;
  }

  // Tied letters of a word, and letters confined to two dice that fill their free faces.
  bool ApplyHard(TOpen& open) const {
    bool changed = false;
    for (TLetterMask word : words_) {
      const TLetterMask unplaced = word & Unplaced(open);
      ForEachTie(open, word, unplaced, [&](TLetterMask, unsigned dice, TLetterMask others) {
        for (std::size_t d = 0; d < DieCount; ++d) {
          if ((dice >> d & 1U) && (open[d] & others) != 0) {
            open[d] &= ~others;
            changed = true;
          }
        }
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

 public:
  // Calls act(tied, dice, others) for each set `tied` of two or three letters of `unplaced` (the
  // unplaced letters of `word`) whose dice together are exactly as many: `others` are the
  // word's other letters, which those dice cannot take. Stops when act returns true.
  template <typename TAct>
  static bool ForEachTie(const TOpen& open, TLetterMask word, TLetterMask unplaced, TAct act) {
    std::array<int, LettersPerWord> letters{};
    int count = 0;
    for (TLetterMask m = unplaced; m != 0; m &= m - 1) letters[count++] = std::countr_zero(m);
    if (count < 3) return false;  // two tied letters leave nothing the partners do not
    for (unsigned subset = 1; subset < (1U << count); ++subset) {
      const int size = std::popcount(subset);
      if (size < 2 || size >= count) continue;
      unsigned dice = 0;
      TLetterMask tied = 0;
      for (int i = 0; i < count; ++i) {
        if (subset >> i & 1U) {
          dice |= DiceOf(open, letters[static_cast<std::size_t>(i)]);
          tied |= BitOf(letters[static_cast<std::size_t>(i)]);
        }
      }
      if (std::popcount(dice) != size) continue;
      const TLetterMask others = word & ~tied & OnDice(open, dice);
      if (others != 0 && act(tied, dice, others)) return true;
    }
    return false;
  }

  // The unplaced letters confined to the two dice `pair`, when they are as many as its free
  // faces.
  static TLetterMask Confined(const TOpen& open, unsigned pair) {
    const TLetterMask confined =
        OnDice(open, pair) & ~OnDice(open, AllDice & ~pair) & Unplaced(open);
    const int free = PairFaces - std::popcount(OnDice(Placed(open), pair));
    return std::popcount(confined) == free ? confined : 0;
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
  struct TFill {
    std::vector<std::size_t> Words;
    TLetterMask Letters = 0;  // the words' letters open to the die
  };
  std::optional<TFill> FillingWords(const TOpen& open, std::size_t die) const {
    const TLetterMask placed = Placed(open)[die];
    const int free = FacesPerDie - std::popcount(placed);
    const TLetterMask unplaced = open[die] & ~placed;
    if (free < 1 || std::popcount(unplaced) <= free) return std::nullopt;
    // Each word's letters open to the die, one entry for words alike there.
    std::vector<std::pair<TLetterMask, std::size_t>> needs;
    for (std::size_t w = 0; w < words_.size(); ++w) {
      if ((words_[w] & placed) != 0) continue;
      const TLetterMask letters = words_[w] & open[die];
      if (std::none_of(needs.begin(), needs.end(),
                       [&](const auto& n) { return n.first == letters; }))
        needs.push_back({letters, w});
    }
    std::stable_sort(needs.begin(), needs.end(), [](const auto& a, const auto& b) {
      return std::popcount(a.first) < std::popcount(b.first);
    });
    TFill fill;
    int nodes = FillSearchNodes;
    const auto search = [&](auto& self, std::size_t from, TLetterMask used) -> bool {
      if (static_cast<int>(fill.Words.size()) == free) return used != unplaced;
      for (std::size_t i = from; i < needs.size() && --nodes > 0; ++i) {
        if ((needs[i].first & used) != 0) continue;
        fill.Words.push_back(needs[i].second);
        if (self(self, i + 1, used | needs[i].first)) return true;
        fill.Words.pop_back();
      }
      return false;
    };
    if (!search(search, 0, 0)) return std::nullopt;
    for (std::size_t w : fill.Words) fill.Letters |= words_[w] & open[die];
    return fill;
  }

 private:
  TLetterMask letters_;
  std::vector<TLetterMask> words_;
  std::vector<const std::string*> names_;
  std::array<TLetterMask, LetterCount> partners_{};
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
    if (solutions_ == 1) {
      TOpen after = open_;
      for (const TClaim& claim : named.Claims) Place(after, LetterIndex(claim.Letter), claim.Die);
      solution_ = reasoner_.Solve(after);
    } else if (solutions_ > 1) {
      reasoner_.SetBudget(StuckBudget);
    }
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
  // The first rule, in order of level, that makes progress.
  std::optional<TStep> NextStep() {
    if (auto step = PartnersStep()) return step;
    if (auto step = LastDieStep()) return step;
    if (auto step = FullDieStep()) return step;
    if (auto step = OnlyPlaceInWordStep()) return step;
    if (auto step = CountOnDieStep()) return step;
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
      if (std::popcount(dice) != 1) continue;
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
      if (std::popcount(announcedOn_[die]) != FacesPerDie) continue;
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
        if (std::popcount(only) != 1 || (only & announced_) != 0) continue;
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
      if (std::popcount(open) != FacesPerDie || taken == 0) continue;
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
      for (std::size_t w : fill->Words) step.Words.push_back(reasoner_.Name(w));
      AddOff(step.Claims, open_[die] & ~Placed(open_)[die] & ~fill->Letters, d);
      return step;
    }
    return std::nullopt;
  }

  // Whether supposing `c` can be refuted at all: for one solution, exactly when the solution
  // does not have it; for none, always; for several, when a search finds no solution with it.
  bool Refutable(const TCandidate& c) const {
    if (solutions_ == 0) return true;
    if (solution_)
      return (solution_->at(static_cast<std::size_t>(c.Die - 1)) >> c.Letter & 1U) == 0;
    return reasoner_.Refute(TReasoner::Supposing(open_, c), Unbounded).has_value();
  }

  std::optional<TStep> TrialStep() const {
    if (reasoner_.OutOfBudget()) return std::nullopt;
    std::vector<TCandidate> candidates;
    for (const TCandidate& c : Candidates(open_)) {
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
  std::optional<TOpen> solution_;  // the one solution, with the dice named
  TOpen open_{};
  TLetterMask announced_ = 0;  // letters a claim has put on a die
  TOpen announcedOn_{};
  std::vector<TCandidate> toPartner_;  // the letters put on a die, in the order of their claims
  std::size_t partnered_ = 0;          // how many of them the partners rule has looked at
};

}  // namespace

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
