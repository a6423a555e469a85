/*
 * Finds conflicts by reading placements and marks directly, and mistakes by a depth-first search
 * for the solution that costs the position least. CheckPosition builds the search, runs it and
 * only then reads its result. If the node budget ran out before any solution turned up, a second
 * search ignores the position and takes any solution. The position is then compared with the
 * chosen solution letter by letter to fill the wrong placements and marks.
 */
#include "solver/PositionCheck.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "solver/Relations.h"

namespace solver {
namespace {

constexpr unsigned AllDice = (1U << DieCount) - 1;
// The nodes the search may visit before it settles for the nearest solution found so far:
// about a tenth of a second, reached only on puzzles of very many solutions.
constexpr std::int64_t NodeBudget = 1'000'000;
// Die 0 is a real die inside the search, unlike in TPosition, so "none" needs a value outside
// 0..3.
constexpr int NoDie = -1;

// The branch-and-bound search of CheckPosition; dice are 0..3 inside it.
class TNearestSearch {
 public:
  // Prices each letter on each die before the search starts. A letter placed on die 2 and marked
  // off die 3 costs 1, 0, 2 and 1 on dice 1 to 4: die 3 contradicts both the placement and the
  // mark.
  TNearestSearch(const TPuzzle& puzzle, const TPosition& position, std::int64_t budget)
      : budget_(budget) {
    const TRelations relations = Relate(puzzle);
    for (int n = 0; n < LetterCount; ++n) {
      if ((puzzle.Letters >> n & 1U) == 0) continue;
      letters_.push_back(n);
      const char letter = LetterOf(n);
      const std::size_t i = static_cast<std::size_t>(n);
      partners_[i] = relations.NotAllowed[i];
      const int placed = position.DieOf(letter);
      int cheapest = std::numeric_limits<int>::max();
      for (int d = 0; d < DieCount; ++d) {
        int& cost = cost_[i][static_cast<std::size_t>(d)];
        cost =
            (placed != 0 && placed != d + 1 ? 1 : 0) + (position.IsMarked(letter, d + 1) ? 1 : 0);
        cheapest = std::min(cheapest, cost);
        // A die named by a placement or a mark has costs of its own, so Visit may not exchange it
        // for another empty die.
        if (placed == d + 1 || position.IsMarked(letter, d + 1)) informed_ |= 1U << d;
      }
      // Sums each letter's cheapest die with the words ignored, so no solution can cost less;
      // reaching this sum ends the search.
      floor_ += cheapest;
    }
    assigned_.fill(NoDie);
  }

  // Runs the search; true when a solution was found.
  bool Run() {
    Visit(0, 0);
    return best_ != std::numeric_limits<int>::max();
  }
  // Visit counts a node before refusing it, so nodes_ exceeds budget_ only when part of the tree
  // was cut off for lack of budget.
  bool Nearest() const { return nodes_ <= budget_; }
  // Meaningful only after Run returned true: until then bestAssigned_ is all zero and would put
  // every letter on the first die.
  TDiceLetters Solution() const {
    TDiceLetters dice{};
    for (int n : letters_) {
      dice[static_cast<std::size_t>(bestAssigned_[static_cast<std::size_t>(n)])] |= TLetterMask{1}
                                                                                    << n;
    }
    return dice;
  }

 private:
  unsigned Open(int letter) const {
    unsigned open = 0;
    for (std::size_t d = 0; d < DieCount; ++d) {
      if (count_[d] < FacesPerDie && (onDie_[d] & partners_[static_cast<std::size_t>(letter)]) == 0)
        open |= 1U << d;
    }
    return open;
  }

  // At floor_ nothing cheaper can exist; past the budget nothing more may be visited. Either way
  // the callers up the recursion stop trying dice.
  bool Done() const { return best_ == floor_ || nodes_ > budget_; }

  void Visit(std::size_t placed, int cost) {
    if (++nodes_ > budget_) return;
    if (placed == letters_.size()) {
      if (cost < best_) {
        best_ = cost;
        bestAssigned_ = assigned_;
      }
      return;
    }
    // The letter with the fewest dice open, and a lower bound: each letter left at its cheapest.
    int bound = cost;
    int chosen = NoDie;
    unsigned chosenOpen = 0;
    // One more than a letter can have open, so the first unassigned letter is taken and `chosen`
    // is a valid index after the loop.
    int chosenSize = DieCount + 1;
    for (int n : letters_) {
      const std::size_t i = static_cast<std::size_t>(n);
      if (assigned_[i] != NoDie) continue;
      const unsigned open = Open(n);
      // An unassigned letter without an open die cannot be placed further down either, since dice
      // only fill up on the way.
      if (open == 0) return;
      int cheapest = std::numeric_limits<int>::max();
      for (int d = 0; d < DieCount; ++d) {
        if (open >> d & 1U) cheapest = std::min(cheapest, cost_[i][static_cast<std::size_t>(d)]);
      }
      bound += cheapest;
      const int size = std::popcount(open);
      if (size < chosenSize) {
        chosen = n;
        chosenOpen = open;
        chosenSize = size;
      }
    }
    // Equality is cut too: a branch that can at best match the solution held would not replace it.
    // With cost 1 so far and two letters left at cheapest 0 and 1, the bound is 2, and a best_ of
    // 2 ends the branch.
    if (bound >= best_) return;
    // Empty dice the position says nothing of are interchangeable: the first stands for all.
    unsigned blank = 0;
    for (std::size_t d = 0; d < DieCount; ++d) {
      if (count_[d] == 0 && (informed_ >> d & 1U) == 0) blank |= 1U << d;
    }
    // blank & (blank - 1) is the blank dice without the lowest. For blank 0b1010 it is 0b1000, so
    // die 3 is dropped and die 1 stays to be tried.
    if (blank != 0) chosenOpen &= ~(blank & (blank - 1));
    const std::size_t i = static_cast<std::size_t>(chosen);
    // A cost is 0, 1 or 2. Going upward finds cheap solutions early, which lets the bound cut more
    // of the later branches.
    for (int price = 0; price <= 2; ++price) {
      for (std::size_t d = 0; d < DieCount; ++d) {
        if ((chosenOpen >> d & 1U) == 0 || cost_[i][d] != price) continue;
        assigned_[i] = static_cast<int>(d);
        ++count_[d];
        onDie_[d] |= TLetterMask{1} << chosen;
        Visit(placed + 1, cost + price);
        // Undone before Done() is asked, so the shared counts and masks are as they were for the
        // next die or the caller.
        onDie_[d] &= ~(TLetterMask{1} << chosen);
        --count_[d];
        assigned_[i] = NoDie;
        if (Done()) return;
      }
    }
  }

