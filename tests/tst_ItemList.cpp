// TItemList: the solver's working store and the model its list boxes show.

#include <QSignalSpy>
#include <QTest>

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
    list.Add("Y");
    QCOMPARE(inserts.count(), 1);
    list.Delete(0);
    QCOMPARE(removes.count(), 1);
  }
};

QTEST_GUILESS_MAIN(TestItemList)
#include "tst_ItemList.moc"
