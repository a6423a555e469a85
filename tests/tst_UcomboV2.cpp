// Behaviour of the combination generator: every kind's sequence against an enumeration written
// here, the documented sequences and before-first states, the clamps, the reported set-up failures,
// the conversion error, and a sweep over the whole argument space (run under the sanitizers in CI).
//
// The counts checked here are small enough to be exact in any floating-point format; the tests
// that depend on 80-bit rounding live in tst_UcomboV2Counts.

#include <QTest>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

#include "combo/UcomboV2.h"
#include "platform/Dialogs.h"
#include "tests/BoxRecorder.h"
#include "tests/ComboKinds.h"

using UcomboV2::TComboKind;
using UcomboV2::TComboSet;
using Tuple = std::vector<std::int64_t>;

Q_DECLARE_METATYPE(TComboKind)

namespace {

constexpr char kSetupErrorText[] = "Values for N, R, and selected type exceed max values";

constexpr TComboKind kAllKinds[] = {
    TComboKind::Combinations,     TComboKind::Permutations,       TComboKind::CombinationsDesc,
    TComboKind::PermutationsDesc, TComboKind::CombinationsColex,  TComboKind::CombinationsColexDesc,
    TComboKind::RepPermutations,  TComboKind::RepPermutationsAlt, TComboKind::RepPermutationsDesc,
    TComboKind::RepCombinations,  TComboKind::RepCombinationsAlt, TComboKind::RepCombinationsDesc,
};

const char* KindName(TComboKind kind) {
  static const char* const names[] = {
      "Combinations",        "Permutations",          "CombinationsDesc",   "PermutationsDesc",
      "CombinationsColex",   "CombinationsColexDesc", "RepPermutations",    "RepPermutationsAlt",
      "RepPermutationsDesc", "RepCombinations",       "RepCombinationsAlt", "RepCombinationsDesc"};
  return names[static_cast<int>(kind)];
}

// What a selection of each kind looks like.
enum class Shape { Increasing, Distinct, Any, NonDecreasing };

Shape ShapeOf(TComboKind kind) {
  switch (kind) {
    case TComboKind::Permutations:
    case TComboKind::PermutationsDesc:
      return Shape::Distinct;
    case TComboKind::RepPermutations:
    case TComboKind::RepPermutationsAlt:
    case TComboKind::RepPermutationsDesc:
      return Shape::Any;
    case TComboKind::RepCombinations:
    case TComboKind::RepCombinationsAlt:
    case TComboKind::RepCombinationsDesc:
      return Shape::NonDecreasing;
    default:
      return Shape::Increasing;
  }
}

bool IsColex(TComboKind kind) {
  return kind == TComboKind::CombinationsColex || kind == TComboKind::CombinationsColexDesc;
}

bool IsPermutationKind(TComboKind kind) { return ShapeOf(kind) == Shape::Distinct; }

bool IsRepetitionKind(TComboKind kind) {
  return ShapeOf(kind) == Shape::Any || ShapeOf(kind) == Shape::NonDecreasing;
}

bool ColexLess(const Tuple& a, const Tuple& b) {
  return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
}

// The ascending order of the kind's family: co-lexicographic for the two colex kinds,
// lexicographic for the others.
bool FamilyLess(TComboKind kind, const Tuple& a, const Tuple& b) {
  return IsColex(kind) ? ColexLess(a, b) : a < b;
}

// Every tuple of the shape over 1..n, in lexicographic order (brute force by depth-first search).
void Extend(Shape shape, int r, int n, Tuple& prefix, std::vector<Tuple>& out) {
  if (static_cast<int>(prefix.size()) == r) {
    out.push_back(prefix);
    return;
  }
  for (int v = 1; v <= n; ++v) {
    if (!prefix.empty()) {
      if (shape == Shape::Increasing && v <= prefix.back()) continue;
      if (shape == Shape::NonDecreasing && v < prefix.back()) continue;
      if (shape == Shape::Distinct && std::find(prefix.begin(), prefix.end(), v) != prefix.end())
        continue;
    }
    prefix.push_back(v);
    Extend(shape, r, n, prefix, out);
    prefix.pop_back();
  }
}

// The family's ascending list of selections.
std::vector<Tuple> AscendingFamily(TComboKind kind, int r, int n) {
  std::vector<Tuple> all;
  Tuple prefix;
  Extend(ShapeOf(kind), r, n, prefix, all);
  if (IsColex(kind)) std::sort(all.begin(), all.end(), ColexLess);
  return all;
}

// The number of tuples of the shape, exact for the small sizes of the invariant table.
std::uint64_t ShapeCount(Shape shape, int r, int n) {
  auto binomial = [](int nn, int rr) {
    std::uint64_t c = 1;
    for (int i = 1; i <= rr; ++i) c = c * static_cast<std::uint64_t>(nn - rr + i) / i;
    return c;
  };
  std::uint64_t c = 1;
  switch (shape) {
    case Shape::Increasing:
      return binomial(n, r);
    case Shape::Distinct:
      for (int i = 0; i < r; ++i) c *= static_cast<std::uint64_t>(n - i);
      return c;
    case Shape::Any:
      for (int i = 0; i < r; ++i) c *= static_cast<std::uint64_t>(n);
      return c;
    case Shape::NonDecreasing:
      return binomial(n + r - 1, r);
  }
  return 0;
}

Tuple Current(const TComboSet& s) { return Tuple(s.Selected + 1, s.Selected + 1 + s.R); }

std::string Text(const Tuple& t) {
  std::string out;
  for (auto v : t) {
    if (!out.empty()) out += ' ';
    out += std::to_string(v);
  }
  return out;
}

// "1 2 3, 1 2 4, ..., 3 4 5" -> selections, with "..." splitting head from tail.
struct ExpectedSequence {
  std::vector<Tuple> head;
  std::vector<Tuple> tail;
  bool elided = false;
};

Tuple ParseTuple(const QString& text) {
  Tuple t;
  for (const auto& v : text.split(' ', Qt::SkipEmptyParts)) t.push_back(v.toLongLong());
  return t;
}

ExpectedSequence ParseSequence(const QString& text) {
  ExpectedSequence seq;
  for (const auto& item : text.split(',')) {
    const QString trimmed = item.trimmed();
    if (trimmed == "...") {
      seq.elided = true;
    } else {
      (seq.elided ? seq.tail : seq.head).push_back(ParseTuple(trimmed));
    }
  }
  return seq;
}

// "a a ... a" (count times) and "from from+1 ... to", for long rows.
QString Repeated(int value, int count) {
  return QStringList(count, QString::number(value)).join(' ');
}

QString Run(int from, int to) {
  QStringList values;
  for (int v = from; v <= to; ++v) values << QString::number(v);
  return values.join(' ');
}

bool AllZero(const std::int64_t* first, const std::int64_t* last) {
  return std::all_of(first, last, [](std::int64_t v) { return v == 0; });
}

// Checks a selection that GetNext reported: Selected[0], the range and shape of its values, and
// for the permutation kinds that InUse marks exactly the selected values.
std::string CheckSelection(const TComboSet& s) {
  if (s.Selected[0] != 0) return "Selected[0] is not 0";
  const Tuple t = Current(s);
  for (auto v : t)
    if (v < 1 || v > s.N) return "value out of 1..N in " + Text(t);
  for (std::size_t i = 1; i < t.size(); ++i) {
    const bool ok = ShapeOf(s.Kind) == Shape::Increasing      ? t[i - 1] < t[i]
                    : ShapeOf(s.Kind) == Shape::NonDecreasing ? t[i - 1] <= t[i]
                                                              : true;
    if (!ok) return "wrong shape: " + Text(t);
  }
  if (IsPermutationKind(s.Kind)) {
    std::vector<std::int64_t> marks(s.N + 2, 0);
    for (auto v : t) marks[v] = 1;
    if (!std::equal(marks.begin(), marks.end(), s.InUse)) return "InUse does not match " + Text(t);
  }
  return {};
}

// For the permutation kinds: InUse[v] is 1 exactly for the selected values, over 0..N+1.
// Other kinds are checked once at the end by CheckUntouched. Allocation-free for the hot loops.
bool InUseMatches(const TComboSet& s) {
  if (!IsPermutationKind(s.Kind)) return true;
  const std::int64_t* first = s.Selected + 1;
  const std::int64_t* last = first + s.R;
  for (int v = 0; v <= s.N + 1; ++v)
    if (s.InUse[v] != (std::find(first, last, v) != last ? 1 : 0)) return false;
  return true;
}

// What no call may disturb: the entries past R stay 0, and InUse stays all 0 for the kinds that
// do not keep it (and past N + 1 for those that do).
std::string CheckUntouched(const TComboSet& s) {
  if (!AllZero(s.Selected + s.R + 1, std::end(s.Selected))) return "Selected past R is not 0";
  const int firstUnused = IsPermutationKind(s.Kind) ? s.N + 1 : 0;
  if (!AllZero(s.InUse + firstUnused, std::end(s.InUse))) return "InUse written where unused";
  return {};
}
}  // namespace

