#include "solver/SolverSteps.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "combo/UcomboV2.h"
#include "lib/TovanUtils.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/Translate.h"

namespace solver {
namespace {

// Lines whose index has its low eight bits clear refresh the count label when deleted.
constexpr int ProgressEvery = 256;

std::string_view ListedLetters(const std::string& letterLine) {
  std::string_view line = letterLine;
  return line.size() > LetterLinePrefix ? line.substr(LetterLinePrefix) : std::string_view{};
}

std::string LetterLine(char letter, std::string_view letters) {
  std::string line{letter, ':'};
  line += letters;
  return line;
}

int CheckedLetterIndex(char c) {
  const int index = LetterIndex(c);
  if (index < 0 || index >= LetterCount) {
    throw std::out_of_range(std::string("Not a letter: '") + c + "'");
  }
  return index;
}

}  // namespace

namespace {

template <typename Words>
void BuildNotAllowedFrom(const Words& words, TNotAllowed& notAllowed, TItemList& unShared) {
  std::vector<TItemList::TLine> lines;
  for (int n = 0; n < LetterCount; ++n) {
    const char letter = static_cast<char>('A' + n);
    std::string& entry = notAllowed[static_cast<std::size_t>(n)];
    entry.clear();
    for (std::string_view word : words) {
      if (word.find(letter) == std::string_view::npos) continue;
      for (char c : word) {
        if (c != letter && entry.find(c) == std::string::npos) entry += c;
      }
    }
  }
  for (int n = 0; n < LetterCount; ++n) {
    lines.push_back(
        {LetterLine(static_cast<char>('A' + n), notAllowed[static_cast<std::size_t>(n)]), {}});
  }
  unShared.Assign(std::move(lines));
}

}  // namespace

void BuildNotAllowedLines(TNotAllowed& notAllowed, TItemList& unShared,
                          const std::vector<std::string>& words) {
  BuildNotAllowedFrom(words, notAllowed, unShared);
}

void BuildNotAllowedLines(TNotAllowed& notAllowed, TItemList& unShared) {
  BuildNotAllowedFrom(PuzzleWords, notAllowed, unShared);
}

void BuildAllowedLines(const TItemList& unShared, TItemList& shared, TLetterMask dieLetters) {
  std::vector<TItemList::TLine> lines;
  for (int i = 0; i < unShared.Count(); ++i) {
    const std::string& notAllowedLine = unShared.Strings(i);
    std::string allowed;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      if (((dieLetters >> LetterIndex(letter)) & 1) == 0) continue;
      if (notAllowedLine.find(letter) == std::string::npos) allowed += letter;
    }
    lines.push_back({LetterLine(notAllowedLine.empty() ? ' ' : notAllowedLine[0], allowed), {}});
  }
  shared.Assign(std::move(lines));
}

std::vector<std::string> StartingWordOrder(const TItemList& words, const TItemList& shared) {
  platform::TStringList keys;
  keys.Assign(words);
  for (int i = 0; i < keys.Count(); ++i) {
    const std::string word = keys.Strings(i);
    int sum = 0;
    for (char c : word) {
      sum += static_cast<int>(shared.Strings(LetterIndex(c)).size() - LetterLinePrefix);
    }
    keys.SetStrings(i, platform::FormatOrderKey(sum, word));
  }
  keys.Sort();
  std::vector<std::string> order;
  order.reserve(static_cast<std::size_t>(keys.Count()));
  for (int i = 0; i < keys.Count(); ++i) {
    const std::string& key = keys.Strings(i);
    order.push_back(key.size() > 2 ? key.substr(2) : std::string{});
  }
  return order;
}

std::string AllowedLetters(const TItemList& shared, char letter) {
  return std::string(ListedLetters(shared.Strings(LetterIndex(letter))));
}

