// Generator throughput: nanoseconds per GetNext for every kind, beside a plain nested-loop
// enumeration of 5 of 20 (the solver's case) that does no more than write each selection.
//
// Each iteration prepares one sequence and walks it to the end; items are the selections yielded,
// so items per second is the rate of selections and the time per item the cost of one GetNext.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "combo/UcomboV2.h"

namespace {

using UcomboV2::TComboKind;
using UcomboV2::TComboSet;

// The arguments: kind, R, N. Sizes give a few thousand selections or more per sequence.
void BM_GetNext(benchmark::State& state) {
  static TComboSet set{};
  const auto kind = static_cast<TComboKind>(state.range(0));
  const auto r = static_cast<std::uint16_t>(state.range(1));
  const auto n = static_cast<std::uint16_t>(state.range(2));
  std::int64_t items = 0;
  for (auto _ : state) {
    set.Setup(r, n, kind);
    while (set.GetNext()) {
      benchmark::DoNotOptimize(set.Selected[1]);
      ++items;
    }
  }
  state.SetItemsProcessed(items);
}

constexpr auto K(TComboKind kind) { return static_cast<std::int64_t>(kind); }

BENCHMARK(BM_GetNext)
    ->ArgNames({"kind", "R", "N"})
    ->Args({K(TComboKind::Combinations), 5, 20})           // 15504
    ->Args({K(TComboKind::Permutations), 4, 12})           // 11880
    ->Args({K(TComboKind::CombinationsDesc), 5, 20})       // 15504
    ->Args({K(TComboKind::PermutationsDesc), 4, 12})       // 11880
    ->Args({K(TComboKind::CombinationsColex), 5, 20})      // 15504
    ->Args({K(TComboKind::CombinationsColexDesc), 5, 20})  // 15504
    ->Args({K(TComboKind::RepPermutations), 4, 12})        // 20736
    ->Args({K(TComboKind::RepPermutationsAlt), 4, 12})     // 20736
    ->Args({K(TComboKind::RepPermutationsDesc), 4, 12})    // 20736
    ->Args({K(TComboKind::RepCombinations), 5, 16})        // 15504
    ->Args({K(TComboKind::RepCombinationsAlt), 5, 16})     // 15504
    ->Args({K(TComboKind::RepCombinationsDesc), 5, 16});   // 15504

// The baseline: five nested loops producing the same 15504 selections of 5 of 20 in the same
// order, each written to an array as GetNext writes Selected.
void BM_NestedLoops5of20(benchmark::State& state) {
  constexpr int n = 20;
  std::int64_t sel[6] = {};
  std::int64_t items = 0;
  for (auto _ : state) {
    for (int a = 1; a <= n - 4; ++a) {
      sel[1] = a;
      for (int b = a + 1; b <= n - 3; ++b) {
        sel[2] = b;
        for (int c = b + 1; c <= n - 2; ++c) {
          sel[3] = c;
          for (int d = c + 1; d <= n - 1; ++d) {
            sel[4] = d;
            for (int e = d + 1; e <= n; ++e) {
              sel[5] = e;
              benchmark::DoNotOptimize(sel[1]);
              ++items;
            }
          }
        }
      }
    }
  }
  state.SetItemsProcessed(items);
}
BENCHMARK(BM_NestedLoops5of20);

}  // namespace

BENCHMARK_MAIN();