class tst_UcomboV2 : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void startUpCreatesZeroGenerator();

  void sequenceMatchesEnumeration_data();
  void sequenceMatchesEnumeration();

  void documentedSequences_data();
  void documentedSequences();

  void clamps_data();
  void clamps();

  void setupFailureIsReported_data();
  void setupFailureIsReported();

  void conversionErrorReachesCaller_data();
  void conversionErrorReachesCaller();

  void smallCounts_data();
  void smallCounts();

  void rankIsSharedByAllObjects();
  void setupRestartsMidSequence();

  void argumentSpaceSweep();

  void cleanupTestCase();
};

void tst_UcomboV2::initTestCase() { UcomboV2::Initialization(); }

void tst_UcomboV2::startUpCreatesZeroGenerator() {
  QVERIFY(UcomboV2::Combos != nullptr);
  const TComboSet& s = *UcomboV2::Combos;
  QCOMPARE(s.N, 0);
  QCOMPARE(s.R, 0);
  QCOMPARE(s.Count, 0);
  QCOMPARE(s.Kind, TComboKind::Combinations);
  QVERIFY(AllZero(std::begin(s.InUse), std::end(s.InUse)));
  QVERIFY(AllZero(std::begin(s.Selected), std::end(s.Selected)));
  // Nothing is prepared: GetNext has no sequence to walk.
  QVERIFY(!UcomboV2::Combos->GetNext());
  QVERIFY(AllZero(std::begin(s.Selected), std::end(s.Selected)));
}

