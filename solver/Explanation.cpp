#include "solver/Explanation.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "solver/Reasoner.h"
#include "solver/Relations.h"
#include "solver/SolutionCount.h"

namespace solver {
namespace {

using namespace known;

// The nestings inside a trial tried in turn, shallowest first: a trial of depth 1 or 2, then
// one as deep as it needs.
constexpr std::array<int, 3> TrialNestings = {0, 1, Unbounded};
// The work that the trials of a puzzle with several solutions may do in all, as words looked at
// by the rounds of the rules (a round looks at every word): they look for what every solution
// shares, and may give up without harm. About 0.1 s; the most that seeded puzzles of several
// solutions took is a twentieth of it.
constexpr std::int64_t StuckBudget = 2'000'000;
// A refutation in this many rounds of the rules is taken without looking for a quicker one: its
// chain is short already, and the look costs a propagation for every candidate.
constexpr int QuickRefutation = 2;
// The candidates after the first refuted one that the look for a quicker refutation tries.
constexpr int QuickLooks = 6;
// Records name the claim that made a fact: claim c of step s of the explanation (from 0) is
// s * ClaimSlots + c, claim c of link l of a trial's chain ChainBase + l * ClaimSlots + c;
// NoRecord for what came before (a trial's supposition, what a player knows).
constexpr int NoRecord = -1;
constexpr int ClaimSlots = LetterCount * DieCount;
constexpr int ChainBase = 1 << 24;
// The candidates after the first refuted one whose chains are written to find the shortest.
constexpr int ChainLooks = 12;
// The same for a trial that goes before the Hard rules: none, its refutation is bounded
// already, and a look costs a chain written for every candidate.
constexpr int FirstChainLooks = 0;
// About the words of a link that places a letter, and of one that keeps letters off dice
// without the letters and the words it names.
constexpr std::size_t PlacementLength = 5;
constexpr std::size_t ExclusionLength = 6;
// About the words of a claim, of one cause of a placement, of a trial's reason less its chain
// (the supposition and the contradiction), and of the other reasons without the letters named.
constexpr std::size_t ClaimLength = 4;
constexpr std::size_t CauseLength = 4;
constexpr std::size_t TrialLength = 12;
constexpr std::size_t OtherReasonLength = 6;
// The starting words, among the best few by weight at the lowest level, whose explanations are
// written in full to keep the shortest to read.
constexpr std::size_t Finalists = 2;
// The longest chains (ChainLength) of the trials that, in the explanations of an Expert puzzle
// written in full, go before the Hard rules: each finalist is written in the rules' order and
// under each limit, and the shortest to read kept. A trial of a short chain can replace a Hard
// step's exclusions and the steps that cite them; one of a longer chain, a few such steps at once.
constexpr std::array<std::size_t, 2> TrialsFirst = {10, 60};
// How much heavier than the lightest run at the lowest level a run may grow before it stops, in
// percent: the finalists come from the runs that finish.
constexpr std::size_t SlackPercent = 20;

// The step or link (ChainBase + link) of a record, and the record of its claim `claim`.
int ItemOf(int record) {
  return record >= ChainBase ? ChainBase + (record - ChainBase) / ClaimSlots : record / ClaimSlots;
}
int RecordOf(int item, std::size_t claim) {
  if (item == NoRecord) return NoRecord;
  return item >= ChainBase ? ChainBase + (item - ChainBase) * ClaimSlots + static_cast<int>(claim)
                           : item * ClaimSlots + static_cast<int>(claim);
}

// What the explainer knows: what is open, the letters placed, and which record made each claim.
struct TBoard {
  TOpen Open{};
  TOpen On{};  // per die, the letters a claim has put on it
  TLetterMask Announced = 0;
  std::array<int, LetterCount> PlacedBy{};
  std::array<std::array<int, DieCount>, LetterCount> OffBy{};  // per letter and die
};

// The records a fact rests on: claims of the explanation's steps and of a chain's links, as
// records relative to their base; All for every one before it.
struct TSupport {
  bool All = false;
  std::vector<int> Steps{};
  std::vector<int> Links{};
  void Add(int record) {
    if (record >= ChainBase) {
      Links.push_back(record - ChainBase);
    } else if (record >= 0) {
      Steps.push_back(record);
    }
  }
  void Add(const TSupport& other) {
    All |= other.All;
    Steps.insert(Steps.end(), other.Steps.begin(), other.Steps.end());
  }
};

// Per step or link, per claim, whether something kept rests on it.
using TNeeded = std::vector<std::vector<bool>>;

// Marks in `needed` the claims that `records` (relative records) name, and for All every claim
// of the items below `below`.
void Mark(TNeeded& needed, bool all, const std::vector<int>& records, std::size_t below) {
  if (all) {
    for (std::size_t i = 0; i < below; ++i) std::fill(needed[i].begin(), needed[i].end(), true);
  }
  for (int record : records) {
    needed[static_cast<std::size_t>(record / ClaimSlots)]
          [static_cast<std::size_t>(record % ClaimSlots)] = true;
  }
}

TNeeded NoneNeeded(const std::vector<TStep>& steps) {
  TNeeded needed(steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) needed[i].assign(steps[i].Claims.size(), false);
  return needed;
}

// Whether any claim of `claims` is needed.
bool AnyNeeded(const std::vector<bool>& claims) {
  return std::find(claims.begin(), claims.end(), true) != claims.end();
}

// `step`'s claims less those not needed.
void KeepNeeded(TStep& step, const std::vector<bool>& needed) {
  std::vector<TClaim> kept;
  for (std::size_t c = 0; c < step.Claims.size(); ++c) {
    if (needed[c]) kept.push_back(step.Claims[c]);
  }
  step.Claims = std::move(kept);
}

bool Completes(const TStep& step);

// What a step costs a reader, about its words over four: a placement that completes its word
// is the shortest, a trial's chain the longest.
std::size_t Weight(const TStep& step) {
  switch (step.Rule) {
    case TRule::LastDie:
      return Completes(step) ? 2 : 5;
    case TRule::Trial:
      return 10;
    default:
      return 4;
  }
}

// What a trial's chain costs a reader, about in words: a placement, or an exclusion with each
// letter it names and what its reason names.
std::size_t ChainLength(const std::vector<TStep>& links) {
  std::size_t length = 0;
  for (const TStep& link : links) {
    switch (link.Rule) {
      case TRule::LastDie:
      case TRule::OnlyPlaceInWord:
        length += PlacementLength;
        break;
      case TRule::TiedDice:
        length +=
            ExclusionLength + link.Claims.size() + static_cast<std::size_t>(Bits(link.Letters));
        break;
      case TRule::WordsFillDie:
        length += ExclusionLength + link.Claims.size() + link.Words.size();
        break;
      default:
        length += ExclusionLength + link.Claims.size();
    }
  }
  return length;
}

// What the steps of an explanation with chains cost a reader, about in words: each claim, and
// each reason by what it names.
std::size_t ReadingLength(const std::vector<TStep>& steps) {
  std::size_t length = 0;
  for (const TStep& step : steps) {
    length += 1 + ClaimLength * step.Claims.size();
    switch (step.Rule) {
      case TRule::LastDie:
        length += Completes(step) ? 2 : CauseLength * step.Causes.size();
        break;
      case TRule::Trial:
        length += TrialLength + ChainLength(step.Chain);
        // A short die names the letters left for it.
        if (step.Contradiction && step.Contradiction->Kind == TContradiction::TKind::DieShort) {
          length += static_cast<std::size_t>(Bits(step.Contradiction->Letters));
        }
        break;
      case TRule::WordsFillDie:
        length += 3 + step.Words.size();
        break;
      default:
        length += OtherReasonLength + static_cast<std::size_t>(Bits(step.Letters));
    }
  }
  return length;
}

// A run stops as soon as it cannot beat the best so far: a level above Level, or at that level
// steps that weigh as much as Steps (Weight).
struct TBound {
  TLevel Level = TLevel::Expert;
  std::size_t Steps = 0;
};

bool Completes(const TStep& step) {
  return step.Causes.size() == 1 && step.Causes.front().Kind == TCause::TKind::Word &&
         Bits(step.Causes.front().Dice) == DieCount - 1;
}

// The explanation as it is written from one starting word: the rules tried in order, each step
// recorded and applied.
class TExplainer {
 public:
  // `solution`: for a puzzle with one solution, that solution with the dice named after the
  // starting word; `chains`: whether trials get their chains; `trialsFirst`: for a puzzle known
  // to be Expert, with chains, the longest chain (ChainLength) of a trial that goes before the
  // Hard rules.
  TExplainer(const TReasoner& reasoner, std::uint64_t solutions, std::optional<TOpen> solution,
             bool chains, std::optional<std::size_t> trialsFirst = std::nullopt)
      : reasoner_(reasoner),
        solutions_(solutions),
        solution_(solution),
        chains_(chains),
        trialsFirst_(chains ? trialsFirst : std::nullopt) {}

