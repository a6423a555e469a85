#pragma once
// The puzzles of a booklet made from a word list, as --make --number makes them one after
// another: puzzle i (from 0) from the seed seed + i, wrapping past 4294967295, each explained
// once and named by its made-comment line. Polls the stop token as solver::MakePuzzle does, so a
// worker thread can make them.

#include <QString>
#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/Booklet.h"
#include "solver/PuzzleMaker.h"

namespace sheet {

struct TBookletMade {
  // The puzzles made, in the order of their seeds: all that were asked for when Failed.Problem
  // is None, those made before the failure otherwise.
  std::vector<TBookletPuzzle> Puzzles;
  // The first make that gave no puzzle (Stopped among them), as MakePuzzle told it; Problem
  // None when every puzzle was made.
  solver::TMadePuzzle Failed;
  // For the title page: the word list, ", common words" when only those were taken, and the
  // seeds ("american-english, common words, seeds 1 to 20").
  QString Source;
};

// `number` puzzles (1 or more) of `request` from `words` (as MakePuzzle takes them), the first
// from `seed`; `source` names the word list in the made-comment lines, `commonOnly` says that only
// its common words were taken.
TBookletMade MakeBookletPuzzles(const std::vector<std::string>& words,
                                const solver::TMakeRequest& request, std::uint32_t seed, int number,
                                std::string_view source, bool commonOnly,
                                std::stop_token stop = {});

}  // namespace sheet