// Every kind over every small (N, R), run on the shared generator so that whatever one row leaves
// behind is the state the next row's Setup must discard.
void tst_UcomboV2::sequenceMatchesEnumeration_data() {
  QTest::addColumn<TComboKind>("kind");
  QTest::addColumn<int>("r");
  QTest::addColumn<int>("n");
  constexpr std::uint64_t kMaxSelections = 50000;
  for (TComboKind kind : kAllKinds) {
    for (int n = 0; n <= 8; ++n) {
      const int maxR = IsRepetitionKind(kind) ? n + 3 : n + 1;
      for (int r = 0; r <= maxR; ++r) {
        const int effN = std::max(n, 1);
        const int effR = IsRepetitionKind(kind) ? std::max(r, 1) : std::min(std::max(r, 1), effN);
        if (ShapeCount(ShapeOf(kind), effR, effN) > kMaxSelections) continue;
        const char* note = n == 0                             ? " (N 0 counts as 1)"
                           : r == 0                           ? " (R 0 counts as 1)"
                           : r > n && !IsRepetitionKind(kind) ? " (R clamps to N)"
                           : r > n                            ? " (R above N kept)"
                           : r == n                           ? " (R equals N)"
                                                              : "";
        QTest::addRow("%s R=%d N=%d%s", KindName(kind), r, n, note) << kind << r << n;
      }
    }
  }
}

void tst_UcomboV2::sequenceMatchesEnumeration() {
  QFETCH(TComboKind, kind);
  QFETCH(int, r);
  QFETCH(int, n);
  BoxRecorder messages;
  TComboSet& s = *UcomboV2::Combos;

  s.Setup(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n), kind);
  const int effN = std::max(n, 1);
  const int effR = IsRepetitionKind(kind) ? std::max(r, 1) : std::min(std::max(r, 1), effN);
  QCOMPARE(s.N, effN);
  QCOMPARE(s.R, effR);
  QCOMPARE(s.Kind, kind);

  std::vector<Tuple> expected = AscendingFamily(kind, effR, effN);
  if (IsDescending(kind)) std::reverse(expected.begin(), expected.end());
  const auto count = static_cast<std::int64_t>(expected.size());
  QCOMPARE(s.Count, count);
  QCOMPARE(UcomboV2::Rank, IsDescending(kind) ? count + 1 : 0);

  // The k-th selection of the kind's order sits at position k + 1 of the ascending family list,
  // or at count - k when the kind walks it backwards. Messages are formed only on failure: this
  // loop runs some 400,000 times.
  for (std::int64_t k = 0; k < count; ++k) {
    const bool more = s.GetNext();
    const Tuple& want = expected[k];
    const std::int64_t position = IsDescending(kind) ? count - k : k + 1;
    if (!more || !std::equal(want.begin(), want.end(), s.Selected + 1) ||
        UcomboV2::Rank != position || s.Selected[0] != 0 || !InUseMatches(s)) {
      QFAIL(qPrintable(QString("call %1: %2 %3, expected %4; Rank %5, expected %6")
                           .arg(k + 1)
                           .arg(more ? "got" : "false with")
                           .arg(Text(Current(s)).c_str(), Text(want).c_str())
                           .arg(UcomboV2::Rank)
                           .arg(position)));
    }
  }

  // Exhausted: false now and on every later call, the last selection stays, Rank moves on.
  const std::int64_t afterEnd = IsDescending(kind) ? 0 : count + 1;
  for (int extra = 0; extra < 2; ++extra) {
    QVERIFY(!s.GetNext());
    QCOMPARE(Current(s), expected.back());
    QCOMPARE(UcomboV2::Rank, IsDescending(kind) ? afterEnd - extra : afterEnd + extra);
  }
  const std::string untouched = CheckUntouched(s);
  QVERIFY2(untouched.empty(), untouched.c_str());
  QVERIFY(messages.texts.empty());
}

