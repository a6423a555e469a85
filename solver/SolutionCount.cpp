#include "solver/SolutionCount.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <unordered_set>

#include "combo/UcomboV2.h"
#include "solver/CandidateSets.h"
#include "solver/ColouringCount.h"
#include "solver/Relations.h"
#include "solver/Search.h"

namespace solver {
namespace {

constexpr int HalfLetters = DieLetterCount / 2;  // the letters on two dice
constexpr int LettersPerPair = LettersPerWord / 2;
// Each solution is counted once for each way of pairing its four dice: {12}{34}, {13}{24},
// {14}{23}.
constexpr std::uint64_t Pairings = 3;
// An unordered pair of dice is counted once for each colour its first die may take.
constexpr std::uint64_t DieOrders = 2;

TLetterMask LowestBit(TLetterMask mask) { return mask & (~mask + 1); }

// The count of unordered pairs of six-letter dice that part `half` (12 letters) so that no two
// letters of one word lie on one die; every word of `words` has exactly two letters in `half`.
// Each connected part of the graph of those pairs has two sides, which go onto different dice
// either way round; the count is over the ways that put six letters on each die. Every letter
// of `half` is on its words' pairs, so no part is a lone letter.
std::uint64_t SplitsIntoTwoDice(TLetterMask half, const std::vector<TLetterMask>& words) {
  std::array<TLetterMask, LetterCount> neighbours{};
  for (TLetterMask word : words) {
    const TLetterMask pair = word & half;
    const TLetterMask a = LowestBit(pair);
    const TLetterMask b = pair & ~a;
    neighbours[static_cast<std::size_t>(std::countr_zero(a))] |= b;
    neighbours[static_cast<std::size_t>(std::countr_zero(b))] |= a;
  }
  const auto reach = [&](TLetterMask from) {
    TLetterMask to = 0;
    for (TLetterMask m = from; m != 0; m &= m - 1) {
      to |= neighbours[static_cast<std::size_t>(std::countr_zero(m))];
    }
    return to;
  };
  // A part with equal sides doubles the count and leaves the dice's sizes even; only the
  // uneven parts need counting by the letters they put on the first die.
  std::uint64_t evenParts = 1;
  int firstDie = 0;  // letters the sides of the uneven parts put on the first die at the least
  std::array<int, HalfLetters> extra{};  // per uneven part: the larger side less the smaller
  int unevenParts = 0;
  for (TLetterMask rest = half; rest != 0;) {
    // One part, coloured by alternating sides from its lowest letter.
    TLetterMask side0 = LowestBit(rest), side1 = 0;
    for (;;) {
      const TLetterMask next1 = side1 | reach(side0);
      const TLetterMask next0 = side0 | reach(next1);
      if (next0 == side0 && next1 == side1) break;
      side0 = next0;
      side1 = next1;
    }
    if ((side0 & side1) != 0) return 0;  // an odd cycle: no two dice keep its words apart
    rest &= ~(side0 | side1);
    const int a = std::popcount(side0), b = std::popcount(side1);
    if (a == b) {
      evenParts *= 2;
      firstDie += a;
    } else {
      firstDie += std::min(a, b);
      extra[static_cast<std::size_t>(unevenParts++)] = std::abs(a - b);
    }
  }
  // To be made up by the larger sides chosen. The sides hold all 12 letters, so this is half
  // the extras' sum: never negative, and at most six.
  const int missing = FacesPerDie - firstDie;
  // ways[s]: the ways of choosing, among the uneven parts so far, larger sides that add s; none
  // when no choice puts six letters on each die.
  std::array<std::uint64_t, FacesPerDie + 1> ways{};
  ways[0] = 1;
  for (int p = 0; p < unevenParts; ++p) {
    const int e = extra[static_cast<std::size_t>(p)];
    for (int s = missing; s >= e; --s) {
      ways[static_cast<std::size_t>(s)] += ways[static_cast<std::size_t>(s - e)];
    }
  }
  return evenParts * ways[static_cast<std::size_t>(missing)] / DieOrders;
}

// The depth-first walk over the letters, each put into U or left out of it.
class TUnionWalk {
 public:
  explicit TUnionWalk(std::vector<TLetterMask> words) : words_(std::move(words)) {
    // Letters in order of the words that first use them: the letters of one word come close
    // together, so a word with three letters on one side is found early.
    TLetterMask placed = 0;
    for (TLetterMask word : words_) {
      for (TLetterMask m = word & ~placed; m != 0; m &= m - 1) {
        order_.push_back(std::countr_zero(m));
      }
      placed |= word;
    }
    for (std::size_t w = 0; w < words_.size(); ++w) {
      for (TLetterMask m = words_[w]; m != 0; m &= m - 1) {
        wordsOf_[static_cast<std::size_t>(std::countr_zero(m))].push_back(static_cast<int>(w));
      }
    }
    in_.assign(words_.size(), 0);
    out_.assign(words_.size(), 0);
    letters_ = placed;
  }

