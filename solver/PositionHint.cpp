/*
 * Chooses a hint by checking the position first and walking the explanation second. NextHint lets
 * CheckPosition rule out unsolvable puzzles and mistakes, then finds a renaming that carries the
 * explanation's dice to the player's. It looks for the first step with a claim the player does not
 * hold and may replace that step with one explained afresh from the player's knowledge. Positions
 * are read in the player's numbering and explanations in their own, so each crossing between them
 * goes through the renaming.
 */
#include "solver/PositionHint.h"

#include <algorithm>
#include <bit>

#include "solver/PositionCheck.h"

namespace solver {
namespace {

// Moves each set bit to its renamed die: with renaming {2, 1, 3, 4}, dice 1 and 3 (0b0101) become
// dice 2 and 3 (0b0110).
unsigned RenamedDice(unsigned dice, const TRenaming& renaming) {
  unsigned renamed = 0;
  for (std::size_t e = 0; e < DieCount; ++e) {
    if (dice >> e & 1U) renamed |= 1U << (renaming[e] - 1);
  }
  return renamed;
}

// A value outside 1..4, such as TClaim's or a contradiction's 0, names no die to look up and
// passes through unchanged.
int RenamedDie(int die, const TRenaming& renaming) {
  return die >= 1 && die <= DieCount ? renaming[static_cast<std::size_t>(die - 1)] : die;
}

// Whether `position` agrees with the dice `dice` of the explanation read through `renaming`.
bool AgreesUnder(const TPosition& position, const std::array<TLetterMask, DieCount>& dice,
                 const TRenaming& renaming) {
  for (std::size_t e = 0; e < DieCount; ++e) {
    const int die = renaming[e];
    // Only what the player has stated can disagree: a letter missing from the die is no objection,
    // a letter too many is.
    if ((position.OnDie(die) & ~dice[e]) != 0) return false;
    for (int n = 0; n < LetterCount; ++n) {
      if ((dice[e] >> n & 1U) && position.IsMarked(LetterOf(n), die)) return false;
    }
  }
  return true;
}

// What `position` knows that agrees with `dice`, per letter the dice open to it, in the
// explanation's numbering: every die for a letter the player has neither placed nor marked.
std::array<unsigned, LetterCount> KnownOf(const TPuzzle& puzzle, const TPosition& position,
                                          const std::array<TLetterMask, DieCount>& dice,
                                          const TRenaming& renaming) {
  constexpr unsigned AllDice = (1U << DieCount) - 1;
  std::array<unsigned, LetterCount> known{};
  for (int n = 0; n < LetterCount; ++n) {
    if ((puzzle.Letters >> n & 1U) == 0) continue;
    unsigned open = AllDice;
    for (std::size_t e = 0; e < DieCount; ++e) {
      const bool there = (dice[e] >> n & 1U) != 0;
      // A right placement leaves one bit, and the marks read on later turns clear only other bits.
      // A letter of die 2 that is unplaced but marked off dice 1 and 4 goes from 0b1111 to 0b0110.
      if (there && position.DieOf(LetterOf(n)) == renaming[e]) open = 1U << e;
      if (!there && position.IsMarked(LetterOf(n), renaming[e])) open &= ~(1U << e);
    }
    known[static_cast<std::size_t>(n)] = open;
  }
  return known;
}

// A claim that a letter is on a die needs the placement itself, even where marks leave one die
// open. A claim that it is not on a die is held by a mark or by a placement elsewhere.
bool Known(const TPosition& position, const TClaim& claim) {
  const int placed = position.DieOf(claim.Letter);
  if (claim.On) return placed == claim.Die;
  return (placed != 0 && placed != claim.Die) || position.IsMarked(claim.Letter, claim.Die);
}

}  // namespace

TStep RenamedStep(const TStep& step, const TRenaming& renaming) {
  TStep renamed = step;
  for (TClaim& claim : renamed.Claims) claim.Die = RenamedDie(claim.Die, renaming);
  renamed.Dice = RenamedDice(step.Dice, renaming);
  if (renamed.Supposition) renamed.Supposition->Die = RenamedDie(step.Supposition->Die, renaming);
  if (renamed.Contradiction) {
    renamed.Contradiction->Die = RenamedDie(step.Contradiction->Die, renaming);
    renamed.Contradiction->Dice = RenamedDice(step.Contradiction->Dice, renaming);
  }
  return renamed;
}

THint NextHint(const TPuzzle& puzzle, const TExplanation& explanation, const TPosition& position) {
  THint hint;
  if (explanation.Outcome == TExplanation::TOutcome::NoSolution) {
    hint.Kind = THint::TKind::NoSolution;
    return hint;
  }
  const TPositionCheck check = CheckPosition(puzzle, position);
  if (!check.Solvable) {
    hint.Kind = THint::TKind::NoSolution;
    return hint;
  }
  if (!check.Agrees()) {
    hint.Kind = THint::TKind::Mistakes;
    hint.Mistakes = check.WrongLetters();
    return hint;
  }
  if (explanation.Outcome != TExplanation::TOutcome::Solved) {
    hint.Kind = THint::TKind::SeveralSolutions;
    return hint;
  }
  // The position agrees with a solution by now, so comparing the sets of letters is enough; hint
  // still has its initial Kind, Solved.
  if (position.Placed() == puzzle.Letters) return hint;  // Solved

  // Must start in ascending order, since next_permutation stops after the last ordering. Breaking
  // out before the next call keeps the renaming that agreed.
  TRenaming renaming = {1, 2, 3, 4};
  do {
    if (AgreesUnder(position, explanation.Dice, renaming)) break;
  } while (std::next_permutation(renaming.begin(), renaming.end()));

  for (std::size_t i = 0; i < explanation.Steps.size(); ++i) {
    TStep step = RenamedStep(explanation.Steps[i], renaming);
    const bool known = std::all_of(step.Claims.begin(), step.Claims.end(),
                                   [&](const TClaim& claim) { return Known(position, claim); });
    if (known) continue;
    hint.Kind = THint::TKind::Step;
    hint.Number = static_cast<int>(i) + 1;
    // Once the dice are named, the next step from what the player knows: it may use what the
    // player found beyond the explanation's order.
    if (i > 0) {
      // KnownOf answers in the explanation's numbering, so the steps explained from it need the
      // same renaming as the original ones.
      const TExplanation from =
          Explain(puzzle, KnownOf(puzzle, position, explanation.Dice, renaming));
      // Otherwise the step of the whole explanation stands. hint.Number keeps that step's number
      // in both cases.
      if (from.Outcome == TExplanation::TOutcome::Solved && !from.Steps.empty()) {
        step = RenamedStep(from.Steps.front(), renaming);
      }
    }
    hint.Step = std::move(step);
    return hint;
  }
  return hint;
}

}  // namespace solver