  // None when `bound` stops it.
  std::optional<TExplanation> Run(const std::string& start, std::optional<TBound> bound) {
    TStep named{.Rule = TRule::NamedDice, .Word = start};
    for (int d = 1; d <= DieCount; ++d) {
      named.Claims.push_back({start[static_cast<std::size_t>(d - 1)], d, true});
    }
    return Continue(EmptyBoard(), std::move(named), bound);
  }

  // From `known` (per letter the dice open to it): the steps that follow from it.
  TExplanation RunFrom(const std::array<unsigned, LetterCount>& known) {
    TBoard board = EmptyBoard();
    board.Open.fill(0);
    for (TLetterMask m = reasoner_.Letters(); m != 0; m &= m - 1) {
      const int letter = std::countr_zero(m);
      const unsigned dice = known[static_cast<std::size_t>(letter)] & AllDice;
      for (unsigned b = dice; b != 0; b &= b - 1) {
        board.Open[static_cast<std::size_t>(std::countr_zero(b))] |= BitOf(letter);
      }
      if (OneBit(dice)) {
        board.Announced |= BitOf(letter);
        board.On[static_cast<std::size_t>(DieOfBit(dice) - 1)] |= BitOf(letter);
      }
    }
    reasoner_.Settle(board.Open, board.On);
    TExplanation explanation{.Solutions = solutions_};
    if (auto contradiction = reasoner_.Check(board.Open)) {
      explanation.Outcome = TExplanation::TOutcome::NoSolution;
      explanation.Contradiction = contradiction;
      return explanation;
    }
    if (solutions_ > 1) reasoner_.SetBudget(StuckBudget);
    return *Continue(board, NextStep(board, TLevel::Expert).Step, std::nullopt);
  }

