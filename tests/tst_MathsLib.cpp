// Tests of MathsLib: the prime table after start-up, its three queries, and IntPower.

#include <QtTest>
#include <cstdint>
#include <limits>
#include <vector>

#include "lib/MathsLib.h"

namespace {

// Table columns are qint64, a type distinct from std::int64_t on this platform.
constexpr qint64 Int64Max = std::numeric_limits<qint64>::max();
constexpr qint64 Int64Min = std::numeric_limits<qint64>::min();

// Sieve of Eratosthenes: isPrime[n] for 0 <= n <= max.
std::vector<bool> PlainSieve(std::int64_t max) {
  // One entry for each number from 0 to max, so max must not be negative.
  std::vector<bool> isPrime(static_cast<std::size_t>(max) + 1, true);
  isPrime[0] = false;
  // For max = 0 the vector has a single entry and index 1 would lie outside it.
  if (max >= 1) isPrime[1] = false;
  // A composite up to max has a prime factor no larger than its root, so larger p have nothing
  // left to cross out.
  for (std::int64_t p = 2; p * p <= max; ++p) {
    if (!isPrime[p]) continue;
    // Smaller multiples of p have a smaller prime factor and are already crossed out: for 5, the
    // numbers 10, 15 and 20 went with 2 and 3, so 25 is the first.
    for (std::int64_t m = p * p; m <= max; m += p) isPrime[m] = false;
  }
  return isPrime;
}

// Primality of first .. first + width - 1 (first >= 2) by crossing out multiples of the primes
// up to the root of the last number.
std::vector<bool> SegmentSieve(std::int64_t first, std::int64_t width) {
  const std::int64_t last = first + width - 1;
  // Counted up in integers, so no floating-point rounding can put the root off by one. For the
  // range around 1e13 it ends at 3162277.
  std::int64_t root = 1;
  while ((root + 1) * (root + 1) <= last) ++root;
  const std::vector<bool> small = PlainSieve(root);
  std::vector<bool> isPrime(static_cast<std::size_t>(width), true);
  for (std::int64_t p = 2; p <= root; ++p) {
    if (!small[p]) continue;
    // The division rounds first up to a multiple of p: for first = 1000000 and p = 7 it gives
    // 1000006 / 7 * 7 = 1000006. Starting no lower than p * p keeps p itself marked prime when it
    // lies in the range.
    std::int64_t m = std::max(p * p, (first + p - 1) / p * p);
    // Entry 0 stands for first, so a multiple is stored at its distance from it.
    for (; m <= last; m += p) isPrime[m - first] = false;
  }
  return isPrime;
}

}  // namespace

