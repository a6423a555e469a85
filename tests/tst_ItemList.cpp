// TItemList: the solver's working store and the model its list boxes show.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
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

// A line object the list makes itself: it counts the living ones of its kind.
int living = 0;
struct Counted final : platform::TObject {
  Counted() { ++living; }
  ~Counted() override { --living; }
  int value = 0;
};

// Lines "0" to "n-1", each carrying a Tracked.
std::vector<TItemList::TLine> TrackedLines(int n, int& deaths) {
  std::vector<TItemList::TLine> lines;
  for (int i = 0; i < n; ++i)
    lines.push_back({std::to_string(i), std::make_unique<Tracked>(deaths)});
  return lines;
}

// What the views heard of one change, as text: "inserted 3-5", "removed 2-2", "reset", or "".
struct ViewLog {
  explicit ViewLog(TItemList& list) {
    QObject::connect(&list, &QAbstractItemModel::rowsInserted, [this](auto, int first, int last) {
      Note("inserted " + std::to_string(first) + "-" + std::to_string(last));
    });
    QObject::connect(&list, &QAbstractItemModel::rowsRemoved, [this](auto, int first, int last) {
      Note("removed " + std::to_string(first) + "-" + std::to_string(last));
    });
    QObject::connect(&list, &QAbstractItemModel::modelReset, [this] { Note("reset"); });
  }
  void Note(const std::string& what) { text += (text.empty() ? "" : ", ") + what; }
  std::string text;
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

