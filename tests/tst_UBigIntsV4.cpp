// Tests of UBigIntsV4: the base setting, the scratchpad, and the value operations of TInteger.

#include <QtTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <vector>

#include "lib/UBigIntsV4.h"

using Limbs = std::vector<std::int64_t>;
Q_DECLARE_METATYPE(Limbs)

namespace {

constexpr std::int32_t StartUpBase = 100000;

// Every scratchpad entry is a distinct zero value under `base`.
void VerifyScratchPad(std::int32_t base) {
  QCOMPARE(UBigIntsV4::ScratchPad.size(), std::size_t{UBigIntsV4::ScratchPadSize});
  for (std::size_t i = 0; i < UBigIntsV4::ScratchPad.size(); ++i) {
    const UBigIntsV4::TInteger* entry = UBigIntsV4::ScratchPad[i].get();
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->Sign, 0);
    QCOMPARE(entry->Digits, Limbs{0});
    QCOMPARE(entry->Base, base);
    for (std::size_t j = 0; j < i; ++j) QVERIFY(UBigIntsV4::ScratchPad[j].get() != entry);
  }
}

// The addresses of the blocks given back through operator delete while a TFreeWatch lives, so
// that a test sees an object's storage freed in every build, not only under the sanitizers.
struct TFreeWatch {
  TFreeWatch();
  ~TFreeWatch();
  bool Freed(const void* block) const {
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    return std::find(freed.begin(), freed.begin() + count, address) != freed.begin() + count;
  }
  std::array<std::uintptr_t, 16> freed{};
  std::size_t count = 0;
};
TFreeWatch* ActiveWatch = nullptr;
TFreeWatch::TFreeWatch() { ActiveWatch = this; }
TFreeWatch::~TFreeWatch() { ActiveWatch = nullptr; }

}  // namespace