  std::vector<int> letters_;
  std::array<TLetterMask, LetterCount> partners_{};
  std::array<std::array<int, DieCount>, LetterCount> cost_{};
  unsigned informed_ = 0;
  int floor_ = 0;
  std::array<int, LetterCount> assigned_{};
  // count_ and onDie_ change together with assigned_ around each recursive call; Open relies on
  // them to describe the current branch.
  std::array<int, DieCount> count_{};
  std::array<TLetterMask, DieCount> onDie_{};
  int best_ = std::numeric_limits<int>::max();
  std::array<int, LetterCount> bestAssigned_{};
  std::int64_t budget_;
  std::int64_t nodes_ = 0;
};

}  // namespace

std::vector<TConflict> ConflictsOf(const TPuzzle& puzzle, const TPosition& position) {
  std::vector<TConflict> conflicts;
  for (const std::string& word : puzzle.Words) {
    for (std::size_t a = 0; a < word.size(); ++a) {
      for (std::size_t b = a + 1; b < word.size(); ++b) {
        const int die = position.DieOf(word[a]);
        // Die 0 is excluded because two unplaced letters do not share a die. Three letters of a
        // word on one die give three conflicts, one a pair.
        if (die != 0 && position.DieOf(word[b]) == die) {
          conflicts.push_back({TConflict::TKind::WordOnOneDie, word, word[a], word[b], die});
        }
      }
    }
  }
  for (int n = 0; n < LetterCount; ++n) {
    const char letter = LetterOf(n);
    const int die = position.DieOf(letter);
    if (die != 0 && position.IsMarked(letter, die)) {
      conflicts.push_back({TConflict::TKind::PlacedOnMarked, {}, letter, 0, die});
    }
  }
  for (int n = 0; n < LetterCount; ++n) {
    const char letter = LetterOf(n);
    // Independent of the loop above: a letter that is placed and also marked off all four dice is
    // reported by both.
    if (position.MarksOf(letter) == AllDice) {
      conflicts.push_back({TConflict::TKind::LetterWithoutDie, {}, letter, 0, 0});
    }
  }
  return conflicts;
}

// Counts facts, not letters: a letter on die 1 and marked off die 3, where the solution has it on
// die 3, is two mistakes here and one in WrongLetters.
int TPositionCheck::Mistakes() const {
  int mistakes = std::popcount(WrongPlacements);
  for (unsigned marks : WrongMarks) mistakes += std::popcount(marks);
  return mistakes;
}

int TPositionCheck::WrongLetters() const {
  TLetterMask wrong = WrongPlacements;
  for (int n = 0; n < LetterCount; ++n) {
    if (WrongMarks[static_cast<std::size_t>(n)] != 0) wrong |= TLetterMask{1} << n;
  }
  return std::popcount(wrong);
}

TPositionCheck CheckPosition(const TPuzzle& puzzle, const TPosition& position) {
  TPositionCheck check;
  if (!IsUsable(puzzle)) return check;
  TNearestSearch search(puzzle, position, NodeBudget);
  if (search.Run()) {
    check.Nearest = search.Nearest();
    check.Solution = search.Solution();
  } else if (search.Nearest()) {
    return check;  // the whole tree searched: no solution
  } else {
    // Gave up before any solution: any solution will do, searched to the end.
    TNearestSearch any(puzzle, TPosition{}, std::numeric_limits<std::int64_t>::max());
    if (!any.Run()) return check;
    check.Nearest = false;
    check.Solution = any.Solution();
  }
  check.Solvable = true;
  for (int n = 0; n < LetterCount; ++n) {
    const char letter = LetterOf(n);
    const TLetterMask bit = TLetterMask{1} << n;
    const int placed = position.DieOf(letter);
    // A letter the puzzle leaves off the dice is in no entry of Solution, so it is wrong on
    // whichever die it stands, while its marks are not counted as wrong.
    if (placed != 0 && (check.Solution[static_cast<std::size_t>(placed - 1)] & bit) == 0) {
      check.WrongPlacements |= bit;
    }
    for (int d = 1; d <= DieCount; ++d) {
      if (position.IsMarked(letter, d) && (check.Solution[static_cast<std::size_t>(d - 1)] & bit)) {
        check.WrongMarks[static_cast<std::size_t>(n)] |= 1U << (d - 1);
      }
    }
  }
  return check;
}

}  // namespace solver
