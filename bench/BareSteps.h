/*
 * Building BareLetters from a puzzle works out, for each letter, which others may join it on a
 * die. BareCombinations turns that into candidate lines per die, BareClean then drops lines in
 * place, and BareSearch tells whether one line from each die can cover the puzzle. Letter sets
 * travel as masks, so a clash between two sets is a single AND.
 */
#pragma once
// The three solving steps as bare loops, the yardstick of the step benchmarks: combos as
// std::string lines with their masks in plain vectors, cleaning by erase, and the search as four
// nested loops on the masks.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "solver/Letters.h"
#include "solver/Puzzle.h"

namespace bench {

using solver::DieCount;
using solver::LetterCount;
using solver::LetterIndex;
using solver::LetterMask;
using solver::TLetterMask;
using solver::TPuzzle;

struct BareLine {
  std::string text;
  TLetterMask mask;
};
using BareDice = std::array<std::vector<BareLine>, DieCount>;

struct BareLetters {
  explicit BareLetters(const TPuzzle& puzzle) {
    for (const std::string& word : puzzle.Words) {
      // Without the a != b test a letter would forbid itself, and BareClean would drop every line.
      // The word ABCD gives A the bits of B, C and D.
      for (char a : word)
        for (char b : word)
          if (a != b) notAllowed[static_cast<std::size_t>(LetterIndex(a))] |= LetterMask({&b, 1});
    }
    for (int n = 0; n < LetterCount; ++n) {
      for (char c = 'A'; c <= 'Z'; ++c) {
        const TLetterMask bit = LetterMask({&c, 1});
        if ((puzzle.Letters & bit) != 0 && c != 'A' + n &&
            (notAllowed[static_cast<std::size_t>(n)] & bit) == 0) {
          allowed[static_cast<std::size_t>(n)] += c;
        }
      }
    }
  }
  std::array<std::string, LetterCount> allowed;
  // Must start at zero, as the constructor only ORs bits in.
  std::array<TLetterMask, LetterCount> notAllowed{};
};

inline BareDice BareCombinations(const BareLetters& letters, const std::string& start) {
  BareDice dice;
  for (std::size_t d = 0; d < DieCount; ++d) {
    const char letter = start[d];
    const std::string& p = letters.allowed[static_cast<std::size_t>(LetterIndex(letter))];
    const int n = static_cast<int>(p.size());
    std::string line(6, letter);
    for (int a = 0; a < n; ++a)
      for (int b = a + 1; b < n; ++b)
        for (int c = b + 1; c < n; ++c)
          for (int e = c + 1; e < n; ++e)
            for (int f = e + 1; f < n; ++f) {
              // line[0] keeps the starting letter. Rising indices yield each set once: 20 allowed
              // letters give C(20, 5) = 15,504 lines, fewer than five give none.
              line[1] = p[a], line[2] = p[b], line[3] = p[c], line[4] = p[e], line[5] = p[f];
              dice[d].push_back({line, LetterMask(line)});
            }
  }
  return dice;
}

inline void BareClean(const BareLetters& letters, BareDice& dice) {
  for (auto& die : dice) {
    // Combinations checks letters against the starting letter only; this also catches clashes
    // among the other five.
    std::erase_if(die, [&](const BareLine& l) {
      for (char c : l.text) {
        if ((letters.notAllowed[static_cast<std::size_t>(LetterIndex(c))] & l.mask) != 0)
          return true;
      }
      return false;
    });
  }
}

inline bool BareSearch(const BareDice& dice, TLetterMask all) {
  for (const auto& a : dice[0]) {
    for (const auto& b : dice[1]) {
      if (a.mask & b.mask) continue;
      for (const auto& c : dice[2]) {
        if ((a.mask | b.mask) & c.mask) continue;
        const TLetterMask m = a.mask | b.mask | c.mask;
        for (const auto& e : dice[3]) {
          // Stops at the first solution; an empty die list gives false.
          if (!(m & e.mask) && (m | e.mask) == all) return true;
        }
      }
    }
  }
  return false;
}

}  // namespace bench
