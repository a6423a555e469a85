#pragma once
// The rules of the explanation (solver/Explanation.h), each written once, on what is known: per
// die, the letters still open to it. The trials and the search run them unrecorded, every
// instance at once; the explainer runs the same code recorded, one instance a step, its claims
// and what its reason names written into the step.
//
// Every letter of a word stands on a die of its own; every die has six letters; a word of four
// letters has one letter on each die. Only four-letter words (full words) take part in the rules
// that rest on the last fact: the only place in a word, words that fill a die, and the
// contradiction of a word with no letter for a die.

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "solver/Explanation.h"
#include "solver/Letters.h"
#include "solver/Puzzle.h"

namespace solver {

// Per die, die 1 first, the letters that can still go on it.
using TOpen = std::array<TLetterMask, DieCount>;

// Small operations on letter and dice masks; dice masks have bit d - 1 for die d.
namespace known {

inline constexpr unsigned AllDice = (1U << DieCount) - 1;

// A popcount of shifts and masks: without a CPU flag for it, std::popcount is a library call.
constexpr int Bits(TLetterMask m) {
  m = m - ((m >> 1) & 0x55555555U);
  m = (m & 0x33333333U) + ((m >> 2) & 0x33333333U);
  return static_cast<int>((((m + (m >> 4)) & 0x0F0F0F0FU) * 0x01010101U) >> 24);
}
constexpr bool OneBit(TLetterMask m) { return m != 0 && (m & (m - 1)) == 0; }
constexpr unsigned DieBit(int die) { return 1U << (die - 1); }
constexpr int DieOfBit(unsigned bit) { return std::countr_zero(bit) + 1; }
constexpr TLetterMask BitOf(int letter) { return TLetterMask{1} << letter; }

// The dice open to the letter with index `letter`.
unsigned DiceOf(const TOpen& open, int letter);
// The letters open to more than one die.
TLetterMask Unplaced(const TOpen& open);
// Per die, the letters open to it alone.
TOpen Placed(const TOpen& open);
// The letters open to any of `dice`.
TLetterMask OnDice(const TOpen& open, unsigned dice);
// `open` with the letter off die `die` (1..4), or on it alone.
void Exclude(TOpen& open, int letter, int die);
void Place(TOpen& open, int letter, int die);

}  // namespace known

// A supposition or its opposite, as (letter index, die 1..4).
struct TCandidate {
  int Letter = 0;
  int Die = 1;
};

// Every (letter, die) still open for a letter that is not placed: letters with fewer dice
// first, then in alphabetical order, each letter's dice in order.
class TCandidates {
 public:
  explicit TCandidates(const TOpen& open);
  const TCandidate* begin() const { return items_.data(); }
  const TCandidate* end() const { return items_.data() + count_; }
  bool empty() const { return count_ == 0; }

 private:
  std::array<TCandidate, LetterCount * DieCount> items_{};
  std::size_t count_ = 0;
};

// How a supposition ran into a contradiction.
struct TRefutation {
  TContradiction Contradiction;
  int Depth = 0;   // the nesting of the trials that the refutation needed inside
  int Rounds = 0;  // the rounds of the rules (Propagate) it took, trials inside not counted
};

// The nesting of trials that stands for no bound: a trial that nests as deep as it needs is a
// search, and always settles whether a supposition leaves any solution.
inline constexpr int Unbounded = LetterCount * DieCount;

// The rules that Propagate runs, as bits of a mask; all of them unless a test leaves one out to
// show that something depends on it.
enum TRuleBit : unsigned {
  RuleSettle = 1U << 0,
  RuleCountOnDie = 1U << 1,
  RuleOnlyPlaceInWord = 1U << 2,
  RuleTiedLetters = 1U << 3,
  RuleTiedDice = 1U << 4,
  RuleWordsFillDie = 1U << 5,
};
inline constexpr unsigned AllRules = (1U << 6) - 1;

class TReasoner {
 public:
  // The rules on `puzzle`'s words (a usable puzzle); words with the same letters count once,
  // named by the first one spelled. `rules`: those Propagate runs (a test seam).
  explicit TReasoner(const TPuzzle& puzzle, unsigned rules = AllRules);
  unsigned Rules() const { return rules_; }

  TLetterMask Letters() const { return letters_; }
  // The letters of the words: Letters less the free ones.
  TLetterMask WordLetters() const { return wordLetters_; }
  std::size_t Words() const { return words_.size(); }
  TLetterMask Word(std::size_t w) const { return words_[w]; }
  bool Full(std::size_t w) const { return full_[w]; }
  const std::string& Name(std::size_t w) const { return *names_[w]; }
  // The letters that share a word with the letter of index `letter`, itself not among them.
  TLetterMask Partners(int letter) const { return partners_[static_cast<std::size_t>(letter)]; }

