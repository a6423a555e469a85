#pragma once
// A position of a game (Position.h) against its puzzle: the conflicts it shows by itself, and
// how far it is from the nearest solution.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "solver/Letters.h"
#include "solver/Position.h"
#include "solver/Puzzle.h"

namespace solver {

// What a position contradicts on its face, without knowing any solution.
struct TConflict {
  enum class TKind {
    WordOnOneDie,      // Letter and Other of Word stand on Die
    PlacedOnMarked,    // Letter stands on Die, which it is marked "not on"
    LetterWithoutDie,  // Letter is marked "not on" every die
  };
  TKind Kind = TKind::WordOnOneDie;
  std::string Word{};
  char Letter = 0;
  char Other = 0;
  int Die = 0;
  bool operator==(const TConflict&) const = default;
};

// Every conflict of `position` on `puzzle`'s words: a word's pairs in the order of its letters,
// words in the puzzle's order, then the placed letters marked off their die and the letters
// marked off every die, alphabetically. A die cannot hold too many letters (TPosition refuses).
std::vector<TConflict> ConflictsOf(const TPuzzle& puzzle, const TPosition& position);

// The dice of a solution in the player's numbering: entry d - 1 holds die d's six letters.
using TDiceLetters = std::array<TLetterMask, DieCount>;

struct TPositionCheck {
  // False for a puzzle without a solution (or not usable): nothing else is filled.
  bool Solvable = false;
  // The nearest solution: a solution of the puzzle, its dice numbered as the player numbered
  // them, from which the position differs by the fewest placements and marks.
  TDiceLetters Solution{};
  // What differs from it: the letters placed on a die that Solution does not put them on, and
  // per letter the dice it is marked "not on" where Solution puts it.
  TLetterMask WrongPlacements = 0;
  std::array<unsigned, LetterCount> WrongMarks{};
  // False when the search gave up before it proved Solution nearest (only puzzles of very many
  // solutions with many mistakes): Solution is then a solution as near as was found, and taking
  // the mistakes away still leaves a position that agrees.
  bool Nearest = true;

  // Whether the position agrees with a solution: nothing differs.
  bool Agrees() const { return Solvable && Mistakes() == 0; }
  // The placements and marks that differ, and the letters they concern.
  int Mistakes() const;
  int WrongLetters() const;
};

// Compares `position` with every solution of `puzzle` (a usable one, IsUsable) in every
// numbering of its dice, by a branch-and-bound search over the letters: each letter on a die,
// each word's letters on different dice, six letters a die. A placement costs 1 when the
// solution puts its letter elsewhere, a mark 1 when the solution puts its letter on the marked
// die; the search keeps the cheapest, tries each letter's cheapest dice first and stops at a
// cost no solution can go below. Dice the position says nothing about are interchangeable, and
// only one of them is tried for a letter.
TPositionCheck CheckPosition(const TPuzzle& puzzle, const TPosition& position);

}  // namespace solver