 private:
  TBoard EmptyBoard() const {
    TBoard board;
    board.Open.fill(reasoner_.Letters());
    board.PlacedBy.fill(NoRecord);
    for (auto& dice : board.OffBy) dice.fill(NoRecord);
    return board;
  }

  // The steps from `first` on, applied to `board`.
  std::optional<TExplanation> Continue(TBoard board, std::optional<TStep> first,
                                       std::optional<TBound> bound) {
    if (solutions_ > 1) reasoner_.SetBudget(StuckBudget);
    TExplanation explanation;
    explanation.Solutions = solutions_;
    TLevel level = TLevel::Easy;
    const TLevel ceiling = bound ? bound->Level : TLevel::Expert;
    std::size_t weight = 0;
    for (std::optional<TStep> step = std::move(first); step;) {
      level = std::max(level, LevelOf(step->Rule));
      weight += Weight(*step);
      if (bound && (level > bound->Level || (level == bound->Level && weight >= bound->Steps))) {
        return std::nullopt;
      }
      if (chains_) {
        supports_.push_back(step->Rule == TRule::Trial ? trialSupport_ : StepSupport(board, *step));
      }
      Apply(board, *step, static_cast<int>(explanation.Steps.size()));
      explanation.Steps.push_back(std::move(*step));
      if (auto contradiction = reasoner_.Check(board.Open)) {
        explanation.Outcome = TExplanation::TOutcome::NoSolution;
        explanation.Contradiction = contradiction;
        return explanation;
      }
      TNext next = NextStep(board, ceiling);
      if (next.Beyond) return std::nullopt;
      step = std::move(next.Step);
    }
    explanation.Dice = board.On;
    explanation.OpenLetters = reasoner_.Letters() & ~board.Announced;
    if (explanation.OpenLetters == 0) {
      explanation.Outcome = TExplanation::TOutcome::Solved;
      if (chains_) LeaveOutUnused(explanation.Steps);
      // The level of the steps kept: those a reader follows.
      level = TLevel::Easy;
      for (const TStep& s : explanation.Steps) level = std::max(level, LevelOf(s.Rule));
      explanation.Level = level;
    } else {
      explanation.Outcome = TExplanation::TOutcome::Stuck;
    }
    return explanation;
  }

  struct TNext {
    std::optional<TStep> Step{};
    bool Beyond = false;  // the next step needs a rule above the ceiling
  };

  // The first rule, in order of level, that makes progress, none above `ceiling`. Within a
  // level, the rule that sees more at once goes first: a die's count before the only place in
  // each word that it also settles.
  TNext NextStep(const TBoard& board, TLevel ceiling) {
    // A trial with a short chain can read shorter than a Hard rule's exclusions and the steps
    // that cite them; where the puzzle is Expert anyway, it may go first.
    const bool trialsFirst = trialsFirst_ && ceiling == TLevel::Expert;
    TNext next = NextBelowExpert(board, trialsFirst ? TLevel::Medium : ceiling);
    if (trialsFirst && next.Beyond) {
      // A chain reads about a placement a round of the rules.
      const auto rounds = static_cast<int>(*trialsFirst_ / PlacementLength) + 1;
      auto trial = TrialStep(board, rounds);
      if (trial && ChainLength(trial->Chain) <= *trialsFirst_) {
        return {std::move(trial)};
      }
      next = HardStep(board, ceiling);
    }
    if (next.Step || next.Beyond || ceiling < TLevel::Expert) return next;
    if ((board.Announced & reasoner_.Letters()) == reasoner_.Letters()) return {};
    return {TrialStep(board)};
  }

  // A chain's next step: the rules below Expert, none above `ceiling`.
  std::optional<TStep> NextRuleStep(const TBoard& board, TLevel ceiling) const {
    return NextBelowExpert(board, ceiling).Step;
  }

  // The first rule below Expert, in order of level, that makes progress, none above `ceiling`.
  TNext NextBelowExpert(const TBoard& board, TLevel ceiling) const {
    if (auto step = LastDieStep(board)) return {std::move(step)};
    if (auto step = EliminationStep(board)) return {std::move(step)};
    if ((board.Announced & reasoner_.Letters()) == reasoner_.Letters()) return {};
    if (ceiling < TLevel::Medium) return {.Beyond = true};
    TOpen open = board.Open;  // the recorded rules leave it as it is
    TStep step;
    if (reasoner_.CountOnDie(open, board.On, &step) ||
        reasoner_.OnlyPlaceInWord(open, board.On, &step)) {
      return {std::move(step)};
    }
    if (ceiling < TLevel::Hard) return {.Beyond = true};
    return HardStep(board, ceiling);
  }

  // The first Hard rule that makes progress, where the rules below it make none.
  TNext HardStep(const TBoard& board, TLevel ceiling) const {
    TOpen open = board.Open;  // the recorded rules leave it as it is
    TStep step;
    if (reasoner_.TiedLetters(open, board.On, &step) || reasoner_.TiedDice(open, board.On, &step) ||
        reasoner_.WordsFillDie(open, board.On, &step)) {
      return {std::move(step)};
    }
    if (ceiling < TLevel::Expert) return {.Beyond = true};
    return {};
  }