  // The trials of a puzzle with several solutions may look at this many words in all (a round
  // of the rules looks at every word); after that they give up, without harm.
  void SetBudget(std::int64_t words) const { budget_ = words; }
  bool OutOfBudget() const { return budget_ <= 0; }

  // Easy, never recorded: the letters of `placed` keep their partners off their dice, and a die
  // with six of them takes no other. Whether `open` changed.
  bool Settle(TOpen& open, const TOpen& placed) const;

  // Medium and Hard, the letters of `placed` counted as placed. Without `record`, every instance
  // of the rule narrows `open` at once, and the result says whether it changed. With `record`,
  // the first instance that concludes something new is written there (its claims, its rule and
  // what its reason names), `open` is left as it is, and the result says whether one was found.
  //   CountOnDie       a die with as many letters open to it as faces takes them all
  //   OnlyPlaceInWord  the one letter of a full word open to a die goes there
  //   TiedLetters      n letters of a word open to n dice in all keep its others off them
  //   TiedDice         letters confined to two dice, as many as their free faces, fill them
  //   WordsFillDie     full words without a letter on a die, as many as its free faces and no
  //                    two sharing a letter open to it, take all its free faces
  bool CountOnDie(TOpen& open, const TOpen& placed, TStep* record) const;
  bool OnlyPlaceInWord(TOpen& open, const TOpen& placed, TStep* record) const;
  bool TiedLetters(TOpen& open, const TOpen& placed, TStep* record) const;
  bool TiedDice(TOpen& open, const TOpen& placed, TStep* record) const;
  bool WordsFillDie(TOpen& open, const TOpen& placed, TStep* record) const;

  // The first thing in `open` that no solution allows, in this order: a letter without a die,
  // a die with more than six letters or fewer than six open to it, a full word with no letter
  // for a die or a word with two letters on one, two dice with more letters confined to them
  // than free faces.
  std::optional<TContradiction> Check(const TOpen& open) const;

  // The rules below Expert (those of Rules()) applied, unrecorded, in the order of their levels:
  // after any rule of Easy or Medium that makes progress the round starts again, the Hard ones
  // run together; until none makes progress or a contradiction shows; `rounds`, where given, counts
  // the rounds of the rules, and no more than `maxRounds` are taken (none found then).
  std::optional<TContradiction> Propagate(TOpen& open, int* rounds = nullptr,
                                          int maxRounds = std::numeric_limits<int>::max()) const;

  // How `open` runs into a contradiction by the rules, with trials nested at most `nesting`
  // deep; none when it does not (or the budget has run out, or it takes more than `maxRounds`
  // rounds of the rules at its own level).
  std::optional<TRefutation> Refute(TOpen open, int nesting,
                                    int maxRounds = std::numeric_limits<int>::max()) const;

  // A solution within `open`, found by search; none when there is none. Gives up, setting
  // `gaveUp`, when the budget runs out.
  std::optional<TOpen> Solve(TOpen open, bool& gaveUp) const;

  static TOpen Supposing(TOpen open, const TCandidate& c);

 private:
  // Words that fill the free faces of a die (FillingWords).
  struct TFill {
    std::array<std::size_t, FacesPerDie> Words{};
    int Count = 0;
    TLetterMask Letters = 0;  // the words' letters open to the die
  };
  std::optional<TFill> FillingWords(const TOpen& open, const TOpen& placed, std::size_t die) const;
  // The same for a die with `open` letters, `placed` of them placed, a search each time.
  std::optional<TFill> FindFillingWords(TLetterMask open, TLetterMask placed) const;
  // FillingWords' answers, by the die's letters: Fill holds one once the entry is taken.
  struct TFillMemo {
    TLetterMask Open = 0;
    TLetterMask Placed = 0;
    std::optional<std::optional<TFill>> Fill{};
  };
  static constexpr int FillMemoBits = 10;

  unsigned rules_;
  TLetterMask letters_;
  TLetterMask wordLetters_ = 0;
  std::vector<TLetterMask> words_;
  std::vector<bool> full_;
  std::vector<const std::string*> names_;
  std::array<TLetterMask, LetterCount> partners_{};
  mutable std::vector<std::pair<TLetterMask, std::size_t>> needs_;  // FillingWords' scratch
  mutable std::vector<TFillMemo> fillMemo_;
  mutable std::int64_t budget_ = std::numeric_limits<std::int64_t>::max();
};

}  // namespace solver
