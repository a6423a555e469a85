// The item list as the solver's store: a die's worth of combo lines, each owning its object,
// appended as one batch, most of them removed again as the cleaning does, and the list cleared;
// beside a bare vector of strings with their masks.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ItemList.h"

namespace {

using platform::TItemList;

constexpr int Lines = 15504;   // the most combos one die gets from the built-in words
constexpr int KeptEvery = 16;  // the cleaning keeps about one line in sixteen

struct TMask final : platform::TObject {
  std::uint32_t Mask = 0;
};

// Six characters, as a combo line has.
std::string Text(int i) {
  std::string text = std::to_string(1000000 + i);
  text[0] = 'T';
  return text.substr(0, 6);
}

template <bool Arena>
void BM_FillCleanClear(benchmark::State& state) {
  TItemList list;
  for (auto _ : state) {
    std::vector<TItemList::TLine> lines;
    lines.reserve(Lines);
    for (int i = 0; i < Lines; ++i) {
      if constexpr (Arena) {
        auto object = list.MakeObject<TMask>();
        object->Mask = static_cast<std::uint32_t>(i);
        lines.push_back({Text(i), std::move(object)});
      } else {
        auto object = std::make_unique<TMask>();
        object->Mask = static_cast<std::uint32_t>(i);
        lines.push_back({Text(i), std::move(object)});
      }
    }
    list.AddLines(std::move(lines));
    list.RemoveIf([](int i, const std::string&) { return i % KeptEvery != 0; });
    benchmark::DoNotOptimize(list.Count());
    list.Clear();
  }
}
BENCHMARK(BM_FillCleanClear<false>)->Name("BM_FillCleanClear_HeapObjects");
BENCHMARK(BM_FillCleanClear<true>)->Name("BM_FillCleanClear_ListObjects");

void BM_FillCleanClear_BareVector(benchmark::State& state) {
  struct Line {
    std::string text;
    std::uint32_t mask;
  };
  std::vector<Line> list;
  for (auto _ : state) {
    for (int i = 0; i < Lines; ++i) list.push_back({Text(i), static_cast<std::uint32_t>(i)});
    int i = 0;
    std::erase_if(list, [&i](const Line&) { return i++ % KeptEvery != 0; });
    benchmark::DoNotOptimize(list.size());
    list.clear();
  }
}
BENCHMARK(BM_FillCleanClear_BareVector);

}  // namespace

BENCHMARK_MAIN();
