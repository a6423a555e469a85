// TItemList: the solver's working store and the model its list boxes show.

#include <QSignalSpy>
#include <QTest>
#include <optional>
#include <stdexcept>

#include "platform/ItemList.h"
#include "tests/TestHelpers.h"

using platform::TItemList;

namespace {

// Counts its own destructions, to show the list owns and destroys line objects.
struct Tracked final : platform::TObject {
  explicit Tracked(int& deaths) : deaths_(deaths) {}
  ~Tracked() override { ++deaths_; }
  int& deaths_;
};

// A line object made by the list itself: it counts the living ones of its kind.
int living = 0;
struct Counted : platform::TObject {
  Counted() { ++living; }
  ~Counted() override { --living; }
  int value = 0;
};
// One whose TObject part does not start the object, and one too big for the list's blocks.
struct Padding {
  virtual ~Padding() = default;
  long long pad = 0;
};
struct Shifted final : Padding, Counted {};
struct Big final : Counted {
  char bulk[1024] = {};
};

// Appends line `text` carrying a T whose value is `value`, built in place.
template <class T>
int AddBuiltLine(TItemList& list, const std::string& text, int value) {
  return list.AddBuilt<T>(text.size(), [&](char* line, T& object) {
    std::copy(text.begin(), text.end(), line);
    object.value = value;
  });
}

int ValueOf(const TItemList& list, int i) { return dynamic_cast<Counted&>(*list.Objects(i)).value; }

}  // namespace

class TestItemList : public QObject {
  Q_OBJECT

 private slots:
  void appendReadDeleteCount() {
    TItemList list;
    int deaths = 0;
    QCOMPARE(list.Add("A"), 0);
    QCOMPARE(list.AddObject("B", std::make_unique<Tracked>(deaths)), 1);
    list.Add("C");
    QCOMPARE(list.Count(), 3);
    QVERIFY(list.Objects(0) == nullptr);
    QVERIFY(dynamic_cast<Tracked*>(list.Objects(1)) != nullptr);
    list.Delete(1);
    QCOMPARE(deaths, 1);
    QCOMPARE(Lines(list), (std::vector<std::string>{"A", "C"}));
    list.AddObject("D", std::make_unique<Tracked>(deaths));
    list.Clear();
    QCOMPARE(deaths, 2);
    QCOMPARE(list.Count(), 0);
  }

  // Lines built in place carry objects from the list's own storage; each line still owns its
  // object, which goes with the line, and the storage is used again.
  void builtLinesOwnTheirObjects_data() {
    QTest::addColumn<bool>("inUpdate");
    QTest::addRow("outside an update") << false;
    QTest::addRow("inside an update") << true;
  }
  void builtLinesOwnTheirObjects() {
    QFETCH(bool, inUpdate);
    living = 0;
    {
      TItemList list;
      int deaths = 0;
      std::vector<std::string> expected;
      for (int round = 0; round < 3; ++round) {
        std::optional<platform::TUpdateScope> batch;
        if (inUpdate) batch.emplace(list);
        list.Clear();
        expected.clear();
        for (int i = 0; i < 10000; ++i) {
          std::string text = "L";  // appended, not concatenated: g++ 12 warns falsely on that
          text += std::to_string(i);
          switch (i % 4) {
            case 0:
              QCOMPARE(AddBuiltLine<Counted>(list, text, i), i);
              break;
            case 1:
              AddBuiltLine<Shifted>(list, text, i);
              break;
            case 2:
              AddBuiltLine<Big>(list, text, i);
              break;
            default:
              list.AddObject(text, std::make_unique<Tracked>(deaths));
              break;
          }
          expected.push_back(text);
        }
        QCOMPARE(living, 7500);
        for (int i = list.Count() - 1; i >= 0; i -= 3) {  // every third line, from the end
          list.Delete(i);
          expected.erase(expected.begin() + i);
        }
        QCOMPARE(living, 5000);
        for (int i = 0; i < 100; ++i) AddBuiltLine<Counted>(list, "M", -i);  // blocks reused
        QCOMPARE(Lines(list).size(), expected.size() + 100);
        QVERIFY(std::equal(expected.begin(), expected.end(), Lines(list).begin()));
        QCOMPARE(ValueOf(list, 0), 1);  // lines 1, 2 and 4 of the 10000 made
        QCOMPARE(ValueOf(list, 1), 2);
        QCOMPARE(ValueOf(list, 2), 4);
        QCOMPARE(ValueOf(list, list.Count() - 1), -99);
      }
      list.Clear();
      QCOMPARE(living, 0);
      AddBuiltLine<Shifted>(list, "left for the list's end", 1);
    }
    QCOMPARE(living, 0);  // the list's end destroys what it still holds
  }

