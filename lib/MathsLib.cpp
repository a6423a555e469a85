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

// The table is extended until it holds a prime above this bound.
constexpr std::int64_t TableBound = static_cast<std::int64_t>(FloorSqrtConst(TestLimit));

// Every candidate tried while the table is built lies below the first prime above TableBound,
// which is below 2 * TableBound (Bertrand's postulate). So they fit in 32 bits, and their trial
// divisors are the primes up to the first one above FloorSqrt(2 * TableBound), which the
// sieve already holds (again by Bertrand, there is one below twice that root).
constexpr std::uint64_t BuildCandidateBound = 2 * static_cast<std::uint64_t>(TableBound);
constexpr std::uint64_t BuildDivisorBound = FloorSqrtConst(BuildCandidateBound);
static_assert(BuildCandidateBound <= std::numeric_limits<std::uint32_t>::max());
static_assert(2 * BuildDivisorBound <= static_cast<std::uint64_t>(SieveLimit) + 1);

// Most of the construction time is spent in FirstDivisorLane. Where the toolchain can pick a
// clone by processor at load time, an AVX2 clone sits beside the baseline one; elsewhere the
// portable loop alone. Both compile from the same source and give the same results.
#if defined(__GNUC__) && defined(__x86_64__)
#define QUILLOR_SIMD_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define QUILLOR_SIMD_CLONES
#endif

constexpr std::size_t ChunkSize = 32;
constexpr std::size_t ScalarPrefix = 8;

// The position of the first lane i below chunks * ChunkSize with
// n * inverse[i] (mod 2^32) <= maxQuotient[i], or chunks * ChunkSize when there is none. The
// lanes of a chunk are evaluated together, without early exit, so that the loop vectorizes.
QUILLOR_SIMD_CLONES std::size_t FirstDivisorLane(std::uint32_t n, const std::uint32_t* inverse,
                                                 const std::uint32_t* maxQuotient,
                                                 std::size_t chunks) {
  static_assert(ChunkSize == 32, "one bit per lane of a 32-bit mask");
  for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
    std::uint32_t hits = 0;
    for (std::uint32_t i = 0; i < ChunkSize; ++i) {
      hits |= static_cast<std::uint32_t>(n * inverse[i] <= maxQuotient[i]) << i;
    }
    if (hits != 0) return chunk * ChunkSize + static_cast<std::size_t>(std::countr_zero(hits));
    inverse += ChunkSize;
    maxQuotient += ChunkSize;
  }
  return chunks * ChunkSize;
}

// Divisibility by odd primes without division, for 32-bit numbers. For an odd prime p and any
// 32-bit n, p divides n exactly when n * Inverse (mod 2^32) <= MaxQuotient, where
// Inverse * p = 1 (mod 2^32) and MaxQuotient = floor((2^32 - 1) / p): multiplying by the inverse
// maps the multiples of p one-to-one onto 0 .. MaxQuotient. Structure of arrays: ScalarPrefix
// entries, then whole chunks, the last padded with lanes (Inverse 1, MaxQuotient 0) that divide
// no n above 0.
class TOddDivisorTable {
 public:
  void Add(std::uint32_t p) {
    std::uint32_t inverse = p;  // correct to 3 bits, as p * p = 1 (mod 8) for odd p
    for (int bits = 3; bits < 32; bits *= 2) inverse *= 2u - p * inverse;
    inverse_.push_back(inverse);
    maxQuotient_.push_back(std::numeric_limits<std::uint32_t>::max() / p);
    ++count_;
  }
  void PadToChunks() {
    while (inverse_.size() < ScalarPrefix || (inverse_.size() - ScalarPrefix) % ChunkSize != 0) {
      inverse_.push_back(1);
      maxQuotient_.push_back(0);
    }
  }
  std::size_t size() const { return count_; }