// The documented sequences and before-first states. "..." elides the middle of a sequence; a row
// ending in "..." checks only the head.
void tst_UcomboV2::documentedSequences_data() {
  QTest::addColumn<TComboKind>("kind");
  QTest::addColumn<int>("r");
  QTest::addColumn<int>("n");
  QTest::addColumn<qint64>("count");
  QTest::addColumn<QString>("beforeFirst");
  QTest::addColumn<QString>("sequence");

  using K = TComboKind;
  QTest::addRow("Combinations 5 of 10 runs 12345 to 6..10")
      << K::Combinations << 5 << 10 << qint64(252) << "1 2 3 4 4"
      << "1 2 3 4 5, 1 2 3 4 6, ..., 5 7 8 9 10, 6 7 8 9 10";
  QTest::addRow("Combinations 3 of 5 in full")
      << K::Combinations << 3 << 5 << qint64(10) << "1 2 2"
      << "1 2 3, 1 2 4, 1 2 5, 1 3 4, 1 3 5, 1 4 5, 2 3 4, 2 3 5, 2 4 5, 3 4 5";
  QTest::addRow("Combinations 7 of 4 yields the one clamped selection")
      << K::Combinations << 7 << 4 << qint64(1) << "1 2 3 3"
      << "1 2 3 4";
  QTest::addRow("Combinations 0 of 0 yields 1") << K::Combinations << 0 << 0 << qint64(1) << "0"
                                                << "1";
  QTest::addRow("Combinations 1 of 6 yields each value")
      << K::Combinations << 1 << 6 << qint64(6) << "0"
      << "1, 2, 3, 4, 5, 6";
  QTest::addRow("Combinations 5 of 13 (solver)")
      << K::Combinations << 5 << 13 << qint64(1287) << "1 2 3 4 4"
      << "1 2 3 4 5, ..., 9 10 11 12 13";
  QTest::addRow("Combinations 5 of 11 (solver)") << K::Combinations << 5 << 11 << qint64(462) << ""
                                                 << "1 2 3 4 5, ..., 7 8 9 10 11";
  QTest::addRow("Combinations 5 of 8 (solver)") << K::Combinations << 5 << 8 << qint64(56) << ""
                                                << "1 2 3 4 5, ..., 4 5 6 7 8";
  QTest::addRow("Combinations 5 of 700 keeps N")
      << K::Combinations << 5 << 700 << qint64(1380674837640) << "1 2 3 4 4"
      << "1 2 3 4 5, 1 2 3 4 6, ...";

  QTest::addRow("Permutations 3 of 5 starts from marked 0 N N-1")
      << K::Permutations << 3 << 5 << qint64(60) << "0 5 4"
      << "1 2 3, 1 2 4, 1 2 5, 1 3 2, 1 3 4, ..., 5 4 3";
  QTest::addRow("PermutationsDesc 3 of 5 starts from N N-1 then N+1")
      << K::PermutationsDesc << 3 << 5 << qint64(60) << "5 4 6"
      << "5 4 3, 5 4 2, 5 4 1, 5 3 4, 5 3 2, ..., 1 2 3";
  QTest::addRow("Permutations 2 of 3 in full") << K::Permutations << 2 << 3 << qint64(6) << "0 3"
                                               << "1 2, 1 3, 2 1, 2 3, 3 1, 3 2";
  QTest::addRow("PermutationsDesc 2 of 3 in full")
      << K::PermutationsDesc << 2 << 3 << qint64(6) << "3 4"
      << "3 2, 3 1, 2 3, 2 1, 1 3, 1 2";
  QTest::addRow("Permutations 1 of 4 starts at 0") << K::Permutations << 1 << 4 << qint64(4) << "0"
                                                   << "1, 2, 3, 4";
  QTest::addRow("PermutationsDesc 1 of 4 starts at N+1")
      << K::PermutationsDesc << 1 << 4 << qint64(4) << "5"
      << "4, 3, 2, 1";
  QTest::addRow("Permutations 3 of 3 yields all orderings")
      << K::Permutations << 3 << 3 << qint64(6) << "0 3 2"
      << "1 2 3, 1 3 2, 2 1 3, 2 3 1, 3 1 2, 3 2 1";
  QTest::addRow("CombinationsDesc 3 of 5 in full")
      << K::CombinationsDesc << 3 << 5 << qint64(10) << "3 4 6"
      << "3 4 5, 2 4 5, 2 3 5, 2 3 4, 1 4 5, 1 3 5, 1 3 4, 1 2 5, 1 2 4, 1 2 3";
  QTest::addRow("CombinationsDesc 2 of 4 in full")
      << K::CombinationsDesc << 2 << 4 << qint64(6) << "3 5"
      << "3 4, 2 4, 2 3, 1 4, 1 3, 1 2";
  QTest::addRow("CombinationsDesc 1 of 4 starts at N+1")
      << K::CombinationsDesc << 1 << 4 << qint64(4) << "5"
      << "4, 3, 2, 1";
  QTest::addRow("CombinationsColex 3 of 5 in full")
      << K::CombinationsColex << 3 << 5 << qint64(10) << "0 1 2"
      << "1 2 3, 1 2 4, 1 3 4, 2 3 4, 1 2 5, 1 3 5, 2 3 5, 1 4 5, 2 4 5, 3 4 5";
  QTest::addRow("CombinationsColex 2 of 4 in full")
      << K::CombinationsColex << 2 << 4 << qint64(6) << "0 1"
      << "1 2, 1 3, 2 3, 1 4, 2 4, 3 4";
  QTest::addRow("CombinationsColexDesc 3 of 5 in full")
      << K::CombinationsColexDesc << 3 << 5 << qint64(10) << "1 2 6"
      << "3 4 5, 2 4 5, 1 4 5, 2 3 5, 1 3 5, 1 2 5, 2 3 4, 1 3 4, 1 2 4, 1 2 3";
  QTest::addRow("CombinationsColexDesc 2 of 4 in full")
      << K::CombinationsColexDesc << 2 << 4 << qint64(6) << "1 5"
      << "3 4, 2 4, 1 4, 2 3, 1 3, 1 2";
  QTest::addRow("CombinationsColexDesc 1 of 4 starts at N+1")
      << K::CombinationsColexDesc << 1 << 4 << qint64(4) << "5"
      << "4, 3, 2, 1";
  for (TComboKind kind : {K::CombinationsDesc, K::CombinationsColex, K::CombinationsColexDesc}) {
    QTest::addRow("%s with R equal to N yields 1..N once", KindName(kind))
        << kind << 4 << 4 << qint64(1) << ""
        << "1 2 3 4";
  }

  QTest::addRow("RepPermutations 3 of 10 counts like base 10")
      << K::RepPermutations << 3 << 10 << qint64(1000) << "1 1 0"
      << "1 1 1, 1 1 2, ..., 10 10 9, 10 10 10";
  for (TComboKind kind : {K::RepPermutations, K::RepPermutationsAlt}) {
    QTest::addRow("%s 3 of 2 in full", KindName(kind))
        << kind << 3 << 2 << qint64(8) << "1 1 0"
        << "1 1 1, 1 1 2, 1 2 1, 1 2 2, 2 1 1, 2 1 2, 2 2 1, 2 2 2";
  }
  QTest::addRow("RepPermutationsDesc 3 of 2 starts from N N N+1")
      << K::RepPermutationsDesc << 3 << 2 << qint64(8) << "2 2 3"
      << "2 2 2, 2 2 1, 2 1 2, 2 1 1, 1 2 2, 1 2 1, 1 1 2, 1 1 1";
  QTest::addRow("RepPermutationsDesc 2 of 2 in full")
      << K::RepPermutationsDesc << 2 << 2 << qint64(4) << "2 3"
      << "2 2, 2 1, 1 2, 1 1";
  for (TComboKind kind : {K::RepCombinations, K::RepCombinationsAlt}) {
    QTest::addRow("%s 5 of 2 keeps R above N", KindName(kind))
        << kind << 5 << 2 << qint64(6) << "1 1 1 1 0"
        << "1 1 1 1 1, 1 1 1 1 2, 1 1 1 2 2, 1 1 2 2 2, 1 2 2 2 2, 2 2 2 2 2";
    QTest::addRow("%s 2 of 3 in full", KindName(kind)) << kind << 2 << 3 << qint64(6) << "1 0"
                                                       << "1 1, 1 2, 1 3, 2 2, 2 3, 3 3";
  }
  QTest::addRow("RepCombinationsDesc 3 of 2 in full")
      << K::RepCombinationsDesc << 3 << 2 << qint64(4) << "2 2 3"
      << "2 2 2, 1 2 2, 1 1 2, 1 1 1";
  QTest::addRow("RepCombinationsDesc 2 of 3 in full")
      << K::RepCombinationsDesc << 2 << 3 << qint64(6) << "3 4"
      << "3 3, 2 3, 2 2, 1 3, 1 2, 1 1";
  QTest::addRow("RepPermutations 600 of 1 yields 600 ones once")
      << K::RepPermutations << 600 << 1 << qint64(1) << Repeated(1, 599) + " 0" << Repeated(1, 600);
  QTest::addRow("RepPermutations 10 of 600 counts 1 but still walks")
      << K::RepPermutations << 10 << 600 << qint64(1) << ""
      << Repeated(1, 10) + ", " + Repeated(1, 9) + " 2, " + Repeated(1, 9) + " 3, ...";
}

