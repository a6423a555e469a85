#include "lib/MathsLib.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace MathsLib {

TPrimes* Primes = nullptr;

namespace {

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();

// floor(sqrt(n)) by Newton's method from above; for compile-time bounds.
constexpr std::uint64_t FloorSqrtConst(std::uint64_t n) {
  if (n < 2) return n;
  std::uint64_t x = std::uint64_t{1} << ((std::bit_width(n) + 1) / 2);
  for (;;) {
    const std::uint64_t y = (x + n / x) / 2;
    if (y >= x) return x;
    x = y;
  }
}

// floor(sqrt(n)) for 0 <= n < 2^63. The double estimate is exact below 2^52; above, the
// rounding of the conversion and of sqrt is corrected. The root is below 2^32, so the squares
// do not wrap.
std::uint64_t FloorSqrt(std::uint64_t n) {
  std::uint64_t r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

// The table ends at the first prime above floor(sqrt(TestLimit)), TableEnd = 1,000,003, found
// here by trial division at compile time.
constexpr std::int64_t FirstPrimeAbove(std::int64_t n) {
  for (std::int64_t c = n + 1;; ++c) {
    bool prime = c >= 2;
    for (std::int64_t d = 2; prime && d * d <= c; ++d) prime = c % d != 0;
    if (prime) return c;
  }
}
constexpr std::int64_t TableEnd =
    FirstPrimeAbove(static_cast<std::int64_t>(FloorSqrtConst(TestLimit)));
static_assert(TableEnd > 2 && TableEnd % 2 == 1, "the sieve below holds odd numbers only");

// c + step, or false when that would pass the largest signed 64-bit value.
bool Advance(std::int64_t& c, std::int64_t step) {
  if (c > Int64Max - step) return false;
  c += step;
  return true;
}

// The upward search of NextPrime for n at or beyond the last table prime (n > 0): the smallest
// candidate above n for which isPrime holds, or 0 once a candidate would not fit. Candidates:
// the odd numbers from n + 1 or n + 2 up to and including the first multiple of 3, then the
// numbers 6k - 1 and 6k + 1.
template <typename IsPrimeFn>
std::int64_t SearchUpward(std::int64_t n, IsPrimeFn isPrime) {
  std::int64_t c = n;
  if (!Advance(c, (n & 1) == 0 ? 1 : 2)) return 0;
  if (isPrime(c)) return c;
  while (c % 3 != 0) {
    if (!Advance(c, 2)) return 0;
    if (isPrime(c)) return c;
  }
  c -= 2;
  for (;;) {
    if (!Advance(c, 4)) return 0;
    if (isPrime(c)) return c;
    if (!Advance(c, 2)) return 0;
    if (isPrime(c)) return c;
  }
}

enum class TTrial { Composite, Prime, Undecided };

// Trial division of n by the table primes in ascending order: Composite at the first that
// divides n, Prime at the first above limit (tried before it is compared), Undecided when the
// whole table is at most limit and none divides n.
template <typename TUnsigned>
TTrial DivideByTable(TUnsigned n, TUnsigned limit, const std::vector<std::int64_t>& list,
                     std::int32_t count) {
  for (std::int32_t i = 1; i <= count; ++i) {
    const auto p = static_cast<TUnsigned>(list[i]);
    if (n % p == 0) return TTrial::Composite;
    if (p > limit) return TTrial::Prime;
  }
  return TTrial::Undecided;
}

// A wheel of 30 past the table: offsets from a start value s = 15 (mod 30) that give the
// residues 17, 19, 23, 29, 1, 7, 11, 13 (mod 30), the numbers prime to 30. Before the divisors
// with residue 29 and 13 the search stops once the divisor exceeds the root.
struct TWheelStep {
  std::uint64_t Offset;
  bool ComparesWithLimit;
};
constexpr std::array<TWheelStep, 8> Wheel{{{2, false},
                                           {4, false},
                                           {8, false},
                                           {14, true},
                                           {16, false},
                                           {22, false},
                                           {26, false},
                                           {28, true}}};
constexpr std::uint64_t WheelPeriod = 30;

}  // namespace

TPrimes::TPrimes() {
  // Sieve of Eratosthenes over the odd numbers up to TableEnd, one bit each: bit i stands for
  // 2i + 1 and is set once that number is found composite (1 counts as such). The 62.5 KB of
  // bits are freed on leaving the constructor, also when an allocation fails.
  constexpr auto end = static_cast<std::size_t>(TableEnd);
  constexpr std::size_t bits = end / 2 + 1;
  std::vector<std::uint64_t> composite((bits + 63) / 64, 0);
  const auto isComposite = [&](std::size_t i) { return (composite[i / 64] >> (i % 64) & 1) != 0; };
  composite[0] = 1;
  for (std::size_t i = 1; (2 * i + 1) * (2 * i + 1) <= end; ++i) {
    if (isComposite(i)) continue;
    const std::size_t p = 2 * i + 1;
    for (std::size_t m = p * p / 2; m < bits; m += p)
      composite[m / 64] |= std::uint64_t{1} << (m % 64);
  }
  // The bits past the table's end count as composite, so that every clear bit is a prime.
  if constexpr (bits % 64 != 0) composite.back() |= ~std::uint64_t{0} << (bits % 64);
  std::size_t oddPrimes = 0;
  for (const std::uint64_t word : composite)
    oddPrimes += static_cast<std::size_t>(std::popcount(~word));
  PrimeList.reserve(oddPrimes + 2);  // the sentinel, 2 and the odd primes, no spare capacity
  PrimeList.push_back(-1);
  PrimeList.push_back(2);
  for (std::size_t w = 0; w < composite.size(); ++w) {
    for (std::uint64_t primes = ~composite[w]; primes != 0; primes &= primes - 1) {
      const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(primes));
      PrimeList.push_back(static_cast<std::int64_t>(2 * i + 1));
    }
  }
  PrimeCount = static_cast<std::int32_t>(PrimeList.size() - 1);
}

