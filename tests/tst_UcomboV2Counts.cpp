// The generator's counts where the x87 80-bit rounding matters: exact binomials up to N 64, the
// documented one-below results for N 65, the 2^63 conversion limit, the extended-range overflow
// and the power count's limits. Valgrind does not emulate 80-bit arithmetic, so this program
// carries the label "extended".

#include <QTest>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "combo/UcomboV2.h"
#include "platform/Dialogs.h"
#include "tests/BoxRecorder.h"
#include "tests/ComboKinds.h"

using UcomboV2::TComboKind;
using UcomboV2::TComboSet;

// Lets a TComboKind travel in a QVariant, which the kind column of setupCounts and its QFETCH
// need.
Q_DECLARE_METATYPE(TComboKind)

namespace {

// Exact binomial coefficients for N up to 66 by Pascal's rule (C(66, 33) < 2^63).
std::vector<std::vector<std::uint64_t>> Pascal(int maxN) {
  std::vector<std::vector<std::uint64_t>> c(maxN + 1);
  for (int n = 0; n <= maxN; ++n) {
    // Filling the whole row with 1 already settles both edges, so the inner loop only adds the two
    // neighbours from the row above: row 3 is 1 3 3 1, which makes row 4 1 4 6 4 1. Rows 0 and 1
    // have no inner entries.
    c[n].assign(n + 1, 1);
    for (int r = 1; r < n; ++r) c[n][r] = c[n - 1][r - 1] + c[n - 1][r];
  }
  return c;
}

// Built once before main and only read afterwards. Index it as [n][r] with r <= n <= 66; nothing
// checks the bounds.
const auto kExact = Pascal(66);

// N to the power R, exactly, or 0 when it does not fit 63 bits.
std::uint64_t ExactPower(int n, int r) {
  std::uint64_t p = 1;
  for (int i = 0; i < r; ++i) {
    // Dividing before multiplying keeps p at 2^63 or less, so the unsigned product cannot wrap. N
    // must not be 0 here. With R 0 the loop is skipped and the result is 1.
    if (p > (std::uint64_t{1} << 63) / static_cast<std::uint64_t>(n)) return 0;
    p *= static_cast<std::uint64_t>(n);
  }
  return p;
}

}  // namespace

// Each test slot runs once for every row that its _data slot adds. The expected values come from
// integer arithmetic or literals, except for the large powers in powerCountLimits, so that the
// floating-point results are not checked against themselves.
class tst_UcomboV2Counts : public QObject {
  Q_OBJECT

 private slots:
  void binomialIsExactUpToN64_data();
  void binomialIsExactUpToN64();

  void binomialOfN65RoundsBelow_data();
  void binomialOfN65RoundsBelow();

  void setupCounts_data();
  void setupCounts();

  void conversionLimit_data();
  void conversionLimit();

  void extendedRangeOverflowIsReported();

  void powerCountIsExactForSmallPowers_data();
  void powerCountIsExactForSmallPowers();

  void powerCountLimits_data();
  void powerCountLimits();
};

void tst_UcomboV2Counts::binomialIsExactUpToN64_data() {
  QTest::addColumn<int>("n");
  for (int n = 0; n <= 64; ++n) QTest::addRow("every R of N=%d", n) << n;
}

void tst_UcomboV2Counts::binomialIsExactUpToN64() {
  QFETCH(int, n);
  TComboSet s{};
  for (int r = 0; r <= n; ++r) {
    const std::int64_t got =
        s.Binomial(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n));
    QVERIFY2(static_cast<std::uint64_t>(got) == kExact[n][r],
             qPrintable(
                 QString("C(%1, %2): got %3, exact %4").arg(n).arg(r).arg(got).arg(kExact[n][r])));
  }
}

// The product's rounding leaves these one below the exact coefficient.
void tst_UcomboV2Counts::binomialOfN65RoundsBelow_data() {
  QTest::addColumn<int>("r");
  // The range is symmetric, as C(65, 30) equals C(65, 35), so both halves around the centre are
  // held to the same rounding.
  for (int r = 30; r <= 35; ++r) QTest::addRow("C(65, %d) one below", r) << r;
}

void tst_UcomboV2Counts::binomialOfN65RoundsBelow() {
  QFETCH(int, r);
  TComboSet s{};
  QCOMPARE(static_cast<std::uint64_t>(s.Binomial(static_cast<std::uint16_t>(r), 65)),
           kExact[65][r] - 1);
}