void tst_UcomboV2::documentedSequences() {
  QFETCH(TComboKind, kind);
  QFETCH(int, r);
  QFETCH(int, n);
  QFETCH(qint64, count);
  QFETCH(QString, beforeFirst);
  QFETCH(QString, sequence);
  BoxRecorder messages;
  TComboSet s{};

  s.Setup(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n), kind);
  QCOMPARE(s.Count, count);
  const bool descending = IsDescending(kind);
  QCOMPARE(UcomboV2::Rank, descending ? count + 1 : 0);
  if (!beforeFirst.isEmpty()) QCOMPARE(Current(s), ParseTuple(beforeFirst));

  const ExpectedSequence expected = ParseSequence(sequence);
  const bool walkAll = !expected.elided || !expected.tail.empty();
  std::deque<Tuple> lastSeen;
  std::int64_t calls = 0;
  while (walkAll || calls < static_cast<std::int64_t>(expected.head.size())) {
    if (!s.GetNext()) break;
    ++calls;
    QCOMPARE(UcomboV2::Rank, descending ? count + 1 - calls : calls);
    if (calls <= static_cast<std::int64_t>(expected.head.size()))
      QCOMPARE(Current(s), expected.head[calls - 1]);
    lastSeen.push_back(Current(s));
    if (lastSeen.size() > expected.tail.size()) lastSeen.pop_front();
  }
  if (!walkAll) return;
  QCOMPARE(calls, count);
  if (!expected.elided) QCOMPARE(calls, static_cast<std::int64_t>(expected.head.size()));
  QCOMPARE(std::vector<Tuple>(lastSeen.begin(), lastSeen.end()), expected.tail);
  QCOMPARE(UcomboV2::Rank, descending ? 0 : count + 1);
  QVERIFY(messages.texts.empty());
}

