#pragma once
// Which letters may share a die, and the order of promise of the starting words.

#include <array>
#include <string>
#include <vector>

#include "solver/Letters.h"
#include "solver/Puzzle.h"

namespace solver {

// For every letter index n of the alphabet, the puzzle's letter relations as masks.
struct TRelations {
  // The letters that share a word with letter n: they may not stand on its die. Never n itself;
  // symmetric (m is in NotAllowed[n] exactly when n is in NotAllowed[m]); none for a letter that
  // is in no word.
  std::array<TLetterMask, LetterCount> NotAllowed{};
  // The puzzle's letters that may stand on letter n's die: all of them less n and less
  // NotAllowed[n]. Defined for every letter, also those the puzzle does not use.
  std::array<TLetterMask, LetterCount> Allowed{};
};

// The relations of `puzzle`'s words and letters.
TRelations Relate(const TPuzzle& puzzle);

// The number of ALLOWED letters summed over the letters of `word`.
int Promise(const std::string& word, const TRelations& relations);

// `puzzle`'s words of four letters (IsFullWord: those that can name the four dice), most
// promising first: ascending Promise, words of equal promise in alphabetical order, as the keys
// "%2d%s" (the sum, then the word) sort with the platform's case-insensitive, locale-aware
// comparison. Never empty for a usable puzzle (IsUsable).
std::vector<std::string> StartingWordOrder(const TPuzzle& puzzle, const TRelations& relations);

}  // namespace solver