TPrimes::~TPrimes() = default;

bool TPrimes::Find(std::int64_t N, std::int32_t& Index) const {
  std::int32_t lo = 1;
  std::int32_t hi = PrimeCount;
  do {
    const std::int32_t mid = (lo + hi) / 2;
    const std::int64_t value = PrimeList[mid];
    if (value == N) {
      Index = mid;
      return true;
    }
    if (value < N) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  } while (hi >= lo);
  Index = lo;
  return false;
}

std::int64_t TPrimes::NextPrime(std::int64_t N) const {
  if (N < PrimeList[PrimeCount]) {
    std::int32_t index = 0;
    return Find(N, index) ? PrimeList[index + 1] : PrimeList[index];
  }
  return SearchUpward(N, [this](std::int64_t c) { return IsPrime(c); });
}

bool TPrimes::IsPrime(std::int64_t N) const {
  const std::int64_t last = PrimeList[PrimeCount];
  if (N <= last) {
    std::int32_t index = 0;
    return Find(N, index);
  }
  const auto n = static_cast<std::uint64_t>(N);
  const std::uint64_t limit = FloorSqrt(n);
  const TTrial trial = n <= std::numeric_limits<std::uint32_t>::max()
                           ? DivideByTable(static_cast<std::uint32_t>(n),
                                           static_cast<std::uint32_t>(limit), PrimeList, PrimeCount)
                           : DivideByTable(n, limit, PrimeList, PrimeCount);
  if (trial != TTrial::Undecided) return trial == TTrial::Prime;
  if (static_cast<std::uint64_t>(last) == limit) return true;

  // The largest odd multiple of 15 not above last + 2 (last is odd, so stepping by 2 stays odd).
  std::uint64_t s = static_cast<std::uint64_t>(last) + 2;
  while (s % 15 != 0) s -= 2;
  // Divisors stay near limit < 2^32, far from wrapping.
  for (;; s += WheelPeriod) {
    for (const TWheelStep& step : Wheel) {
      const std::uint64_t d = s + step.Offset;
      if (step.ComparesWithLimit && d > limit) return true;
      if (n % d == 0) return false;
    }
  }
}

std::int64_t IntPower(std::int64_t Base, std::int64_t Exponent) {
  // Conversions to unsigned and back are modular (two's complement), so nothing overflows.
  const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(Exponent));
  if (count <= 0) return 1;
  // Square-and-multiply: the same product of `count` factors modulo 2^64 as repeated
  // multiplication, in about 2 * log2(count) multiplications.
  auto remaining = static_cast<std::uint32_t>(count);
  std::uint64_t factor = static_cast<std::uint64_t>(Base);
  std::uint64_t result = 1;
  for (;;) {
    if ((remaining & 1) != 0) result *= factor;
    remaining >>= 1;
    if (remaining == 0) break;
    factor *= factor;
  }
  return static_cast<std::int64_t>(result);
}

void Initialization() {
  auto table = std::make_unique<TPrimes>();
  delete Primes;
  Primes = table.release();
}

void Finalization() {
  delete Primes;
  Primes = nullptr;
}

}  // namespace MathsLib