  // Whether one of the first `count` primes divides n (n > 0): the answer of trying them one by
  // one in ascending order up to the first divisor. The first ScalarPrefix primes, which end
  // most composite cases, are tried one by one; the rest a chunk at a time (lanes after the
  // first divisor or past `count` are computed and ignored).
  bool AnyDivides(std::uint32_t n, std::size_t count) const {
    const std::size_t prefix = std::min(count, ScalarPrefix);
    for (std::size_t i = 0; i < prefix; ++i) {
      if (n * inverse_[i] <= maxQuotient_[i]) return true;
    }
    if (count <= prefix) return false;
    const std::size_t rest = count - prefix;
    const std::size_t chunks = (rest + ChunkSize - 1) / ChunkSize;
    return FirstDivisorLane(n, &inverse_[prefix], &maxQuotient_[prefix], chunks) < rest;
  }

 private:
  std::vector<std::uint32_t> inverse_;
  std::vector<std::uint32_t> maxQuotient_;
  std::size_t count_ = 0;
};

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
  PrimeList.assign(static_cast<std::size_t>(SieveLimit) + 1, 0);
  {
    // Working array: entry k (1 .. SieveLimit) stands for the number k + 1, 0 once crossed
    // out; entry 0 takes no part. Every k up to SieveLimit / 2 crosses out 2p, 3p, ...
    std::vector<std::int32_t> w(static_cast<std::size_t>(SieveLimit) + 1, 0);
    for (std::int32_t k = 1; k <= SieveLimit; ++k) w[k] = k + 1;
    for (std::int32_t k = 1; k <= SieveLimit / 2; ++k) {
      if (w[k] < 1) continue;
      const std::int32_t p = w[k];
      for (std::int32_t j = k + p; j <= SieveLimit; j += p) w[j] = 0;
    }
    PrimeList[0] = -1;
    PrimeCount = 0;
    for (std::int32_t k = 1; k <= SieveLimit; ++k) {
      if (w[k] >= 1) PrimeList[++PrimeCount] = w[k];
    }
  }

  // Side table, held during construction only: division-free tests for the odd table primes
  // 3, 5, ... up to and including the first one above BuildDivisorBound, 1423 (223 entries,
  // under 2 KB with padding; the candidates actually met need those up to 1009). Entry i tests
  // PrimeList[i + 2].
  TOddDivisorTable oddDivisors;
  for (std::int32_t i = 2; i <= PrimeCount; ++i) {
    const auto p = static_cast<std::uint32_t>(PrimeList[i]);
    oddDivisors.Add(p);
    if (p > BuildDivisorBound) break;
  }
  oddDivisors.PadToChunks();

  // The trial divisions of IsPrime for a candidate beyond the table, in 32-bit arithmetic: 2,
  // then the odd primes up to the root and the first one above it. A prime p is at most the
  // root exactly when p * p <= c. Candidates rise during construction, so `tryCount`, the
  // number of odd primes tried, only grows.
  // `lastTriedSquare` is the square of the last of them, PrimeList[tryCount + 1].
  const auto square = [this](std::size_t i) {
    return static_cast<std::uint64_t>(PrimeList[i]) * static_cast<std::uint64_t>(PrimeList[i]);
  };
  std::size_t tryCount = 1;
  std::uint64_t lastTriedSquare = square(tryCount + 1);
  const auto isPrimeWhileBuilding = [&](std::int64_t candidate) {
    const auto c = static_cast<std::uint32_t>(candidate);
    if ((c & 1) == 0) return false;  // 2 lies below the root of every candidate
    while (lastTriedSquare <= c && tryCount < oddDivisors.size()) {
      ++tryCount;
      lastTriedSquare = square(tryCount + 1);
    }
    if (lastTriedSquare <= c) return IsPrime(candidate);  // side table too short
    return !oddDivisors.AnyDivides(c, tryCount);
  };

  while (PrimeList[PrimeCount] <= TableBound) {
    const std::int64_t next = SearchUpward(PrimeList[PrimeCount], isPrimeWhileBuilding);
    ++PrimeCount;
    if (static_cast<std::size_t>(PrimeCount) >= PrimeList.size()) {
      PrimeList.reserve(PrimeList.size() + SieveLimit);
      PrimeList.resize(PrimeList.size() + SieveLimit);
    }
    PrimeList[PrimeCount] = next;
  }
  PrimeList.resize(static_cast<std::size_t>(PrimeCount) + 1);
  PrimeList.shrink_to_fit();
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