void tst_UcomboV2Counts::setupCounts_data() {
  QTest::addColumn<TComboKind>("kind");
  QTest::addColumn<int>("r");
  QTest::addColumn<int>("n");
  QTest::addColumn<qint64>("count");

  using K = TComboKind;
  QTest::addRow("Combinations 30 of 60 exact beyond double precision")
      << K::Combinations << 30 << 60 << qint64(118264581564861424);
  QTest::addRow("Combinations 32 of 65 one below the exact value")
      << K::Combinations << 32 << 65 << qint64(3609714217008132869);
  QTest::addRow("CombinationsDesc 32 of 65 counts the same")
      << K::CombinationsDesc << 32 << 65 << qint64(3609714217008132869);
  QTest::addRow("CombinationsColexDesc 30 of 60 counts the same")
      << K::CombinationsColexDesc << 30 << 60 << qint64(118264581564861424);
  QTest::addRow("Combinations 5 of 700 with N kept")
      << K::Combinations << 5 << 700 << qint64(1380674837640);
  QTest::addRow("Permutations 10 of 20 is C(20,10) times 10!")
      << K::Permutations << 10 << 20 << qint64(670442572800);
  QTest::addRow("PermutationsDesc 20 of 20 is 20!")
      << K::PermutationsDesc << 20 << 20 << qint64(2432902008176640000);
  // The LL suffix makes the whole product 64-bit; it is about 7.6 * 10^13 and would overflow an
  // int. Compare the combinations row with N 700, where N is not lowered.
  QTest::addRow("Permutations 5 of 700 with N lowered to 600")
      << K::Permutations << 5 << 700 << qint64(600LL * 599 * 598 * 597 * 596);
  QTest::addRow("RepCombinations 5 of 10 is C(14, 5)")
      << K::RepCombinations << 5 << 10 << qint64(2002);
  // Repetition turns R of N into R of N + R - 1, here 36 + 30 - 1 = 65, so this count inherits the
  // one-below rounding of C(65, 30).
  QTest::addRow("RepCombinationsDesc 30 of 36 is C(65, 30) rounded below")
      << K::RepCombinationsDesc << 30 << 36 << qint64(3009106305270645215);
  QTest::addRow("RepPermutationsDesc 6 of 600")
      << K::RepPermutationsDesc << 6 << 600 << qint64(46656000000000000);
}

void tst_UcomboV2Counts::setupCounts() {
  QFETCH(TComboKind, kind);
  QFETCH(int, r);
  QFETCH(int, n);
  QFETCH(qint64, count);
  // The recorder has to exist before Setup runs, because the last check relies on it to show that
  // no message appeared.
  BoxRecorder messages;
  TComboSet s{};
  s.Setup(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n), kind);
  QCOMPARE(s.Count, count);
  // Rank belongs to the namespace, not to the set, and Setup leaves it just outside the sequence:
  // 0 for ascending kinds, Count + 1 for descending ones. For 20! descending that is
  // 2432902008176640001.
  QCOMPARE(UcomboV2::Rank, IsDescending(kind) ? count + 1 : 0);
  QVERIFY(messages.texts.empty());
}

// C(66, 33) is the largest central coefficient below 2^63; C(67, 33) is above it.
void tst_UcomboV2Counts::conversionLimit_data() {
  QTest::addColumn<int>("r");
  QTest::addColumn<int>("n");
  QTest::addColumn<bool>("fits");
  QTest::addRow("C(66, 33) fits") << 33 << 66 << true;
  QTest::addRow("C(67, 33) does not fit") << 33 << 67 << false;
  // By symmetry this is the same value as C(67, 33), about 1.42 * 10^19 against the limit of about
  // 9.22 * 10^18, reached with the other R.
  QTest::addRow("C(67, 34) does not fit") << 34 << 67 << false;
  QTest::addRow("C(100, 50) does not fit") << 50 << 100 << false;
}

void tst_UcomboV2Counts::conversionLimit() {
  QFETCH(int, r);
  QFETCH(int, n);
  QFETCH(bool, fits);
  BoxRecorder messages;
  TComboSet s{};
  const auto r16 = static_cast<std::uint16_t>(r);
  const auto n16 = static_cast<std::uint16_t>(n);
  if (fits) {
    const std::int64_t got = s.Binomial(r16, n16);
    // The comparison with exact comes first in the check below, so the unsigned difference is only
    // evaluated when it cannot wrap.
    const std::uint64_t exact = kExact[n][r];
    // Rounded, never above the exact value and within a few units of it.
    QVERIFY2(static_cast<std::uint64_t>(got) <= exact && exact - got < 16,
             qPrintable(QString("got %1, exact %2").arg(got).arg(exact)));
  } else {
    // A count too large for 63 bits raises an exception and shows no message, unlike the overflow
    // in extendedRangeOverflowIsReported.
    QVERIFY_THROWS_EXCEPTION(UcomboV2::EInvalidOp, s.Binomial(r16, n16));
  }
  QVERIFY(messages.texts.empty());
}