void tst_UcomboV2::clamps_data() {
  QTest::addColumn<TComboKind>("kind");
  QTest::addColumn<int>("r");
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("clampedN");
  QTest::addColumn<int>("clampedR");

  using K = TComboKind;
  for (TComboKind kind : kAllKinds) {
    QTest::addRow("%s N and R of 0 become 1", KindName(kind)) << kind << 0 << 0 << 1 << 1;
    const bool keepsN = ShapeOf(kind) == Shape::Increasing;
    QTest::addRow("%s N 700 %s", KindName(kind), keepsN ? "kept" : "lowered to 600")
        << kind << 5 << 700 << (keepsN ? 700 : 600) << 5;
    const bool keepsR = IsRepetitionKind(kind);
    QTest::addRow("%s R 9 above N 3 %s", KindName(kind), keepsR ? "kept" : "clamped to N")
        << kind << 9 << 3 << 3 << (keepsR ? 9 : 3);
  }
  QTest::addRow("Combinations keeps N 65535") << K::Combinations << 2 << 65535 << 65535 << 2;
  QTest::addRow("CombinationsColex keeps N 65535 with R 0")
      << K::CombinationsColex << 0 << 65535 << 65535 << 1;
  QTest::addRow("Permutations R 601 of 65535 clamps to the lowered N, no failure")
      << K::Permutations << 601 << 65535 << 600 << 600;
  QTest::addRow("RepPermutations keeps R 600 above N 1")
      << K::RepPermutations << 600 << 1 << 1 << 600;
}

void tst_UcomboV2::clamps() {
  QFETCH(TComboKind, kind);
  QFETCH(int, r);
  QFETCH(int, n);
  QFETCH(int, clampedN);
  QFETCH(int, clampedR);
  BoxRecorder messages;
  TComboSet s{};

  s.Setup(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n), kind);
  QCOMPARE(s.N, clampedN);
  QCOMPARE(s.R, clampedR);
  QCOMPARE(s.Kind, kind);
  QVERIFY(s.GetNext());
  const std::string fault = CheckSelection(s) + CheckUntouched(s);
  QVERIFY2(fault.empty(), fault.c_str());
  QVERIFY(messages.texts.empty());
}

// A refused Setup shows the message once and leaves N, R and Count 0; Rank follows Count
// (Count + 1 = 1 for the descending permutation kind), except for an R above 600, which sets it 0.
void tst_UcomboV2::setupFailureIsReported_data() {
  QTest::addColumn<TComboKind>("kind");
  QTest::addColumn<int>("r");
  QTest::addColumn<int>("n");
  QTest::addColumn<qint64>("rank");

  using K = TComboKind;
  QTest::addRow("Permutations count beyond 2^63") << K::Permutations << 30 << 100 << qint64(0);
  QTest::addRow("PermutationsDesc count beyond 2^63, Rank from Count 0")
      << K::PermutationsDesc << 30 << 100 << qint64(1);
  QTest::addRow("Permutations 21 of 600") << K::Permutations << 21 << 600 << qint64(0);
  QTest::addRow("Combinations R 700 above MaxItems") << K::Combinations << 700 << 700 << qint64(0);
  QTest::addRow("CombinationsDesc R 601 of kept N 601")
      << K::CombinationsDesc << 601 << 601 << qint64(0);
  QTest::addRow("CombinationsColexDesc R 65535 of N 65535")
      << K::CombinationsColexDesc << 65535 << 65535 << qint64(0);
  QTest::addRow("RepCombinations R 700 above N 3") << K::RepCombinations << 700 << 3 << qint64(0);
  QTest::addRow("RepPermutationsDesc R 601 of N 1")
      << K::RepPermutationsDesc << 601 << 1 << qint64(0);
}

void tst_UcomboV2::setupFailureIsReported() {
  QFETCH(TComboKind, kind);
  QFETCH(int, r);
  QFETCH(int, n);
  QFETCH(qint64, rank);
  BoxRecorder messages;
  TComboSet s{};
  s.Setup(2, 4, TComboKind::Combinations);  // a sequence in progress, to be discarded
  QVERIFY(s.GetNext());

  s.Setup(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n), kind);
  QCOMPARE(messages.texts, std::vector<std::string>{kSetupErrorText});
  QCOMPARE(s.N, 0);
  QCOMPARE(s.R, 0);
  QCOMPARE(s.Count, 0);
  QCOMPARE(s.Kind, kind);
  QCOMPARE(UcomboV2::Rank, rank);
  if (r > UcomboV2::MaxItems)  // refused before any state is prepared
    QVERIFY(AllZero(std::begin(s.Selected), std::end(s.Selected)));
  // Not to be used until the next successful Setup, but harmless.
  QVERIFY(!s.GetNext());
  QVERIFY(!s.GetNext());
  QCOMPARE(s.Selected[0], 0);
  QCOMPARE(messages.texts.size(), std::size_t{1});
}

