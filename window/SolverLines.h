#pragma once
// The solver page's lines, made from the solver's values: the letter lines of the two letter
// lists, a die's combo lines and the solution listing.
//
// Line formats:
//   letter line  "A:CLYRGE" - the index letter, ':', then the listed letters (possibly none).
//   combo line   "TAHJWZ"   - a die's starting letter, then its set's other five letters in
//                alphabetical order (the order of the starting letter's ALLOWED line).

#include <string>
#include <vector>

#include "solver/Puzzle.h"
#include "solver/Relations.h"
#include "solver/Search.h"

namespace window {

// The 26 lines of the NOT-allowed list, in letter order: line n lists the letters that share a
// word with letter n, once each, in order of first appearance (words in `puzzle`'s order,
// letters left to right).
std::vector<std::string> NotAllowedLines(const solver::TPuzzle& puzzle);
// The 26 lines of the ALLOWED list, in letter order, each listing its letters alphabetically.
std::vector<std::string> AllowedLines(const solver::TRelations& relations);

// The combo line of `set` on the die whose starting letter is `letter`.
std::string ComboLine(char letter, solver::TLetterMask set);
// One combo line for each of `sets`, in their order.
std::vector<std::string> ComboLines(char letter, const solver::TCandidateSets& sets);

// The listing of `choice` found for `startingWord`: die 1 to 4 as "TAHJWZ (Combo #6)", an empty
// line, the heading (in the user's language), then the four lines again with their six letters
// sorted ("AHJTWZ (Combo #6)").
std::vector<std::string> SolutionListing(const std::string& startingWord,
                                         const solver::TChoice& choice);
// Line d (0..3) of the listing's sorted part: "AHJTWZ (Combo #6)".
std::string SortedSolutionLine(const solver::TChoice& choice, int die);

}  // namespace window
