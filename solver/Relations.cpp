/*
 * Derives from the puzzle's words which letters may still share a die; StartingWordOrder then
 * sorts the full words by how many such partners their letters have in all.
 */
#include "solver/Relations.h"

#include <bit>

#include "platform/Format.h"
#include "platform/StringList.h"

namespace solver {

TRelations Relate(const TPuzzle& puzzle) {
  TRelations relations;
  for (const std::string& word : puzzle.Words) {
    const TLetterMask letters = LetterMask(word);
    for (char c : word) relations.NotAllowed[static_cast<std::size_t>(LetterIndex(c))] |= letters;
  }
  for (int n = 0; n < LetterCount; ++n) {
    const TLetterMask self = TLetterMask{1} << n;
    auto& notAllowed = relations.NotAllowed[static_cast<std::size_t>(n)];
    notAllowed &= ~self;
    // The line above took the letter out of notAllowed, so it is masked here again; a letter in no
    // word gets all the puzzle's others.
    relations.Allowed[static_cast<std::size_t>(n)] = puzzle.Letters & ~notAllowed & ~self;
  }
  return relations;
}

int Promise(const std::string& word, const TRelations& relations) {
  int sum = 0;
  for (char c : word) {
    sum += std::popcount(relations.Allowed[static_cast<std::size_t>(LetterIndex(c))]);
  }
  return sum;
}

std::vector<std::string> StartingWordOrder(const TPuzzle& puzzle, const TRelations& relations) {
  // Sorted as keys, so that ties and the digits' order follow the platform's comparison exactly.
  platform::TStringList keys;
  for (const std::string& word : puzzle.Words) {
    if (IsFullWord(word)) keys.Add(platform::FormatOrderKey(Promise(word, relations), word));
  }
  keys.Sort();
  std::vector<std::string> order;
  order.reserve(static_cast<std::size_t>(keys.Count()));
  // The sum fits two digits: of 24 letters on four dice, each of a full word's four can have at
  // most 20 allowed, 80 together.
  constexpr std::size_t KeyDigits = 2;
  for (int i = 0; i < keys.Count(); ++i) order.push_back(keys.Strings(i).substr(KeyDigits));
  return order;
}

}  // namespace solver