void MakeDieCombos(char letter, const std::string& allowed, UcomboV2::TComboSet& combos,
                   TItemList& die) {
  // With fewer than five letters there is no choice of five; the generator would clamp the
  // selection length and hand out positions that are not there.
  if (allowed.size() < static_cast<std::size_t>(FurtherFaces)) return;
  combos.Setup(FurtherFaces, static_cast<std::uint16_t>(allowed.size()),
               UcomboV2::TComboKind::Combinations);
  std::vector<TItemList::TLine> lines;
  lines.reserve(static_cast<std::size_t>(combos.Count));
  const TLetterMask letterBit = LetterBit(letter);
  std::string text(1 + FurtherFaces, letter);
  while (combos.GetNext()) {
    auto identita = die.MakeObject<TIdentita>();
    identita->Mask = letterBit;
    for (int k = 1; k <= FurtherFaces; ++k) {
      const char c = allowed[static_cast<std::size_t>(combos.Selected[k] - 1)];
      text[static_cast<std::size_t>(k)] = c;
      identita->Mask |= LetterBit(c);
    }
    lines.push_back({text, std::move(identita)});
  }
  die.AddLines(std::move(lines));
}

TConflicts::TConflicts(const TItemList& unShared) {
  for (int n = 0; n < LetterCount && n < unShared.Count(); ++n) {
    for (char c : ListedLetters(unShared.Strings(n))) {
      notAllowed_[static_cast<std::size_t>(n)] |= TLetterMask{1} << CheckedLetterIndex(c);
    }
  }
}

bool TConflicts::IsValidCombo(std::string_view combo) const {
  TLetterMask letters = 0;
  for (char c : combo) letters |= TLetterMask{1} << CheckedLetterIndex(c);
  for (std::size_t p = 0; p + 1 < combo.size(); ++p) {
    if ((notAllowed_[static_cast<std::size_t>(LetterIndex(combo[p]))] & letters) != 0) return false;
  }
  return true;
}

bool IsValidCombo(const std::string& combo, const TItemList& unShared) {
  return TConflicts(unShared).IsValidCombo(combo);
}

void PruneDieList(TItemList& die, const TItemList& unShared,
                  const std::function<void(int linesLeft)>& progress) {
  const TConflicts conflicts(unShared);
  // The walk runs from the last line to the first; a line deleted there leaves the lines before
  // it and those kept after it.
  int keptAfter = 0;
  die.RemoveIf([&](int i, const std::string& text) {
    if (conflicts.IsValidCombo(text)) {
      ++keptAfter;
      return false;
    }
    if (i % ProgressEvery == 0 && progress) progress(i + keptAfter);
    return true;
  });
}

bool CanThrowAllWords(const std::array<std::string, DieCount>& combos, const TItemList& words) {
  bool result = true;
  for (int w = 0; w < words.Count(); ++w) {
    const std::string& word = words.Strings(w);
    int hits = 0;
    for (char c : word) {
      for (const std::string& combo : combos) {
        if (combo.find(c) != std::string::npos) ++hits;
      }
    }
    if (hits != LettersPerWord) result = false;
  }
  return result;
}