// Setup never gets near the extended range (R <= 600), but Binomial itself is guarded: the
// report sets the object's N and R to 0 and the result is 0.
void tst_UcomboV2Counts::extendedRangeOverflowIsReported() {
  BoxRecorder messages;
  TComboSet s{};
  // Gives N and R non-zero values first, so that the zeros checked below prove a reset. Kind is
  // expected to survive it.
  s.Setup(3, 10, TComboKind::CombinationsColex);
  QCOMPARE(s.Binomial(30000, 65535), 0);
  QCOMPARE(messages.texts,
           std::vector<std::string>{"Values for N, R, and selected type exceed max values"});
  QCOMPARE(s.N, 0);
  QCOMPARE(s.R, 0);
  QCOMPARE(s.Kind, TComboKind::CombinationsColex);
}

void tst_UcomboV2Counts::powerCountIsExactForSmallPowers_data() {
  QTest::addColumn<int>("n");
  for (int n = 1; n <= 40; ++n) QTest::addRow("powers of %d up to 2^50", n) << n;
  QTest::addRow("powers of 600 up to 2^50") << 600;
}

void tst_UcomboV2Counts::powerCountIsExactForSmallPowers() {
  QFETCH(int, n);
  for (int r = 0; r <= 50; ++r) {
    const std::uint64_t exact = ExactPower(n, r);
    // Powers never shrink as R grows, so the first one past 2^50 ends the row: for N 600 the last
    // R checked is 5, for N 1 it is 50. The 0 needs its own test, since it means too large yet
    // would pass the comparison.
    if (exact == 0 || exact > (std::uint64_t{1} << 50)) break;
    const auto got =
        TComboSet::PowerCount(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n));
    QVERIFY2(static_cast<std::uint64_t>(got) == exact,
             qPrintable(QString("%1^%2: got %3").arg(n).arg(r).arg(got)));
  }
}

// R ln N up to about 43.67 fits; from there to 62.999999999 the conversion fails; above it the
// result is 1.
void tst_UcomboV2Counts::powerCountLimits_data() {
  QTest::addColumn<int>("r");
  QTest::addColumn<int>("n");
  QTest::addColumn<QString>("outcome");
  QTest::addRow("2^62 fits") << 62 << 2 << "near";
  QTest::addRow("10^18 fits") << 18 << 10 << "near";
  // The exponent is 63 ln 2, about 43.668. The exact power is one more than a signed 64-bit
  // integer can hold, so this row depends on the result being rounded down.
  QTest::addRow("2^63 rounds just below the limit and fits") << 63 << 2 << "near";
  QTest::addRow("2^64 does not fit") << 64 << 2 << "throws";
  // A close miss: 19 ln 10 is about 43.749, just past the limit.
  QTest::addRow("10^19 does not fit") << 19 << 10 << "throws";
  QTest::addRow("600^7 does not fit") << 7 << 600 << "throws";
  QTest::addRow("2^90, exponent 62.38, does not fit") << 90 << 2 << "throws";
  QTest::addRow("2^91, exponent 63.08, gives 1") << 91 << 2 << "one";
  QTest::addRow("600^10, exponent 63.97, gives 1") << 10 << 600 << "one";
  QTest::addRow("600^600 gives 1") << 600 << 600 << "one";
}

void tst_UcomboV2Counts::powerCountLimits() {
  QFETCH(int, r);
  QFETCH(int, n);
  QFETCH(QString, outcome);
  const auto r16 = static_cast<std::uint16_t>(r);
  const auto n16 = static_cast<std::uint16_t>(n);
  if (outcome == "throws") {
    QVERIFY_THROWS_EXCEPTION(UcomboV2::EInvalidOp, TComboSet::PowerCount(r16, n16));
  } else if (outcome == "one") {
    QCOMPARE(TComboSet::PowerCount(r16, n16), 1);
  } else {
    // The exact power is kept as long double because 2^63 has no signed 64-bit form. The tolerance
    // is relative: at 2^62 it allows a difference of about 4600.
    const long double exact = std::pow(static_cast<long double>(n), static_cast<long double>(r));
    const auto got = static_cast<long double>(TComboSet::PowerCount(r16, n16));
    QVERIFY2(std::fabs(got - exact) <= exact * 1e-15L,
             qPrintable(QString("got %1").arg(static_cast<double>(got))));
  }
}

QTEST_APPLESS_MAIN(tst_UcomboV2Counts)
#include "tst_UcomboV2Counts.moc"