class TestMathsLib : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the other tests, which all but the IntPower ones read the shared table
  // through this pointer. It is null until Initialization, and cleanupTestCase expects
  // Finalization to make it null again.
  void initTestCase() {
    QVERIFY(MathsLib::Primes == nullptr);
    MathsLib::Initialization();
    QVERIFY(MathsLib::Primes != nullptr);
  }
  void cleanupTestCase() {
    MathsLib::Finalization();
    QVERIFY(MathsLib::Primes == nullptr);
  }

  void tableFigures() {
    const MathsLib::TPrimes& t = *MathsLib::Primes;
    // The count leaves out the sentinel at index 0, so the list is one longer. The capacity must
    // match the size exactly, with no spare room.
    QCOMPARE(t.PrimeCount, 78499);
    QCOMPARE(t.PrimeList.size(), std::size_t{78500});
    QCOMPARE(t.PrimeList.capacity(), std::size_t{78500});
  }

  void tableEntries_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<qint64>("value");
    // The sentinel shifts the primes by one, so the k-th prime stands at index k.
    QTest::addRow("sentinel") << 0 << qint64{-1};
    QTest::addRow("first prime") << 1 << qint64{2};
    QTest::addRow("second prime") << 2 << qint64{3};
    QTest::addRow("third prime") << 3 << qint64{5};
    QTest::addRow("last below 50,000") << 5133 << qint64{49999};
    QTest::addRow("first above 50,000") << 5134 << qint64{50021};
    QTest::addRow("last below one million") << 78498 << qint64{999983};
    QTest::addRow("first above one million") << 78499 << qint64{1000003};
  }
  void tableEntries() {
    QFETCH(int, index);
    QFETCH(qint64, value);
    QCOMPARE(MathsLib::Primes->PrimeList.at(static_cast<std::size_t>(index)), value);
  }

  // The table must hold exactly the primes a plain sieve gives, up to its last one.
  void tableMatchesPlainSieve() {
    const std::vector<std::int64_t>& list = MathsLib::Primes->PrimeList;
    // The sieve ends at the table's own last prime, so this comparison finds missing, extra and
    // misplaced entries but not a table that stops early; tableFigures fixes the length.
    const std::vector<bool> isPrime = PlainSieve(list.back());
    std::vector<std::int64_t> expected{-1};
    for (std::int64_t n = 2; n <= list.back(); ++n) {
      if (isPrime[n]) expected.push_back(n);
    }
    QCOMPARE(list, expected);
  }

  // Construction keeps no state between tables: a second one equals the shared one.
  void separateTableEqualsShared() {
    // Built while the shared table exists, so anything left over from the first construction would
    // show as a difference.
    const MathsLib::TPrimes own;
    QCOMPARE(own.PrimeCount, MathsLib::Primes->PrimeCount);
    QCOMPARE(own.PrimeList, MathsLib::Primes->PrimeList);
  }

  void find_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("index");
    QTest::addRow("first prime") << qint64{2} << true << 1;
    QTest::addRow("prime below 50,000") << qint64{49999} << true << 5133;
    QTest::addRow("last below one million") << qint64{999983} << true << 78498;
    QTest::addRow("last prime") << qint64{1000003} << true << 78499;
    // A number that is not found gets the index of the next larger prime: 1000000 lies between
    // 999983 at 78498 and 1000003 at 78499.
    QTest::addRow("gap before last prime") << qint64{1000000} << false << 78499;
    QTest::addRow("composite gives position of next prime") << qint64{4} << false << 3;
    QTest::addRow("zero") << qint64{0} << false << 1;
    // The sentinel is in the list but does not count as found, and numbers below 2 get index 1,
    // never 0.
    QTest::addRow("sentinel value") << qint64{-1} << false << 1;
    QTest::addRow("lowest int64") << Int64Min << false << 1;
    // Past the last prime the index is one beyond the end of the list, so it must not be used to
    // read an entry without a check.
    QTest::addRow("one past last prime") << qint64{1000004} << false << 78500;
    QTest::addRow("highest int64") << Int64Max << false << 78500;
  }
  void find() {
    QFETCH(qint64, n);
    QFETCH(bool, found);
    QFETCH(int, index);
    // No row expects -99, so a Find that left the index unset would fail.
    std::int32_t actualIndex = -99;
    QCOMPARE(MathsLib::Primes->Find(n, actualIndex), found);
    QCOMPARE(actualIndex, index);
  }

  void nextPrime_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<qint64>("next");
    QTest::addRow("lowest int64") << Int64Min << qint64{2};
    QTest::addRow("negative") << qint64{-5} << qint64{2};
    QTest::addRow("zero") << qint64{0} << qint64{2};
    QTest::addRow("one") << qint64{1} << qint64{2};
    // The result is strictly greater than n, even when n is prime.
    QTest::addRow("prime 2") << qint64{2} << qint64{3};
    QTest::addRow("composite 4") << qint64{4} << qint64{5};
    QTest::addRow("across 50,000") << qint64{49999} << qint64{50021};
    QTest::addRow("last below one million") << qint64{999983} << qint64{1000003};
    QTest::addRow("one million") << qint64{1000000} << qint64{1000003};
    // The table has no entry after 1000003, so the answer has to come from a search beyond it.
    QTest::addRow("last prime, search upward") << qint64{1000003} << qint64{1000033};
    QTest::addRow("even past table") << qint64{1000004} << qint64{1000033};
    // 1000032 is 6 * 166672, so the next prime is the very next number; a search that began at the
    // following 6k-1 would skip it.
    QTest::addRow("next is the candidate 6k+1") << qint64{1000032} << qint64{1000033};
    QTest::addRow("first prime above 2^32") << qint64{4294967296} << qint64{4294967311};
    QTest::addRow("test limit") << qint64{1000000000000} << qint64{1000000000039};
    QTest::addRow("ten to the thirteenth") << qint64{10000000000000} << qint64{10000000000037};
    // No prime above 2^63 - 25 fits in int64; every candidate after it has a small factor.
    QTest::addRow("largest int64 prime") << qint64{9223372036854775783} << qint64{0};
    // Zero stands for "no such prime in int64". So close to the limit, stepping to further
    // candidates must not overflow.
    QTest::addRow("highest int64 less one") << Int64Max - 1 << qint64{0};
    QTest::addRow("highest int64") << Int64Max << qint64{0};
  }
  void nextPrime() {
    QFETCH(qint64, n);
    QFETCH(qint64, next);
    QCOMPARE(MathsLib::Primes->NextPrime(n), next);
  }

  void isPrime_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<bool>("prime");
    QTest::addRow("lowest int64") << Int64Min << false;
    QTest::addRow("negative prime magnitude") << qint64{-7} << false;
    QTest::addRow("zero") << qint64{0} << false;
    QTest::addRow("one") << qint64{1} << false;
    QTest::addRow("two") << qint64{2} << true;
    QTest::addRow("four") << qint64{4} << false;
    QTest::addRow("97") << qint64{97} << true;
    QTest::addRow("last table prime") << qint64{1000003} << true;
    // This number is below the last table prime, so the table alone can settle it.
    QTest::addRow("1000001 = 101 * 9901") << qint64{1000001} << false;
    QTest::addRow("first prime past table") << qint64{1000033} << true;
    QTest::addRow("1e9 + 7") << qint64{1000000007} << true;
    QTest::addRow("largest 32-bit prime") << qint64{4294967291} << true;
    QTest::addRow("2^32 + 1 = 641 * 6700417") << qint64{4294967297} << false;
    QTest::addRow("first prime above 2^32") << qint64{4294967311} << true;
    // 1000003 is the only prime factor, so a division loop that stopped one entry early would call
    // this number prime.
    QTest::addRow("square of last table prime") << qint64{1000006000009} << false;
    // The root rounds down to 1000003, because 1000004 squared is 1000008000016. Here the table's
    // last entry is also the last divisor needed.
    QTest::addRow("root equals last table prime") << qint64{1000006000093} << true;
    // Both factors are larger than the last table prime, so dividing by the table's primes finds
    // nothing.
    QTest::addRow("wheel finds 1000033 * 1000037") << qint64{1000070001221} << false;
    // This is 1000199 squared, so the loop past the table must include the root itself.
    QTest::addRow("wheel divisor equals root (29 mod 30)") << qint64{1000398039601} << false;
    // The root is about 3162277, far past the table, and a prime gives no early exit.
    QTest::addRow("1e13 + 37 needs the wheel") << qint64{10000000000037} << true;
    QTest::addRow("largest prime below 1e15") << qint64{999999999999989} << true;
    QTest::addRow("highest int64 = 7^2 * ...") << Int64Max << false;
    QTest::addRow("2^63 - 3 = 5 * 23 * ...") << Int64Max - 2 << false;
  }
  void isPrime() {
    QFETCH(qint64, n);
    QFETCH(bool, prime);
    QCOMPARE(MathsLib::Primes->IsPrime(n), prime);
  }

  // Over whole ranges beyond the table, IsPrime agrees with a sieve, and NextPrime steps from
  // each prime (and from the number before the next one) to the next prime.
  void queriesMatchSegmentSieve_data() {
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("width");
    // Starts just below 1000003, so the step from there to 1000033 leaves the table in mid-range.
    QTest::addRow("just past the table") << qint64{1000000} << qint64{40000};
    QTest::addRow("across 2^32") << qint64{4294957296} << qint64{20000};
    // The range runs from 1000 below the square to 999 above it, so the whole root changes from
    // 1000002 to 1000003 on the way.
    QTest::addRow("across square of last table prime")
        << qint64{1000006000009 - 1000} << qint64{2000};
    QTest::addRow("wheel range") << qint64{1000070001221 - 1000} << qint64{2000};
    QTest::addRow("around 1e13") << qint64{10000000000000 - 500} << qint64{1000};
  }
  void queriesMatchSegmentSieve() {
    QFETCH(qint64, first);
    QFETCH(qint64, width);
    const MathsLib::TPrimes& t = *MathsLib::Primes;
    const std::vector<bool> isPrime = SegmentSieve(first, width);
    // Zero means that no prime has been met yet; the first one in the range has no known
    // predecessor to step from.
    std::int64_t previous = 0;
    for (std::int64_t i = 0; i < width; ++i) {
      const std::int64_t n = first + i;
      // Compared by hand so that a failure names the number, which a comparison of two bools would
      // not.
      if (t.IsPrime(n) != isPrime[i]) QFAIL(qPrintable(QStringLiteral("IsPrime(%1)").arg(n)));
      if (!isPrime[i]) continue;
      if (previous != 0) {
        QCOMPARE(t.NextPrime(previous), n);
        QCOMPARE(t.NextPrime(n - 1), n);
      }
      previous = n;
    }
  }

  void intPower_data() {
    QTest::addColumn<qint64>("base");
    QTest::addColumn<qint64>("exponent");
    QTest::addColumn<qint64>("result");
    QTest::addRow("2^0") << qint64{2} << qint64{0} << qint64{1};
    QTest::addRow("letter Z bit") << qint64{2} << qint64{25} << qint64{33554432};
    QTest::addRow("0^0") << qint64{0} << qint64{0} << qint64{1};
    QTest::addRow("odd power of negative") << qint64{-3} << qint64{3} << qint64{-27};
    QTest::addRow("first power") << qint64{5} << qint64{1} << qint64{5};
    // A negative exponent gives 1, as exponent 0 does, and not a fraction or an error, even for
    // base 0.
    QTest::addRow("negative exponent") << qint64{2} << qint64{-1} << qint64{1};
    QTest::addRow("zero to negative exponent") << qint64{0} << qint64{-5} << qint64{1};
    // Results are kept modulo 2^64 and read as signed: 2^63 becomes the lowest value, and 10^19
    // becomes 10^19 - 2^64 = -8446744073709551616.
    QTest::addRow("2^63 wraps to lowest") << qint64{2} << qint64{63} << Int64Min;
    QTest::addRow("2^64 wraps to zero") << qint64{2} << qint64{64} << qint64{0};
    QTest::addRow("10^19 wraps") << qint64{10} << qint64{19} << qint64{-8446744073709551616};
    // The exponent is cut to 32 bits first: 4294967299 is 2^32 + 3, which leaves 3, and 2^3 is 8.
    QTest::addRow("only low 32 bits: 2^32 + 3") << qint64{2} << qint64{4294967299} << qint64{8};
    QTest::addRow("only low 32 bits: 2^32") << qint64{2} << qint64{4294967296} << qint64{1};
    // The low 32 bits are read as signed, so this exponent becomes -1 and gives 1 like other
    // negative ones.
    QTest::addRow("low 32 bits negative") << qint64{2} << qint64{0xFFFFFFFF} << qint64{1};
    // 2147483647 is the largest signed 32-bit exponent. An odd base never wraps to zero, so a
    // wrong number of multiplications would show in the result.
    QTest::addRow("largest count, odd base")
        << qint64{3} << qint64{2147483647} << qint64{-2659239065858430293};
    QTest::addRow("largest count, base -1") << qint64{-1} << qint64{2147483647} << qint64{-1};
  }
  void intPower() {
    QFETCH(qint64, base);
    QFETCH(qint64, exponent);
    QFETCH(qint64, result);
    QCOMPARE(MathsLib::IntPower(base, exponent), result);
  }
};

// Nothing here needs an event loop or an application object.
QTEST_APPLESS_MAIN(TestMathsLib)
#include "tst_MathsLib.moc"
