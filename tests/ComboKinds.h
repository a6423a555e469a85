#pragma once
// Test support: the generator's kinds that run from the last selection to the first, so that
// Rank counts down from Count + 1.

#include "combo/UcomboV2.h"

inline bool IsDescending(UcomboV2::TComboKind kind) {
  using K = UcomboV2::TComboKind;
  return kind == K::CombinationsDesc || kind == K::PermutationsDesc ||
         kind == K::CombinationsColexDesc || kind == K::RepPermutationsDesc ||
         kind == K::RepCombinationsDesc;
}