  // Leaves out the claims that place no letter and that no later step rests on, and the steps
  // left without claims, the steps' numbers in the reasons following.
  void LeaveOutUnused(std::vector<TStep>& steps) const {
    TNeeded needed = NoneNeeded(steps);
    for (std::size_t s = 0; s < steps.size(); ++s) {
      for (std::size_t c = 0; c < steps[s].Claims.size(); ++c) {
        needed[s][c] = steps[s].Claims[c].On;
      }
    }
    for (std::size_t s = steps.size(); s-- > 0;) {
      if (AnyNeeded(needed[s])) Mark(needed, supports_[s].All, supports_[s].Steps, s);
    }
    std::vector<int> number(steps.size());
    std::vector<TStep> kept;
    for (std::size_t s = 0; s < steps.size(); ++s) {
      if (!AnyNeeded(needed[s])) continue;
      KeepNeeded(steps[s], needed[s]);
      kept.push_back(std::move(steps[s]));
      number[s] = static_cast<int>(kept.size());
    }
    for (TStep& step : kept) {
      for (TCause& cause : step.Causes) {
        if (cause.Kind == TCause::TKind::Step) {
          cause.Step = number[static_cast<std::size_t>(cause.Step - 1)];
        }
      }
    }
    steps = std::move(kept);
  }

  // Applies `step`, made by `item` (a step, ChainBase + a link, or NoRecord).
  void Apply(TBoard& board, const TStep& step, int item) const {
    for (std::size_t c = 0; c < step.Claims.size(); ++c) {
      const TClaim& claim = step.Claims[c];
      const int record = RecordOf(item, c);
      const int letter = LetterIndex(claim.Letter);
      const auto die = static_cast<std::size_t>(claim.Die - 1);
      if (!claim.On) {
        if ((board.Open[die] & BitOf(letter)) != 0) {
          board.OffBy[static_cast<std::size_t>(letter)][die] = record;
        }
        Exclude(board.Open, letter, claim.Die);
        continue;
      }
      Place(board.Open, letter, claim.Die);
      board.Announced |= BitOf(letter);
      board.On[die] |= BitOf(letter);
      board.PlacedBy[static_cast<std::size_t>(letter)] = record;
    }
    reasoner_.Settle(board.Open, board.On);
  }

  // Why the letter with index `letter` is not on `dice`: the words whose placed letters keep it
  // off, the one that rules out most of them first, then the full dice, then the steps that
  // ruled it out.
  std::vector<TCause> Causes(const TBoard& board, int letter, unsigned dice) const {
    std::vector<TCause> causes;
    const TLetterMask self = BitOf(letter);
    unsigned left = dice;
    while (left != 0) {
      std::size_t best = 0;
      unsigned bestDice = 0;
      for (std::size_t w = 0; w < reasoner_.Words(); ++w) {
        const TLetterMask word = reasoner_.Word(w);
        if ((word & self) == 0) continue;
        unsigned covered = 0;
        for (unsigned b = left; b != 0; b &= b - 1) {
          if ((word & ~self & board.On[static_cast<std::size_t>(std::countr_zero(b))]) != 0) {
            covered |= b & (~b + 1);
          }
        }
        if (Bits(covered) > Bits(bestDice)) {
          best = w;
          bestDice = covered;
        }
      }
      if (bestDice == 0) break;
      TCause cause{.Kind = TCause::TKind::Word, .Word = reasoner_.Name(best), .Dice = bestDice};
      for (unsigned b = bestDice; b != 0; b &= b - 1) {
        const TLetterMask on =
            reasoner_.Word(best) & board.On[static_cast<std::size_t>(std::countr_zero(b))];
        cause.Letters += LetterOf(std::countr_zero(on));
      }
      causes.push_back(std::move(cause));
      left &= ~bestDice;
    }
    unsigned full = 0;
    for (unsigned b = left; b != 0; b &= b - 1) {
      if (Bits(board.On[static_cast<std::size_t>(std::countr_zero(b))]) == FacesPerDie) {
        full |= b & (~b + 1);
      }
    }
    if (full != 0) causes.push_back({.Kind = TCause::TKind::FullDie, .Dice = full});
    left &= ~full;
    for (unsigned b = left; b != 0; b &= b - 1) {
      const auto die = static_cast<std::size_t>(std::countr_zero(b));
      const int record = board.OffBy[static_cast<std::size_t>(letter)][die];
      if (record == NoRecord) continue;
      const int step = ItemOf(record) + 1;
      const auto same = std::find_if(causes.begin(), causes.end(), [&](const TCause& c) {
        return c.Kind == TCause::TKind::Step && c.Step == step;
      });
      if (same != causes.end()) {
        same->Dice |= b & (~b + 1);
      } else {
        causes.push_back({.Kind = TCause::TKind::Step, .Dice = b & (~b + 1), .Step = step});
      }
    }
    return causes;
  }

  // A word letter with one die left: one that completes its word first, else the first in
  // alphabetical order.
  std::optional<TStep> LastDieStep(const TBoard& board) const {
    std::optional<TStep> first;
    for (TLetterMask m = reasoner_.WordLetters() & ~board.Announced; m != 0; m &= m - 1) {
      const int letter = std::countr_zero(m);
      const unsigned dice = DiceOf(board.Open, letter);
      if (!OneBit(dice)) continue;
      TStep step{.Claims = {{LetterOf(letter), DieOfBit(dice), true}},
                 .Rule = TRule::LastDie,
                 .Letters = BitOf(letter),
                 .Dice = dice,
                 .Causes = Causes(board, letter, AllDice & ~dice)};
      if (Completes(step)) return step;
      if (!first) first = std::move(step);
    }
    return first;
  }