// A count of 2^63 or more for a combination, multiset or tuple kind throws out of Setup: the new
// N, R, Kind and before-first state are in place (the first GetNext yields the first selection),
// while Count and Rank still hold the previous sequence's values.
void tst_UcomboV2::conversionErrorReachesCaller_data() {
  QTest::addColumn<TComboKind>("kind");
  QTest::addColumn<int>("r");
  QTest::addColumn<int>("n");
  QTest::addColumn<QString>("first");

  using K = TComboKind;
  QTest::addRow("Combinations 50 of 100") << K::Combinations << 50 << 100 << Run(1, 50);
  QTest::addRow("CombinationsDesc 50 of 100") << K::CombinationsDesc << 50 << 100 << Run(51, 100);
  QTest::addRow("CombinationsColex 50 of 100") << K::CombinationsColex << 50 << 100 << Run(1, 50);
  QTest::addRow("CombinationsColexDesc 50 of 100")
      << K::CombinationsColexDesc << 50 << 100 << Run(51, 100);
  QTest::addRow("Combinations 600 of 65535") << K::Combinations << 600 << 65535 << Run(1, 600);
  QTest::addRow("RepPermutations 19 of 10") << K::RepPermutations << 19 << 10 << Repeated(1, 19);
  QTest::addRow("RepPermutationsAlt 19 of 10")
      << K::RepPermutationsAlt << 19 << 10 << Repeated(1, 19);
  QTest::addRow("RepPermutationsDesc 19 of 10")
      << K::RepPermutationsDesc << 19 << 10 << Repeated(10, 19);
  QTest::addRow("RepCombinations 40 of 60") << K::RepCombinations << 40 << 60 << Repeated(1, 40);
  QTest::addRow("RepCombinationsAlt 40 of 60")
      << K::RepCombinationsAlt << 40 << 60 << Repeated(1, 40);
  QTest::addRow("RepCombinationsDesc 40 of 60")
      << K::RepCombinationsDesc << 40 << 60 << Repeated(60, 40);
}

void tst_UcomboV2::conversionErrorReachesCaller() {
  QFETCH(TComboKind, kind);
  QFETCH(int, r);
  QFETCH(int, n);
  QFETCH(QString, first);
  BoxRecorder messages;
  TComboSet s{};
  // The previous sequence marks InUse, so the fixture also shows that Setup cleared it.
  s.Setup(3, 4, TComboKind::Permutations);
  QVERIFY(s.GetNext());
  QVERIFY(s.GetNext());
  QCOMPARE(s.Count, 24);
  QCOMPARE(UcomboV2::Rank, 2);

  QString what;
  try {
    s.Setup(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n), kind);
  } catch (const UcomboV2::EInvalidOp& e) {
    what = e.what();
  }
  QCOMPARE(what, QString("Invalid floating point operation"));
  QVERIFY(messages.texts.empty());
  QCOMPARE(s.N, n);
  QCOMPARE(s.R, r);
  QCOMPARE(s.Kind, kind);
  QCOMPARE(s.Count, 24);
  QCOMPARE(UcomboV2::Rank, 2);
  QVERIFY(AllZero(std::begin(s.InUse), std::end(s.InUse)));
  QVERIFY(s.GetNext());
  QCOMPARE(Current(s), ParseTuple(first));
}

// The integer count routines where no rounding is involved.
void tst_UcomboV2::smallCounts_data() {
  QTest::addColumn<QString>("routine");
  QTest::addColumn<int>("r");
  QTest::addColumn<int>("n");
  QTest::addColumn<qint64>("value");

  QTest::addRow("Factorial 0 is 1") << "Factorial" << 0 << 0 << qint64(1);
  QTest::addRow("Factorial 1 is 1") << "Factorial" << 1 << 0 << qint64(1);
  QTest::addRow("Factorial 2") << "Factorial" << 2 << 0 << qint64(2);
  QTest::addRow("Factorial 13 beyond 32 bits") << "Factorial" << 13 << 0 << qint64(6227020800);
  QTest::addRow("Factorial 20, the last in the table")
      << "Factorial" << 20 << 0 << qint64(2432902008176640000);
  QTest::addRow("Factorial 21 gives 1") << "Factorial" << 21 << 0 << qint64(1);
  QTest::addRow("Factorial 65535 gives 1") << "Factorial" << 65535 << 0 << qint64(1);
  QTest::addRow("Binomial N below R gives 1") << "Binomial" << 5 << 3 << qint64(1);
  QTest::addRow("Binomial N equal to R gives 1") << "Binomial" << 3 << 3 << qint64(1);
  QTest::addRow("Binomial R 0 gives 1") << "Binomial" << 0 << 5 << qint64(1);
  QTest::addRow("Binomial 2 of 5") << "Binomial" << 2 << 5 << qint64(10);
  QTest::addRow("Binomial 3 of 5 by symmetry") << "Binomial" << 3 << 5 << qint64(10);
  QTest::addRow("Binomial 2 of 65535") << "Binomial" << 2 << 65535 << qint64(2147385345);
  QTest::addRow("PowerCount 3 of 10") << "PowerCount" << 3 << 10 << qint64(1000);
  QTest::addRow("PowerCount of N 1 is 1") << "PowerCount" << 600 << 1 << qint64(1);
  QTest::addRow("PowerCount exponent above 63 gives 1") << "PowerCount" << 10 << 600 << qint64(1);
}