  // A line whose building fails is not added, and its object does not outlive the failure.
  void failedBuildAddsNoLine() {
    living = 0;
    TItemList list;
    QSignalSpy inserts(&list, &QAbstractItemModel::rowsInserted);
    AddBuiltLine<Counted>(list, "A", 1);
    auto failing = [](char*, Counted&) { throw std::runtime_error("no"); };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, list.AddBuilt<Counted>(1, failing));
    {
      platform::TUpdateScope batch(list);
      QVERIFY_THROWS_EXCEPTION(std::runtime_error, list.AddBuilt<Big>(1, failing));
    }
    QCOMPARE(Lines(list), (std::vector<std::string>{"A"}));
    QCOMPARE(living, 1);
    QCOMPARE(inserts.count(), 1);
    QCOMPARE(list.rowCount(), 1);
  }

  void outOfRangeLineThrows() {
    TItemList list;
    list.Add("A");
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.Strings(1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.Objects(-1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.Delete(1));
  }

  // Deleting inside an update is deferred; every read must still see the lines moved up.
  void deletionsInsideAnUpdateReadAsIfImmediate_data() {
    QTest::addColumn<std::vector<int>>("deletions");
    QTest::addRow("from the last line down, as the cleaning walks") << std::vector<int>{9, 7, 4, 0};
    QTest::addRow("from the first line up") << std::vector<int>{0, 0, 3, 5};
    QTest::addRow("mixed order") << std::vector<int>{5, 2, 6, 0, 3};
    QTest::addRow("every line") << std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  }
  void deletionsInsideAnUpdateReadAsIfImmediate() {
    QFETCH(std::vector<int>, deletions);
    TItemList list;
    std::vector<std::string> expected;
    int deaths = 0;
    for (int i = 0; i < 10; ++i) {
      list.AddObject(std::to_string(i), std::make_unique<Tracked>(deaths));
      expected.push_back(std::to_string(i));
    }
    {
      platform::TUpdateScope batch(list);
      for (int at : deletions) {
        list.Delete(at);
        expected.erase(expected.begin() + at);
        QCOMPARE(list.Count(), static_cast<int>(expected.size()));
        QCOMPARE(Lines(list), expected);
      }
      QCOMPARE(deaths, static_cast<int>(deletions.size()));
    }
    QCOMPARE(Lines(list), expected);
    QCOMPARE(list.rowCount(), static_cast<int>(expected.size()));
  }

  // Views hear of a whole batch once, and nothing of the lines meanwhile.
  void anUpdateRefreshesViewsOnce() {
    TItemList list;
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(&list, &QAbstractItemModel::rowsRemoved);
    {
      platform::TUpdateScope outer(list);
      {
        platform::TUpdateScope inner(list);
        for (int i = 0; i < 1000; ++i) list.Add("X");
        QCOMPARE(list.rowCount(), 0);
      }
      for (int i = 999; i >= 0; i -= 2) list.Delete(i);
    }
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserts.count(), 0);
    QCOMPARE(removes.count(), 0);
    QCOMPARE(list.rowCount(), 500);
    QCOMPARE(list.data(list.index(0), Qt::DisplayRole).toString(), QString("X"));
    QVERIFY(list.index(499).isValid());
    QVERIFY(!list.index(500).isValid());
    QVERIFY(!list.index(-1).isValid());
    QVERIFY(!list.index(0, 1).isValid());
    list.Add("Y");
    QCOMPARE(inserts.count(), 1);
    list.Delete(0);
    QCOMPARE(removes.count(), 1);
  }
};

QTEST_GUILESS_MAIN(TestItemList)
#include "tst_ItemList.moc"