  // Only free letters left, each with one die: they fill the free faces.
  std::optional<TStep> EliminationStep(const TBoard& board) const {
    const TLetterMask left = reasoner_.Letters() & ~board.Announced;
    if (left == 0 || (left & reasoner_.WordLetters()) != 0) return std::nullopt;
    TStep step{.Rule = TRule::Elimination, .Letters = left};
    for (TLetterMask m = left; m != 0; m &= m - 1) {
      const int letter = std::countr_zero(m);
      const unsigned dice = DiceOf(board.Open, letter);
      if (!OneBit(dice)) return std::nullopt;
      step.Claims.push_back({LetterOf(letter), DieOfBit(dice), true});
    }
    return step;
  }

  // Whether supposing `c` can be refuted at all, that is, whether no solution has it. Every
  // claim holds in every solution, so the solutions within what is known stay the puzzle's own,
  // and each one found shows all its letters' dice possible for good.
  bool Refutable(const TBoard& board, const TCandidate& c) {
    if (solutions_ == 0) return true;
    if (solution_)
      return ((*solution_)[static_cast<std::size_t>(c.Die - 1)] & BitOf(c.Letter)) == 0;
    auto& possible = possible_[static_cast<std::size_t>(c.Letter)];
    if ((possible & DieBit(c.Die)) != 0) return false;
    bool gaveUp = false;
    const auto solution = reasoner_.Solve(TReasoner::Supposing(board.Open, c), gaveUp);
    if (!solution) return !gaveUp;
    for (int letter = 0; letter < LetterCount; ++letter) {
      possible_[static_cast<std::size_t>(letter)] |= DiceOf(*solution, letter);
    }
    return false;
  }

  // The trial step of `c` refuted so: the letter off the die, and on its last die if one is
  // left.
  static TStep TrialOf(const TBoard& board, const TCandidate& c, const TRefutation& refutation) {
    TStep step{.Claims = {{LetterOf(c.Letter), c.Die, false}},
               .Rule = TRule::Trial,
               .Supposition = TClaim{LetterOf(c.Letter), c.Die, true},
               .Contradiction = refutation.Contradiction,
               .Depth = refutation.Depth + 1};
    const unsigned rest = DiceOf(board.Open, c.Letter) & ~DieBit(c.Die);
    if (OneBit(rest)) step.Claims.push_back({LetterOf(c.Letter), DieOfBit(rest), true});
    return step;
  }

  // The trial step; with `mostRounds`, only one without a trial inside, refuted within that
  // many rounds of the rules.
  std::optional<TStep> TrialStep(const TBoard& board,
                                 int mostRounds = std::numeric_limits<int>::max()) {
    if (reasoner_.OutOfBudget()) return std::nullopt;
    const bool bounded = mostRounds != std::numeric_limits<int>::max();
    std::vector<TCandidate> candidates;
    for (const TCandidate& c : TCandidates(board.Open)) {
      if (Refutable(board, c)) candidates.push_back(c);
    }
    // The shallowest trial first, and of those without a trial inside, the one refuted in the
    // fewest rounds of the rules among the first found and the few candidates after it (the
    // first among equals): its chain is the shortest to read. Beyond the tried depths, the first
    // refutable supposition with trials nested as deep as it needs.
    for (int nesting : TrialNestings) {
      if (bounded && nesting > 0) break;
      std::optional<std::pair<TCandidate, TRefutation>> found;
      int looks = QuickLooks;
      for (const TCandidate& c : candidates) {
        if (found && looks-- == 0) break;
        // Only a refutation in fewer rounds than the best so far counts.
        const int most = found ? found->second.Rounds - 1 : mostRounds;
        const auto refutation =
            reasoner_.Refute(TReasoner::Supposing(board.Open, c), nesting, most);
        if (!refutation) continue;
        found.emplace(c, *refutation);
        if (nesting > 0 || refutation->Rounds <= QuickRefutation) break;
      }
      if (!found) continue;
      TStep step = TrialOf(board, found->first, found->second);
      trialSupport_ = TSupport{.All = true};
      if (!chains_) return step;
      if (nesting == 0) {
        return ShortestTrial(board, candidates, std::move(step), *found, mostRounds);
      }
      if (auto chain = ChainOf(board, found->first, step.Depth))
        Attach(board, step, std::move(*chain));
      return step;
    }
    return std::nullopt;
  }

