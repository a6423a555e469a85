#include "solver/Search.h"

#include <algorithm>
#include <bit>

namespace solver {

bool CanThrowAllWords(const std::array<TLetterMask, DieCount>& sets,
                      const std::vector<std::string>& words) {
  bool result = true;
  for (const std::string& word : words) {
    const TLetterMask letters = LetterMask(word);
    int hits = 0;
    for (TLetterMask set : sets) hits += std::popcount(letters & set);
    // A word of five letters or more is never thrown, whatever its hits.
    if (word.size() > LettersPerWord || hits != static_cast<int>(word.size())) result = false;
  }
  return result;
}

std::optional<TChoice> FindSolution(const TDiceSets& dice, const std::vector<std::string>& words,
                                    TLetterMask letters) {
  const auto& [m1, m2, m3, m4] = dice;
  // Four nested loops in list order, die 1 outermost; a set that shares a letter with the dice
  // chosen so far is passed over without looking deeper.
  for (std::size_t i1 = 0; i1 < m1.size(); ++i1) {
    for (std::size_t i2 = 0; i2 < m2.size(); ++i2) {
      if ((m1[i1] & m2[i2]) != 0) continue;
      const TLetterMask m12 = m1[i1] | m2[i2];
      for (std::size_t i3 = 0; i3 < m3.size(); ++i3) {
        if ((m12 & m3[i3]) != 0) continue;
        const TLetterMask m123 = m12 | m3[i3];
        // Disjoint from m123 and together exactly `letters` means exactly the letters m123
        // lacks; a union with a letter beyond `letters` covers nothing.
        if ((m123 & ~letters) != 0) continue;
        const TLetterMask rest = letters & ~m123;
        for (auto at = std::find(m4.begin(), m4.end(), rest); at != m4.end();
             at = std::find(at + 1, m4.end(), rest)) {
          const TChoice choice{{m1[i1], m2[i2], m3[i3], *at},
                               {static_cast<int>(i1) + 1, static_cast<int>(i2) + 1,
                                static_cast<int>(i3) + 1, static_cast<int>(at - m4.begin()) + 1}};
          if (CanThrowAllWords(choice.Sets, words)) return choice;
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace solver
