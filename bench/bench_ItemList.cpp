// The item list as a die list shows it: a die's worth of combo lines appended as one batch, the
// one in sixteen that a cleaning keeps put in their place, and the list cleared; beside a bare
// vector of strings.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/ItemList.h"

namespace {

using platform::TItemList;

constexpr int Lines = 15504;   // the most combos one die gets from the built-in words
constexpr int KeptEvery = 16;  // the cleaning keeps about one line in sixteen

// Six characters, as a combo line has.
std::string Text(int i) {
  std::string text = std::to_string(1000000 + i);
  text[0] = 'T';
  return text.substr(0, 6);
}

void BM_FillCleanClear_ItemList(benchmark::State& state) {
  TItemList list;
  for (auto _ : state) {
    std::vector<std::string> lines;
    lines.reserve(Lines);
    for (int i = 0; i < Lines; ++i) lines.push_back(Text(i));
    list.AddLines(std::move(lines));
    std::vector<std::string> kept;
    for (int i = 0; i < list.Count(); i += KeptEvery) kept.push_back(list.Strings(i));
    list.Assign(std::move(kept));
    benchmark::DoNotOptimize(list.Count());
    list.Clear();
  }
}
BENCHMARK(BM_FillCleanClear_ItemList);

void BM_FillCleanClear_BareVector(benchmark::State& state) {
  std::vector<std::string> list;
  for (auto _ : state) {
    for (int i = 0; i < Lines; ++i) list.push_back(Text(i));
    int i = 0;
    std::erase_if(list, [&i](const std::string&) { return i++ % KeptEvery != 0; });
    benchmark::DoNotOptimize(list.size());
    list.clear();
  }
}
BENCHMARK(BM_FillCleanClear_BareVector);

}  // namespace

BENCHMARK_MAIN();