  // Of the trials without a trial inside, `found` and those of the few candidates after it,
  // the one whose chain is the shortest to read (the first among equals).
  TStep ShortestTrial(const TBoard& board, const std::vector<TCandidate>& candidates, TStep step,
                      const std::pair<TCandidate, TRefutation>& found, int mostRounds) {
    std::optional<TChain> best = ChainOf(board, found.first, step.Depth);
    auto at = std::find_if(candidates.begin(), candidates.end(), [&](const TCandidate& c) {
      return c.Letter == found.first.Letter && c.Die == found.first.Die;
    });
    // Only letters with as many dice open as the first: with fewer, a refutation places it.
    const int dice = Bits(DiceOf(board.Open, found.first.Letter));
    // A trial before the Hard rules looks at fewer: its refutations are bounded already.
    int looks = mostRounds == std::numeric_limits<int>::max() ? ChainLooks : FirstChainLooks;
    for (++at; at != candidates.end() && looks-- > 0; ++at) {
      if (Bits(DiceOf(board.Open, at->Letter)) != dice) break;
      const auto refutation =
          reasoner_.Refute(TReasoner::Supposing(board.Open, *at), 0, mostRounds);
      if (!refutation) continue;
      auto chain = ChainOf(board, *at, 1);
      if (!chain || (best && chain->Length() >= best->Length())) continue;
      best = std::move(chain);
      step = TrialOf(board, *at, *refutation);
    }
    if (best) Attach(board, step, std::move(*best));
    return step;
  }

  // Inside a chain: the first supposition that trials nested at most `nesting` deep refute.
  std::optional<TStep> InnerTrial(const TBoard& board, int nesting) const {
    for (int inner : TrialNestings) {
      if (inner > nesting) break;
      for (const TCandidate& c : TCandidates(board.Open)) {
        if (const auto r = reasoner_.Refute(TReasoner::Supposing(board.Open, c), inner)) {
          return TrialOf(board, c, *r);
        }
      }
    }
    return std::nullopt;
  }

  // What keeps the letter with index `letter` off die `die` rests on.
  void SupportOff(const TBoard& board, int letter, int die, TSupport& support) const {
    if ((board.Announced & BitOf(letter)) != 0) {
      support.Add(board.PlacedBy[static_cast<std::size_t>(letter)]);
      return;
    }
    const std::vector<TCause> causes = Causes(board, letter, DieBit(die));
    if (causes.empty()) support.All = true;
    for (const TCause& cause : causes) AddCause(board, letter, cause, support);
  }
  // What `cause`, one that keeps the letter with index `letter` off some dice, rests on.
  void AddCause(const TBoard& board, int letter, const TCause& cause, TSupport& support) const {
    switch (cause.Kind) {
      case TCause::TKind::Word:
        AddPlaced(board, LetterMask(cause.Letters), support);
        return;
      case TCause::TKind::FullDie:
        AddPlaced(board, OnDice(board.On, cause.Dice), support);
        return;
      case TCause::TKind::Step:
        for (unsigned b = cause.Dice; b != 0; b &= b - 1) {
          support.Add(board.OffBy[static_cast<std::size_t>(letter)]
                                 [static_cast<std::size_t>(std::countr_zero(b))]);
        }
        return;
    }
  }
  // What placed `letters` rests on: a claim, or for a letter left with one die and not yet
  // claimed, what keeps it off the others.
  void AddPlaced(const TBoard& board, TLetterMask letters, TSupport& support) const {
    for (TLetterMask m = letters; m != 0; m &= m - 1) {
      const int letter = std::countr_zero(m);
      if ((board.Announced & BitOf(letter)) == 0) {
        SupportOffAll(board, BitOf(letter), AllDice & ~DiceOf(board.Open, letter), support);
        continue;
      }
      support.Add(board.PlacedBy[static_cast<std::size_t>(letter)]);
    }
  }

  // What ruling each letter of `letters` off each of `dice` rests on.
  void SupportOffAll(const TBoard& board, TLetterMask letters, unsigned dice,
                     TSupport& support) const {
    for (TLetterMask m = letters; m != 0; m &= m - 1) {
      for (unsigned b = dice; b != 0; b &= b - 1) {
        SupportOff(board, std::countr_zero(m), DieOfBit(b & (~b + 1)), support);
      }
    }
  }

  // What a step of a chain, before it applies, rests on.
  TSupport StepSupport(const TBoard& board, const TStep& step) const {
    TSupport support;
    const auto die = static_cast<std::size_t>(DieOfBit(step.Dice & (~step.Dice + 1)) - 1);
    switch (step.Rule) {
      case TRule::LastDie:
        for (const TCause& cause : step.Causes) {
          AddCause(board, std::countr_zero(step.Letters), cause, support);
        }
        break;
      case TRule::OnlyPlaceInWord:
        SupportOffAll(board, LetterMask(step.Word) & ~step.Letters, step.Dice, support);
        break;
      case TRule::CountOnDie:
        SupportOffAll(board, reasoner_.Letters() & ~board.Open[die], step.Dice, support);
        break;
      case TRule::TiedLetters:
        SupportOffAll(board, step.Letters, AllDice & ~step.Dice, support);
        break;
      case TRule::TiedDice:
        SupportOffAll(board, step.Letters, AllDice & ~step.Dice, support);
        AddPlaced(board, OnDice(board.On, step.Dice), support);
        break;
      case TRule::WordsFillDie:
        for (const std::string& word : step.Words) {
          SupportOffAll(board, LetterMask(word) & ~board.Open[die], step.Dice, support);
        }
        AddPlaced(board, board.On[die], support);
        break;
      case TRule::NamedDice:
      case TRule::Elimination:
      case TRule::Trial:
        support.All = true;
    }
    return support;
  }

