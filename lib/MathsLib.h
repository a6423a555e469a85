#pragma once
// General integer mathematics: a table of the primes up to just above one million, built at
// start-up and queried by look-up, next-prime and primality test, and an integer power.

#include <cstdint>
#include <vector>

namespace MathsLib {

// A unit tuning value kept under its documented name: the bound of a first sieve stage that the
// table was once built from (its primes end at entry 5,133, 49,999). The table no longer
// depends on it: it is sieved in one pass up to its last prime.
inline constexpr std::int32_t SieveLimit = 50000;
// The table ends at the first prime above floor(sqrt(TestLimit)), so that a primality test of
// any number up to TestLimit finds all its trial divisors in the table.
inline constexpr std::int64_t TestLimit = 1000000000000;

// The ascending table of every prime from 2 to the first prime above floor(sqrt(TestLimit))
// (1,000,003), with queries that only read it.
class TPrimes {
 public:
  // Entry 0 is the sentinel -1; entries 1 .. PrimeCount hold the primes in ascending order with
  // none left out (entry 1 is 2, entry 2 is 3, ...). Once built the list has exactly
  // PrimeCount + 1 entries: 78,500, the last being 1,000,003.
  std::vector<std::int64_t> PrimeList;
  std::int32_t PrimeCount = 0;

  // Builds the table by a sieve of Eratosthenes up to its last prime, with 62.5 KB of working
  // memory, one bit per odd number, that is released before returning, also when an allocation
  // fails (the failure propagates). The list's capacity is exactly its size.
  TPrimes();
  virtual ~TPrimes();

  // Binary search over entries 1 .. PrimeCount. True with Index = the position of N when N is
  // in the table; otherwise false with Index = the position of the first table prime above N,
  // 1 .. PrimeCount + 1 (PrimeCount + 1 for N beyond the last prime).
  bool Find(std::int64_t N, std::int32_t& Index) const;

  // The smallest prime greater than N: 2 for every N below 2. Within the table it is looked up;
  // beyond it, odd candidates are tested upward (from the first multiple of 3 on, only numbers
  // 6k - 1 and 6k + 1). Returns 0 when no prime above N fits in a signed 64-bit integer, that is
  // for N >= 2^63 - 25, the largest prime of that range.
  std::int64_t NextPrime(std::int64_t N) const;

  // Whether N is prime; false for every N below 2. Within the table it is looked up; beyond it,
  // N is divided by the table primes in ascending order until one divides N (false) or exceeds
  // floor(sqrt(N)) (true), then, for N above the square of the last table prime, by a wheel of
  // 30 past the table. Correct for every signed 64-bit N.
  bool IsPrime(std::int64_t N) const;
};

// The shared table; created by Initialization, destroyed by Finalization, owned by this unit.
// Null before start-up and after shutdown.
extern TPrimes* Primes;

// Base raised to the power given by the low 32 bits of Exponent taken as a signed count n:
// 1 for n <= 0, otherwise the product of n factors Base modulo 2^64, read as two's complement
// (wraps silently). Keeps no state and needs no start-up.
std::int64_t IntPower(std::int64_t Base, std::int64_t Exponent);

// Unit start-up: builds Primes. Unit shutdown: destroys it.
void Initialization();
void Finalization();

}  // namespace MathsLib