namespace {

// The masks of a die list, read once through the lines' objects.
std::vector<TLetterMask> MasksOf(const TItemList& die) {
  std::vector<TLetterMask> masks(static_cast<std::size_t>(die.Count()));
  for (int i = 0; i < die.Count(); ++i) {
    const auto* identita = dynamic_cast<const TIdentita*>(die.Objects(i));
    masks[static_cast<std::size_t>(i)] = identita != nullptr ? identita->Mask : 0;
  }
  return masks;
}

void WriteListing(const std::array<const TItemList*, DieCount>& dice,
                  const std::array<int, DieCount>& chosen, TItemList& listing) {
  std::vector<TItemList::TLine> lines;
  for (int d = 0; d < DieCount; ++d) {
    const int line = chosen[static_cast<std::size_t>(d)];
    lines.push_back(
        {platform::FormatComboLine(dice[static_cast<std::size_t>(d)]->Strings(line), line + 1),
         {}});
  }
  lines.push_back({"", {}});
  // The heading is for the eye only: no step reads it back, so it is shown in the user's
  // language. The combo lines above and below it are data and keep their format.
  lines.push_back({platform::Translate("solver::SolverSteps",
                                       QT_TRANSLATE_NOOP("solver::SolverSteps",
                                                         "Solution with sorted face letters")),
                   {}});
  for (int j = 0; j < DieCount; ++j) {
    const std::string line = lines[static_cast<std::size_t>(j)].Text;
    std::string faces = line.substr(0, 1 + FurtherFaces);
    TovanUtils::SortLetters(faces);
    lines.push_back({faces + line.substr(std::min(line.size(), faces.size())), {}});
  }
  listing.AddLines(std::move(lines));
}

// The first line at or after `from` whose mask shares no letter with `used`, or masks.size().
// Tests four masks per instruction where the processor has SSE2: on the slowest starting word
// that takes a third of a millisecond off the search, which the plain loop alone (also as
// std::find_if, or in blocks the compiler vectorizes) does not reach.
std::size_t NextDisjoint(const std::vector<TLetterMask>& masks, std::size_t from,
                         TLetterMask used) {
  const TLetterMask* m = masks.data();
  const std::size_t n = masks.size();
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i usedLanes = _mm_set1_epi32(static_cast<int>(used));
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= n; i += 4) {
    __m128i lanes;
    std::memcpy(&lanes, m + i, sizeof lanes);  // an unaligned load of four masks
    const __m128i disjoint = _mm_cmpeq_epi32(_mm_and_si128(lanes, usedLanes), zero);
    const int hits = _mm_movemask_ps(_mm_castsi128_ps(disjoint));
    if (hits != 0)
      return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(hits)));
  }
#endif
  for (; i < n; ++i) {
    if ((m[i] & used) == 0) return i;
  }
  return n;
}

}  // namespace

bool FindSolution(const std::array<const TItemList*, DieCount>& dice, const TItemList& words,
                  TItemList& listing, TLetterMask dieLetters) {
  const std::vector<TLetterMask> m1 = MasksOf(*dice[0]);
  const std::vector<TLetterMask> m2 = MasksOf(*dice[1]);
  const std::vector<TLetterMask> m3 = MasksOf(*dice[2]);
  const std::vector<TLetterMask> m4 = MasksOf(*dice[3]);
  // Four nested loops in list order, die 1 outermost; each inner loop visits only the lines
  // disjoint from the dice chosen so far, so the first choice found is the one a plain walk
  // of all four lists would find first.
  for (std::size_t i1 = 0; i1 < m1.size(); ++i1) {
    for (std::size_t i2 = NextDisjoint(m2, 0, m1[i1]); i2 < m2.size();
         i2 = NextDisjoint(m2, i2 + 1, m1[i1])) {
      const TLetterMask m12 = m1[i1] | m2[i2];
      for (std::size_t i3 = NextDisjoint(m3, 0, m12); i3 < m3.size();
           i3 = NextDisjoint(m3, i3 + 1, m12)) {
        const TLetterMask m123 = m12 | m3[i3];
        // Disjoint from m123 and together covering every die letter means exactly the letters
        // that m123 lacks; a union with a letter beyond the die letters covers nothing.
        if ((m123 & ~dieLetters) != 0) continue;
        const TLetterMask rest = dieLetters & ~m123;
        for (auto at = std::find(m4.begin(), m4.end(), rest); at != m4.end();
             at = std::find(at + 1, m4.end(), rest)) {
          const std::array<int, DieCount> chosen = {static_cast<int>(i1), static_cast<int>(i2),
                                                    static_cast<int>(i3),
                                                    static_cast<int>(at - m4.begin())};
          const std::array<std::string, DieCount> texts = {
              dice[0]->Strings(chosen[0]), dice[1]->Strings(chosen[1]), dice[2]->Strings(chosen[2]),
              dice[3]->Strings(chosen[3])};
          if (CanThrowAllWords(texts, words)) {
            WriteListing(dice, chosen, listing);
            return true;
          }
        }
      }
    }
  }
  return false;
}

}  // namespace solver