  TSupport ContradictionSupport(const TBoard& board, const TContradiction& c) const {
    using TKind = TContradiction::TKind;
    TSupport support;
    const auto die = static_cast<std::size_t>(std::max(c.Die, 1) - 1);
    switch (c.Kind) {
      case TKind::LetterWithoutDie:
        SupportOffAll(board, LetterBit(c.Letter), AllDice, support);
        break;
      case TKind::WordWithoutDie:
        SupportOffAll(board, LetterMask(c.Word), DieBit(c.Die), support);
        break;
      case TKind::DieOverfull:
        AddPlaced(board, Placed(board.Open)[die], support);
        break;
      case TKind::WordOnOneDie:
        AddPlaced(board, LetterMask(c.Word) & Placed(board.Open)[die], support);
        break;
      case TKind::DieShort:
        SupportOffAll(board, reasoner_.Letters() & ~board.Open[die], DieBit(c.Die), support);
        break;
      case TKind::DiceOverfull:
        SupportOffAll(board, c.Letters, AllDice & ~c.Dice, support);
        AddPlaced(board, OnDice(board.On, c.Dice), support);
        break;
    }
    return support;
  }

  // A trial's chain: its links, what it rests on among the steps before it, and where it led.
  struct TChain {
    std::vector<TStep> Links{};
    TSupport Support{};
    TContradiction Contradiction{};
    // What the chain costs a reader, about in words: a placement, or an exclusion with each
    // letter it names and what its reason names.
    std::size_t Length() const { return ChainLength(Links); }
  };

  // The chain of a trial of `depth`, the supposition `c` on `before`: the steps the rules below
  // Expert take under it (trials inside when the trial is deeper than 1) until the
  // contradiction, kept and with those of their claims that the contradiction rests on. None
  // when no contradiction is so reached.
  std::optional<TChain> ChainOf(const TBoard& before, const TCandidate& c, int depth) const {
    // The rules up to Medium first: their chains are the easier to follow.
    if (auto chain = ChainOf(before, c, depth, TLevel::Medium)) return chain;
    return ChainOf(before, c, depth, TLevel::Hard);
  }
  std::optional<TChain> ChainOf(const TBoard& before, const TCandidate& c, int depth,
                                TLevel ceiling) const {
    TBoard board = before;
    Apply(board, TStep{.Claims = {{LetterOf(c.Letter), c.Die, true}}}, NoRecord);
    std::vector<TStep> links;
    std::vector<TSupport> supports;
    std::optional<TContradiction> contradiction;
    while (!(contradiction = reasoner_.Check(board.Open))) {
      std::optional<TStep> next = NextRuleStep(board, ceiling);
      if (!next && depth > 1) next = InnerTrial(board, depth - 2);
      if (!next) return std::nullopt;
      supports.push_back(StepSupport(board, *next));
      Apply(board, *next, ChainBase + static_cast<int>(links.size()));
      links.push_back(std::move(*next));
    }
    TNeeded needed = NoneNeeded(links);
    const TSupport last = ContradictionSupport(board, *contradiction);
    Mark(needed, last.All, last.Links, links.size());
    TChain chain{.Support = last, .Contradiction = *contradiction};
    for (std::size_t i = links.size(); i-- > 0;) {
      if (!AnyNeeded(needed[i])) continue;
      Mark(needed, supports[i].All, supports[i].Links, i);
      chain.Support.Add(supports[i]);
    }
    for (std::size_t i = 0; i < links.size(); ++i) {
      if (!AnyNeeded(needed[i])) continue;
      TStep& link = links[i];
      KeepNeeded(link, needed[i]);
      if (link.Rule == TRule::LastDie && !link.Causes.empty() &&
          link.Causes.front().Kind == TCause::TKind::Word) {
        link.Word = link.Causes.front().Word;
      }
      chain.Links.push_back(std::move(link));
    }
    return chain;
  }

  // `trial` with `chain`, and what it rests on: the chain, and for a letter put on its last die,
  // what keeps it off the dice other than the supposed one.
  void Attach(const TBoard& board, TStep& trial, TChain chain) {
    trialSupport_ = std::move(chain.Support);
    const int letter = LetterIndex(trial.Supposition->Letter);
    if (trial.Claims.size() > 1) {
      SupportOffAll(board, BitOf(letter), AllDice & ~DiceOf(board.Open, letter), trialSupport_);
    }
    trial.Contradiction = chain.Contradiction;
    trial.Chain = std::move(chain.Links);
  }