// This program's heap: malloc and free, with frees recorded for the active TFreeWatch (the
// record has fixed room, so recording allocates nothing).
void* operator new(std::size_t size) {
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
  if (ActiveWatch != nullptr && block != nullptr &&
      ActiveWatch->count < ActiveWatch->freed.size()) {
    ActiveWatch->freed[ActiveWatch->count++] = reinterpret_cast<std::uintptr_t>(block);
  }
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

class TestUBigIntsV4 : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(UBigIntsV4::ScratchPad.empty());
    UBigIntsV4::Initialization();
  }
  // Each test may change the base; the next one starts from the start-up state again.
  void cleanup() { UBigIntsV4::SetBaseValue(StartUpBase); }
  void cleanupTestCase() {
    UBigIntsV4::Finalization();
    QVERIFY(UBigIntsV4::ScratchPad.empty());
  }

  void startUpState() {
    QCOMPARE(UBigIntsV4::BaseValue, StartUpBase);
    VerifyScratchPad(StartUpBase);
  }

  // The old entries are released (checked for leaks and double frees by the sanitizer build)
  // and new ones made under the new base.
  void setBaseValue_data() {
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("base");
    QTest::addRow("start-up value") << 100000 << 100000;
    QTest::addRow("largest base") << 1000000 << 1000000;
    QTest::addRow("above largest clamps") << 2000000 << 1000000;
    QTest::addRow("highest int32 clamps") << std::numeric_limits<int>::max() << 1000000;
    QTest::addRow("smallest base") << 10 << 10;
    QTest::addRow("below smallest") << 5 << 10;
    QTest::addRow("zero") << 0 << 10;
    QTest::addRow("negative") << -3 << 10;
    QTest::addRow("lowest int32") << std::numeric_limits<int>::min() << 10;
    QTest::addRow("11 rounds up") << 11 << 100;
    QTest::addRow("99 rounds up") << 99 << 100;
    QTest::addRow("109 rounds down") << 109 << 100;
    QTest::addRow("110 moves up") << 110 << 1000;
    QTest::addRow("150 moves up") << 150 << 1000;
    QTest::addRow("1099 rounds down") << 1099 << 1000;
    QTest::addRow("1100 moves up") << 1100 << 10000;
    QTest::addRow("10999 rounds down") << 10999 << 10000;
    QTest::addRow("11000 moves up") << 11000 << 100000;
    QTest::addRow("99999 rounds up") << 99999 << 100000;
    QTest::addRow("109999 rounds down") << 109999 << 100000;
    QTest::addRow("110000 moves up") << 110000 << 1000000;
    QTest::addRow("500000 rounds up") << 500000 << 1000000;
  }
  void setBaseValue() {
    QFETCH(int, requested);
    QFETCH(int, base);
    UBigIntsV4::SetBaseValue(requested);
    QCOMPARE(UBigIntsV4::BaseValue, base);
    VerifyScratchPad(base);
  }

  // Constructing with a value and assigning it to an existing value give the same limbs.
  void assign_data() {
    QTest::addColumn<int>("base");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("sign");
    QTest::addColumn<Limbs>("limbs");
    QTest::addRow("zero") << 100000 << qint64{0} << 0 << Limbs{0};
    QTest::addRow("one limb, negative") << 100000 << qint64{-7} << -1 << Limbs{7};
    QTest::addRow("largest one-limb value") << 100000 << qint64{99999} << 1 << Limbs{99999};
    QTest::addRow("base itself") << 100000 << qint64{100000} << 1 << Limbs{0, 1};
    QTest::addRow("minus base") << 100000 << qint64{-100000} << -1 << Limbs{0, 1};
    QTest::addRow("two limbs") << 100000 << qint64{123456789} << 1 << Limbs{56789, 1234};
    QTest::addRow("inner zero limbs") << 100000 << qint64{10000000000} << 1 << Limbs{0, 0, 1};
    QTest::addRow("highest int64")
        << 100000 << std::numeric_limits<qint64>::max() << 1 << Limbs{75807, 68547, 37203, 9223};
    QTest::addRow("lowest int64") << 100000 << std::numeric_limits<qint64>::min() << -1
                                  << Limbs{75808, 68547, 37203, 9223};
    QTest::addRow("base 10, 19 limbs")
        << 10 << std::numeric_limits<qint64>::min() << -1
        << Limbs{8, 0, 8, 5, 7, 7, 4, 5, 8, 6, 3, 0, 2, 7, 3, 3, 2, 2, 9};
    QTest::addRow("base 10, below base") << 10 << qint64{9} << 1 << Limbs{9};
    QTest::addRow("base 1e6, highest int64")
        << 1000000 << std::numeric_limits<qint64>::max() << 1 << Limbs{775807, 36854, 223372, 9};
  }
  void assign() {
    QFETCH(int, base);
    QFETCH(qint64, value);
    QFETCH(int, sign);
    QFETCH(Limbs, limbs);
    UBigIntsV4::TInteger assigned(-123456789);  // made under the start-up base, several limbs
    UBigIntsV4::SetBaseValue(base);
    const UBigIntsV4::TInteger constructed(value);
    assigned.Assign(value);
    for (const UBigIntsV4::TInteger* v :
         {&constructed, static_cast<const UBigIntsV4::TInteger*>(&assigned)}) {
      QCOMPARE(v->Base, base);
      QCOMPARE(v->Sign, sign);
      QCOMPARE(v->Digits, limbs);
    }
  }

  void trim_data() {
    QTest::addColumn<int>("sign");
    QTest::addColumn<Limbs>("limbs");
    QTest::addColumn<int>("trimmedSign");
    QTest::addColumn<Limbs>("trimmedLimbs");
    QTest::addRow("high zeros dropped") << 1 << Limbs{5, 0, 0} << 1 << Limbs{5};
    QTest::addRow("inner zeros kept") << -1 << Limbs{0, 0, 3, 0} << -1 << Limbs{0, 0, 3};
    QTest::addRow("already trimmed") << 1 << Limbs{0, 1} << 1 << Limbs{0, 1};
    QTest::addRow("all zeros become zero") << -1 << Limbs{0, 0, 0} << 0 << Limbs{0};
    QTest::addRow("single zero with sign") << 1 << Limbs{0} << 0 << Limbs{0};
    QTest::addRow("empty becomes zero") << 1 << Limbs{} << 0 << Limbs{0};
  }
  void trim() {
    QFETCH(int, sign);
    QFETCH(Limbs, limbs);
    QFETCH(int, trimmedSign);
    QFETCH(Limbs, trimmedLimbs);
    UBigIntsV4::TInteger v(0);
    v.Sign = sign;
    v.Digits = limbs;
    v.Trim();
    QCOMPARE(v.Sign, trimmedSign);
    QCOMPARE(v.Digits, trimmedLimbs);
  }

  void setZero() {
    UBigIntsV4::TInteger v(-123456789012);
    v.SetZero();
    QCOMPARE(v.Sign, 0);
    QCOMPARE(v.Digits, Limbs{0});
  }

  // Release ends the life of a heap object: the object and its limbs go back to the heap (a
  // double free shows in the sanitizer build).
  void releaseDestroys() {
    {
      // A memory checker such as valgrind puts its own operator delete in place of this
      // program's and checks the frees itself.
      const TFreeWatch probe;
      int* volatile block = new int(0);
      delete block;
      if (!probe.Freed(block)) QSKIP("operator delete is not this program's own");
    }
    auto* v = new UBigIntsV4::TInteger(123456789);
    const void* object = v;
    const void* limbs = v->Digits.data();
    QVERIFY(limbs != nullptr);
    const TFreeWatch watch;
    v->Release();
    QVERIFY(watch.Freed(object));
    QVERIFY(watch.Freed(limbs));
  }

  void shutdownDropsScratchPad() {
    UBigIntsV4::Finalization();
    QVERIFY(UBigIntsV4::ScratchPad.empty());
    UBigIntsV4::Initialization();
    QCOMPARE(UBigIntsV4::BaseValue, StartUpBase);
    VerifyScratchPad(StartUpBase);
  }
};

QTEST_APPLESS_MAIN(TestUBigIntsV4)
#include "tst_UBigIntsV4.moc"
