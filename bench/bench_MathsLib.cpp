// Construction of the prime table (a sieve of Eratosthenes), beside a baseline that builds the
// same table by a small sieve to 50,001 and then trial division of each candidate up to
// 1,000,003 in plain signed 64-bit arithmetic.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "lib/MathsLib.h"

namespace {

// The construction by trial division: every division a 64-bit `%`.
class PlainTable {
 public:
  std::vector<std::int64_t> list;
  std::int32_t count = 0;

  PlainTable() {
    const std::int32_t sieveLimit = MathsLib::SieveLimit;
    std::vector<std::int32_t> w(sieveLimit + 1, 0);
    list.assign(sieveLimit + 1, 0);
    for (std::int32_t k = 1; k <= sieveLimit; ++k) w[k] = k + 1;
    for (std::int32_t k = 1; k <= sieveLimit / 2; ++k) {
      if (w[k] < 1) continue;
      for (std::int32_t j = k + w[k]; j <= sieveLimit; j += w[k]) w[j] = 0;
    }
    list[0] = -1;
    for (std::int32_t k = 1; k <= sieveLimit; ++k) {
      if (w[k] >= 1) list[++count] = w[k];
    }
    const auto bound =
        static_cast<std::int64_t>(std::sqrt(static_cast<double>(MathsLib::TestLimit)));
    while (list[count] <= bound) {
      const std::int64_t next = NextPrimeUpward(list[count]);
      ++count;
      if (count >= static_cast<std::int32_t>(list.size())) list.resize(list.size() + sieveLimit);
      list[count] = next;
    }
    list.resize(count + 1);
  }

 private:
  bool IsPrimeBeyondTable(std::int64_t n) const {
    const auto limit = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    for (std::int32_t i = 1; i <= count; ++i) {
      if (n % list[i] == 0) return false;
      if (list[i] > limit) return true;
    }
    return true;  // not reached while building: the table extends past every root
  }

  std::int64_t NextPrimeUpward(std::int64_t n) const {
    std::int64_t c = n % 2 == 0 ? n + 1 : n + 2;
    if (IsPrimeBeyondTable(c)) return c;
    while (c % 3 != 0) {
      c += 2;
      if (IsPrimeBeyondTable(c)) return c;
    }
    c -= 2;
    for (;;) {
      c += 4;
      if (IsPrimeBeyondTable(c)) return c;
      c += 2;
      if (IsPrimeBeyondTable(c)) return c;
    }
  }
};

void BM_TPrimesConstruction(benchmark::State& state) {
  for (auto _ : state) {
    MathsLib::TPrimes table;
    benchmark::DoNotOptimize(table.PrimeList.data());
  }
}
BENCHMARK(BM_TPrimesConstruction)->Unit(benchmark::kMillisecond);

void BM_PlainConstructionBaseline(benchmark::State& state) {
  if (PlainTable().list != MathsLib::TPrimes().PrimeList) {
    state.SkipWithError("baseline table differs from TPrimes");
    return;
  }
  for (auto _ : state) {
    PlainTable table;
    benchmark::DoNotOptimize(table.list.data());
  }
}
BENCHMARK(BM_PlainConstructionBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