  const TReasoner& reasoner_;
  std::uint64_t solutions_;
  std::optional<TOpen> solution_;
  bool chains_;
  std::optional<std::size_t> trialsFirst_;
  // Per letter, the dice that some solution found so far gives it.
  std::array<unsigned, LetterCount> possible_{};
  // With chains: per step, what it rests on; and that of the trial found last.
  std::vector<TSupport> supports_;
  TSupport trialSupport_;
};

// `solution` with its dice named after `start` instead: die k the one holding start's k-th
// letter.
TOpen Renamed(const TOpen& solution, const std::string& start) {
  TOpen renamed{};
  for (std::size_t k = 0; k < DieCount; ++k) {
    const int letter = LetterIndex(start[k]);
    for (const TLetterMask die : solution) {
      if ((die & BitOf(letter)) != 0) renamed[k] = die;
    }
  }
  return renamed;
}

}  // namespace

TLevel LevelOf(TRule rule) {
  switch (rule) {
    case TRule::NamedDice:
    case TRule::LastDie:
    case TRule::Elimination:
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
  const TReasoner reasoner(puzzle);
  std::vector<std::string> starts;
  for (std::string& word : StartingWordOrder(puzzle, Relate(puzzle))) {
    if (IsFullWord(word)) starts.push_back(std::move(word));
  }
  const std::uint64_t solutions = CountSolutions(puzzle);
  const auto once = [&](const std::string& start, std::optional<TOpen> solution,
                        std::optional<std::size_t> trialsFirst = std::nullopt) {
    return *TExplainer(reasoner, solutions, solution, true, trialsFirst).Run(start, std::nullopt);
  };
  if (solutions != 1) return once(starts.front(), std::nullopt);
  // The one solution, its dice named after the first starting word.
  TOpen open;
  open.fill(puzzle.Letters);
  for (int d = 1; d <= DieCount; ++d) {
    Place(open, LetterIndex(starts.front()[static_cast<std::size_t>(d - 1)]), d);
  }
  bool gaveUp = false;
  const std::optional<TOpen> solution = reasoner.Solve(open, gaveUp);
  if (!solution) return once(starts.front(), std::nullopt);
  // Each starting word in turn, each run stopped as soon as it is above the lowest level so far
  // or, at that level, weighs much more than the lightest (Slack); each run kept.
  std::optional<TBound> best;
  struct TRun {
    std::size_t Start;
    TBound Reached;
  };
  std::vector<TRun> runs;
  for (std::size_t s = 0; s < starts.size(); ++s) {
    std::optional<TBound> bound = best;
    if (bound) bound->Steps += bound->Steps * SlackPercent / 100;
    const auto explanation =
        TExplainer(reasoner, solutions, Renamed(*solution, starts[s]), false).Run(starts[s], bound);
    if (!explanation || !explanation->Level) continue;
    std::size_t weight = 0;
    for (const TStep& step : explanation->Steps) weight += Weight(step);
    const TBound reached{*explanation->Level, weight};
    runs.push_back({s, reached});
    if (!best || reached.Level < best->Level ||
        (reached.Level == best->Level && reached.Steps < best->Steps)) {
      best = reached;
    }
    // Every Easy run places one letter a step, so none takes fewer steps than another.
    if (best->Level == TLevel::Easy) break;
  }
  // The runs at the lowest level, lightest first (the first in the order of promise among
  // equals).
  std::vector<std::size_t> improved;
  std::erase_if(runs, [&](const TRun& run) { return run.Reached.Level != best->Level; });
  std::stable_sort(runs.begin(), runs.end(),
                   [](const TRun& a, const TRun& b) { return a.Reached.Steps < b.Reached.Steps; });
  for (const TRun& run : runs) improved.push_back(run.Start);
  if (improved.empty()) return once(starts.front(), Renamed(*solution, starts.front()));
  // The lightest few written in full: the one shortest to read of those that keep the lightest
  // one's level (the lightest among equals). An Expert puzzle's are also written with trials of
  // short chains before the Hard rules, under each limit of TrialsFirst.
  std::vector<std::optional<std::size_t>> orders = {std::nullopt};
  if (best->Level == TLevel::Expert)
    orders.insert(orders.end(), TrialsFirst.begin(), TrialsFirst.end());
  std::optional<TExplanation> chosen;
  std::size_t shortest = 0;
  for (std::size_t k = 0; k < Finalists && k < improved.size(); ++k) {
    const std::string& start = starts[improved[k]];
    for (const std::optional<std::size_t>& order : orders) {
      TExplanation other = once(start, Renamed(*solution, start), order);
      const std::size_t length = ReadingLength(other.Steps);
      if (!chosen || (other.Level == chosen->Level && length < shortest)) {
        shortest = length;
        chosen = std::move(other);
      }
    }
  }
  return *chosen;
}

TExplanation Explain(const TPuzzle& puzzle, const std::array<unsigned, LetterCount>& known) {
  if (!IsUsable(puzzle)) return TExplanation{.Outcome = TExplanation::TOutcome::NoSolution};
  const TReasoner reasoner(puzzle);
  TOpen open{};
  for (TLetterMask m = puzzle.Letters; m != 0; m &= m - 1) {
    const int letter = std::countr_zero(m);
    for (unsigned b = known[static_cast<std::size_t>(letter)] & AllDice; b != 0; b &= b - 1) {
      open[static_cast<std::size_t>(std::countr_zero(b))] |= BitOf(letter);
    }
  }
  // The dice are named when a full word has its letters placed, one on each die.
  const TOpen placed = Placed(open);
  const bool named = std::any_of(puzzle.Words.begin(), puzzle.Words.end(), [&](const auto& w) {
    if (!IsFullWord(w)) return false;
    for (std::size_t d = 0; d < DieCount; ++d) {
      if ((LetterMask(w) & placed[d]) == 0) return false;
    }
    return true;
  });
  if (!named) return Explain(puzzle);
  const std::uint64_t solutions = CountSolutions(puzzle);
  std::optional<TOpen> solution;
  if (solutions == 1) {
    bool gaveUp = false;
    solution = reasoner.Solve(open, gaveUp);
  }
  return TExplainer(reasoner,
                    solution         ? 1
                    : solutions == 1 ? 0
                                     : solutions,
                    solution, true)
      .RunFrom(known);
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