void tst_UcomboV2::smallCounts() {
  QFETCH(QString, routine);
  QFETCH(int, r);
  QFETCH(int, n);
  QFETCH(qint64, value);
  TComboSet s{};
  const auto r16 = static_cast<std::uint16_t>(r);
  const auto n16 = static_cast<std::uint16_t>(n);
  const std::int64_t got = routine == "Factorial"  ? TComboSet::Factorial(r16)
                           : routine == "Binomial" ? s.Binomial(r16, n16)
                                                   : TComboSet::PowerCount(r16, n16);
  QCOMPARE(got, value);
}

void tst_UcomboV2::rankIsSharedByAllObjects() {
  TComboSet ascending{};
  TComboSet descending{};
  ascending.Setup(2, 4, TComboKind::Combinations);
  descending.Setup(2, 4, TComboKind::CombinationsDesc);
  QCOMPARE(UcomboV2::Rank, 7);
  QVERIFY(ascending.GetNext());
  QCOMPARE(UcomboV2::Rank, 8);
  QVERIFY(descending.GetNext());
  QCOMPARE(UcomboV2::Rank, 7);
}

// A Setup in the middle of a permutation sequence discards its InUse marks and its selection.
void tst_UcomboV2::setupRestartsMidSequence() {
  TComboSet s{};
  s.Setup(3, 6, TComboKind::Permutations);
  for (int i = 0; i < 40; ++i) QVERIFY(s.GetNext());
  s.Setup(2, 6, TComboKind::PermutationsDesc);
  std::int64_t calls = 0;
  while (s.GetNext()) {
    ++calls;
    const std::string fault = CheckSelection(s);
    QVERIFY2(fault.empty(), fault.c_str());
  }
  QCOMPARE(calls, 30);
  QCOMPARE(Current(s), (Tuple{1, 2}));
}

// Every kind over a grid of R and N with the edges of each limit: a bounded number of calls, each
// selection checked for shape, range and order; failures must be reported or thrown as documented.
// Memory safety itself is for AddressSanitizer and UBSan (bounds checks of the two member arrays).
void tst_UcomboV2::argumentSpaceSweep() {
  const int values[] = {0,  1,  2,   3,   4,   5,   7,   10,   16,    25,   40,
                        64, 65, 100, 250, 599, 600, 601, 1000, 32768, 65535};
  constexpr int kCalls = 40;
  BoxRecorder messages;
  TComboSet s{};
  int throws = 0;
  int reports = 0;
  for (TComboKind kind : kAllKinds) {
    for (int r : values) {
      for (int n : values) {
        const QByteArray where =
            QStringLiteral("%1 R=%2 N=%3").arg(KindName(kind)).arg(r).arg(n).toUtf8();
        messages.texts.clear();
        bool threw = false;
        try {
          s.Setup(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n), kind);
        } catch (const UcomboV2::EInvalidOp&) {
          threw = true;
          ++throws;
        }
        QVERIFY2(messages.texts.size() <= 1, where.constData());
        if (!messages.texts.empty()) {
          ++reports;
          QVERIFY2(!threw, where.constData());
          QVERIFY2(messages.texts.front() == kSetupErrorText, where.constData());
          QVERIFY2(s.N == 0 && s.R == 0 && s.Count == 0, where.constData());
          QVERIFY2(!s.GetNext(), where.constData());
          continue;
        }
        QVERIFY2(!threw || !IsPermutationKind(kind), where.constData());
        QVERIFY2(s.N >= 1 && s.R >= 1 && s.R <= UcomboV2::MaxItems, where.constData());

        Tuple previous;
        int calls = 0;
        bool more = true;
        for (; calls < kCalls && more; ++calls) {
          const auto rankBefore = static_cast<std::uint64_t>(UcomboV2::Rank);
          more = s.GetNext();
          const std::uint64_t step = IsDescending(kind) ? ~std::uint64_t{0} : 1;
          if (static_cast<std::uint64_t>(UcomboV2::Rank) != rankBefore + step)
            QFAIL((where + ": Rank did not move by one").constData());
          if (!more) break;
          const std::string fault = CheckSelection(s);
          if (!fault.empty()) QFAIL((where + ": " + fault.c_str()).constData());
          const Tuple current = Current(s);
          if (!previous.empty()) {
            const bool forward = IsDescending(kind) ? FamilyLess(kind, current, previous)
                                                    : FamilyLess(kind, previous, current);
            if (!forward) QFAIL((where + ": out of order at " + Text(current).c_str()).constData());
          }
          previous = current;
        }
        const std::string untouched = CheckUntouched(s);
        QVERIFY2(untouched.empty(), (where + ": " + untouched.c_str()).constData());
        if (!more) {  // exhausted inside the bound: it stays exhausted and keeps the selection
          const Tuple last = Current(s);
          QVERIFY2(!s.GetNext(), where.constData());
          QVERIFY2(Current(s) == last, where.constData());
        }
      }
    }
  }
  // The grid holds both kinds of failure; a sweep that never reaches them proves little.
  QVERIFY(throws > 0);
  QVERIFY(reports > 0);
}

void tst_UcomboV2::cleanupTestCase() {
  UcomboV2::Finalization();
  QVERIFY(UcomboV2::Combos != nullptr);  // never released
}

QTEST_APPLESS_MAIN(tst_UcomboV2)
#include "tst_UcomboV2.moc"