  // Every change tells the views once, synchronously, with the list already as the change left
  // it; a batch removal asks about each line once, from the last to the first, on the unchanged
  // list, and keeps the order and the objects of the lines it keeps.
  void changesAndWhatTheViewsHear_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("removed");  // for a batch removal: the lines it removes
    QTest::addColumn<QString>("heard");
    QTest::addColumn<int>("left");
    QTest::addRow("a run of appends: one insertion")
        << "append 5" << QList<int>{} << "inserted 10-14" << 15;
    QTest::addRow("appending nothing: nothing heard") << "append 0" << QList<int>{} << "" << 10;
    QTest::addRow("a rebuild: one reset") << "assign 4" << QList<int>{} << "reset" << 4;
    QTest::addRow("a deletion: one removal") << "delete 3" << QList<int>{} << "removed 3-3" << 9;
    QTest::addRow("a removal that keeps every line: nothing heard")
        << "remove" << QList<int>{} << "" << 10;
    QTest::addRow("a removal of one run: one removal")
        << "remove" << QList<int>{6, 5, 4} << "removed 4-6" << 7;
    QTest::addRow("a removal of the last line") << "remove" << QList<int>{9} << "removed 9-9" << 9;
    QTest::addRow("a removal all over the list: one reset")
        << "remove" << QList<int>{9, 7, 4, 0} << "reset" << 6;
    QTest::addRow("a removal of every line: one removal")
        << "remove" << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0} << "removed 0-9" << 0;
  }
  void changesAndWhatTheViewsHear() {
    QFETCH(QString, change);
    QFETCH(QList<int>, removed);
    QFETCH(QString, heard);
    QFETCH(int, left);
    TItemList list;
    int deaths = 0;
    list.Assign(TrackedLines(10, deaths));
    const QAbstractItemModelTester tester(&list,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    std::vector<std::string> expected = Lines(list);
    ViewLog log(list);
    int counted = -1;  // the line count the views see when they hear of the change
    connect(&list, &QAbstractItemModel::rowsInserted, [&] { counted = list.rowCount(); });
    connect(&list, &QAbstractItemModel::rowsRemoved, [&] { counted = list.rowCount(); });
    connect(&list, &QAbstractItemModel::modelReset, [&] { counted = list.rowCount(); });

    const QStringList words = change.split(' ');
    const int n = words.size() > 1 ? words[1].toInt() : 0;
    int destroyed = 0;
    if (words[0] == "append") {
      std::vector<TItemList::TLine> lines;
      for (int i = 0; i < n; ++i) {
        lines.push_back({"new " + std::to_string(i), {}});
        expected.push_back("new " + std::to_string(i));
      }
      list.AddLines(std::move(lines));
    } else if (words[0] == "assign") {
      expected.clear();
      std::vector<TItemList::TLine> lines;
      for (int i = 0; i < n; ++i) {
        lines.push_back({"other " + std::to_string(i), {}});
        expected.push_back("other " + std::to_string(i));
      }
      list.Assign(std::move(lines));
      destroyed = 10;
    } else if (words[0] == "delete") {
      list.Delete(n);
      expected.erase(expected.begin() + n);
      destroyed = 1;
    } else {
      QList<int> asked;
      const int removedCount = list.RemoveIf([&](int i, const std::string& text) {
        asked << i;
        if (list.Count() != 10 || list.Strings(i) != text || deaths != 0) asked << -1;
        return removed.contains(i);
      });
      QCOMPARE(asked, (QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
      QCOMPARE(removedCount, removed.size());
      for (int i = 9; i >= 0; --i) {
        if (removed.contains(i)) expected.erase(expected.begin() + i);
      }
      destroyed = static_cast<int>(removed.size());
    }
    QCOMPARE(QString::fromStdString(log.text), heard);
    if (!heard.isEmpty()) QCOMPARE(counted, left);
    QCOMPARE(list.Count(), left);
    QCOMPARE(Lines(list), expected);
    QCOMPARE(deaths, destroyed);
    for (int i = 0; i < list.Count(); ++i) {
      // Each kept line still carries its own object: the one made with its text.
      const bool tracked = dynamic_cast<Tracked*>(list.Objects(i)) != nullptr;
      QCOMPARE(tracked, expected[static_cast<std::size_t>(i)].find_first_not_of("0123456789") ==
                            std::string::npos);
    }
  }

  // Objects that a list makes for its lines are owned by those lines like any other: destroyed
  // with them, by a deletion, a batch removal or a rebuild, and never taken by another list.
  void listMadeObjectsGoWithTheirLines() {
    living = 0;
    {
      TItemList list;
      for (int round = 0; round < 3; ++round) {
        std::vector<TItemList::TLine> lines;
        for (int i = 0; i < 1000; ++i) {
          auto object = list.MakeObject<Counted>();
          object->value = i;
          lines.push_back({std::to_string(i), std::move(object)});
        }
        list.AddLines(std::move(lines));
        QCOMPARE(living, 1000);
        list.RemoveIf([](int i, const std::string&) { return i % 3 != 0; });
        list.Delete(0);
        QCOMPARE(living, 333);
        QCOMPARE(dynamic_cast<Counted&>(*list.Objects(0)).value, 3);
        { auto dropped = list.MakeObject<Counted>(); }  // made and never added
        QCOMPARE(living, 333);
        list.Clear();
        QCOMPARE(living, 0);
      }
      list.AddObject("left for the list's end", list.MakeObject<Counted>());
      TItemList other;
      QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                               other.AddObject("made by another list", list.MakeObject<Counted>()));
      QCOMPARE(other.Count(), 0);
      QCOMPARE(living, 1);
    }
    QCOMPARE(living, 0);  // the list's end destroys what it still holds
  }

  // The views read the lines as Latin-1 text, one row a line.
  void viewsReadTheLines() {
    TItemList list;
    list.Add("TAHJWZ");
    list.Add("\xC9t\xE9");
    QCOMPARE(list.rowCount(), 2);
    QCOMPARE(list.data(list.index(0)).toString(), QString("TAHJWZ"));
    QCOMPARE(list.data(list.index(1)).toString(), QString::fromUtf8("\u00C9t\u00E9"));
    QVERIFY(!list.index(2).isValid());
    QVERIFY(!list.data(list.index(0), Qt::DecorationRole).isValid());
  }
};

QTEST_GUILESS_MAIN(TestItemList)
#include "tst_ItemList.moc"