  std::uint64_t Sum() {
    sum_ = 0;
    // The first letter is always in U: of the two unions of a pairing, U is the one holding it.
    if (Take(order_[0], in_)) Walk(1, TLetterMask{1} << order_[0], 1);
    return sum_;
  }

 private:
  // Counts `letter` on one side for each of its words; false, counting nothing, when a word
  // would then have more than two letters there.
  bool Take(int letter, std::vector<std::uint8_t>& side) {
    const std::vector<int>& words = wordsOf_[static_cast<std::size_t>(letter)];
    for (std::size_t k = 0; k < words.size(); ++k) {
      if (++side[static_cast<std::size_t>(words[k])] > LettersPerPair) {
        for (std::size_t j = 0; j <= k; ++j) --side[static_cast<std::size_t>(words[j])];
        return false;
      }
    }
    return true;
  }
  void Give(int letter, std::vector<std::uint8_t>& side) {
    for (int w : wordsOf_[static_cast<std::size_t>(letter)]) --side[static_cast<std::size_t>(w)];
  }

  void Walk(std::size_t depth, TLetterMask u, int inCount) {
    if (depth == order_.size()) {
      const std::uint64_t first = SplitsIntoTwoDice(u, words_);
      if (first != 0) sum_ += first * SplitsIntoTwoDice(letters_ & ~u, words_);
      return;
    }
    const int letter = order_[depth];
    const int outCount = static_cast<int>(depth) - inCount;
    if (inCount < HalfLetters && Take(letter, in_)) {
      Walk(depth + 1, u | (TLetterMask{1} << letter), inCount + 1);
      Give(letter, in_);
    }
    if (outCount < HalfLetters && Take(letter, out_)) {
      Walk(depth + 1, u, inCount);
      Give(letter, out_);
    }
  }

  std::vector<TLetterMask> words_;
  std::vector<int> order_;
  std::array<std::vector<int>, LetterCount> wordsOf_;
  std::vector<std::uint8_t> in_, out_;  // per word: its letters in U, and out of it, so far
  TLetterMask letters_ = 0;
  std::uint64_t sum_ = 0;
};

}  // namespace

std::uint64_t CountSolutions(const TPuzzle& puzzle) {
  if (!IsUsable(puzzle)) return 0;
  // A word's letters as a set: words with the same letters make the same demand on the dice.
  // The walk takes the sets in the order of their words, for its letter order.
  std::vector<TLetterMask> words;
  std::unordered_set<TLetterMask> seen;
  bool fullWords = true;
  TLetterMask used = 0;
  for (const std::string& word : puzzle.Words) {
    const TLetterMask mask = LetterMask(word);
    // Usable: every word is of the kind, so four letters make a full word.
    fullWords &= word.size() == LettersPerWord;
    used |= mask;
    if (seen.insert(mask).second) words.push_back(mask);
  }
  // The walk over unions of two dice holds when every word has one letter on each die.
  if (fullWords && used == puzzle.Letters) return TUnionWalk(std::move(words)).Sum() / Pairings;
  return TColouringCount(words, puzzle.Letters).Solutions();
}

std::optional<std::array<std::string, DieCount>> FirstListedDice(const TPuzzle& puzzle) {
  if (!IsUsable(puzzle)) return std::nullopt;
  const TRelations relations = Relate(puzzle);
  const std::string start = StartingWordOrder(puzzle, relations).front();
  UcomboV2::TComboSet combos{};
  TDiceSets dice;
  for (std::size_t d = 0; d < dice.size(); ++d) {
    const int letter = LetterIndex(start[d]);
    dice[d] = CandidateSets(start[d], relations.Allowed[static_cast<std::size_t>(letter)], combos);
    Clean(dice[d], relations);
  }
  const std::optional<TChoice> choice = FindSolution(dice, puzzle.Words, puzzle.Letters);
  if (!choice) return std::nullopt;
  std::array<std::string, DieCount> letters;
  for (std::size_t d = 0; d < letters.size(); ++d) letters[d] = LettersOf(choice->Sets[d]);
  return letters;
}

}  // namespace solver
