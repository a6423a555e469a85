// TItemList: the model that the list boxes show.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "platform/ItemList.h"
#include "tests/TestHelpers.h"

using platform::TItemList;

namespace {

// Lines "0" to "n-1".
std::vector<std::string> NumberLines(int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) lines.push_back(std::to_string(i));
  return lines;
}

// What the views heard of one change, as text: "inserted 3-5", "removed 2-2", "reset", or "".
struct ViewLog {
  // The lambdas hold this object's address and are connected without a receiver to end them, so
  // the log must stay where it is and the list must not change once the log is gone.
  explicit ViewLog(TItemList& list) {
    QObject::connect(&list, &QAbstractItemModel::rowsInserted, [this](auto, int first, int last) {
      Note("inserted " + std::to_string(first) + "-" + std::to_string(last));
    });
    QObject::connect(&list, &QAbstractItemModel::rowsRemoved, [this](auto, int first, int last) {
      Note("removed " + std::to_string(first) + "-" + std::to_string(last));
    });
    QObject::connect(&list, &QAbstractItemModel::modelReset, [this] { Note("reset"); });
  }
  // Joining the notes exposes surplus signals: two lines inserted one by one would read "inserted
  // 10-10, inserted 11-11" instead of "inserted 10-11".
  void Note(const std::string& what) { text += (text.empty() ? "" : ", ") + what; }
  std::string text;
};

}  // namespace

class TestItemList : public QObject {
  Q_OBJECT

 private slots:
  void appendReadDeleteCount() {
    TItemList list;
    // Add returns the position of the new line, counted from 0.
    QCOMPARE(list.Add("A"), 0);
    QCOMPARE(list.Add("B"), 1);
    list.Add("C");
    QCOMPARE(list.Count(), 3);
    list.Delete(1);
    // The line after the deleted one moves up to close the gap.
    QCOMPARE(Lines(list), (std::vector<std::string>{"A", "C"}));
    list.Clear();
    QCOMPARE(list.Count(), 0);
  }

  void outOfRangeLineThrows() {
    TItemList list;
    list.Add("A");
    // With one line only position 0 exists, so 1 is the nearest position past the end and -1 the
    // nearest before the start.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.Strings(1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.Strings(-1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.Delete(1));
  }

  // Every change tells the views once, synchronously, with the list already as the change left
  // it.
  void changesAndWhatTheViewsHear_data() {
    // A change is a verb and a number: how many lines to append or assign, or which row to delete.
    // An empty "heard" means that no signal may come.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<int>("left");
    QTest::addRow("a run of appends: one insertion") << "append 5"
                                                     << "inserted 10-14" << 15;
    QTest::addRow("appending nothing: nothing heard") << "append 0"
                                                      << "" << 10;
    QTest::addRow("a rebuild: one reset") << "assign 4"
                                          << "reset" << 4;
    QTest::addRow("a deletion: one removal") << "delete 3"
                                             << "removed 3-3" << 9;
    QTest::addRow("a deletion of the last line") << "delete 9"
                                                 << "removed 9-9" << 9;
  }
  void changesAndWhatTheViewsHear() {
    QFETCH(QString, change);
    QFETCH(QString, heard);
    QFETCH(int, left);
    TItemList list;
    // Filled before the log is connected, so this reset is not recorded. The rows are 0 to 9,
    // which is why five appended lines are heard as 10-14.
    list.Assign(NumberLines(10));
    // Checks the model's consistency at every signal it sends and reports a breach as a failure of
    // this test.
    const QAbstractItemModelTester tester(&list,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A separate copy that gets the same edit by plain vector operations, to be compared with the
    // list at the end.
    std::vector<std::string> expected = Lines(list);
    ViewLog log(list);
    // Stays -1 if no signal comes. The lambdas run inside the changing call, so they catch a
    // signal sent before the lines are in place.
    int counted = -1;  // the line count the views see when they hear of the change
    connect(&list, &QAbstractItemModel::rowsInserted, [&] { counted = list.rowCount(); });
    connect(&list, &QAbstractItemModel::rowsRemoved, [&] { counted = list.rowCount(); });
    connect(&list, &QAbstractItemModel::modelReset, [&] { counted = list.rowCount(); });

    const QStringList words = change.split(' ');
    const int n = words.size() > 1 ? words[1].toInt() : 0;
    if (words[0] == "append") {
      std::vector<std::string> lines;
      for (int i = 0; i < n; ++i) {
        lines.push_back("new " + std::to_string(i));
        // Filled alongside, because the other vector is moved into the list below.
        expected.push_back("new " + std::to_string(i));
      }
      list.AddLines(std::move(lines));
    } else if (words[0] == "assign") {
      expected.clear();
      std::vector<std::string> lines;
      for (int i = 0; i < n; ++i) {
        lines.push_back("other " + std::to_string(i));
        expected.push_back("other " + std::to_string(i));
      }
      list.Assign(std::move(lines));
    } else {
      list.Delete(n);
      // For "delete 3" the fourth line goes and nine are left.
      expected.erase(expected.begin() + n);
    }
    QCOMPARE(QString::fromStdString(log.text), heard);
    // When nothing is heard, as for "append 0", the count is still -1 and there is nothing to
    // compare.
    if (!heard.isEmpty()) QCOMPARE(counted, left);
    QCOMPARE(list.Count(), left);
    QCOMPARE(Lines(list), expected);
  }

  // The views read the lines as UTF-8 text, one row a line.
  void viewsReadTheLines() {
    TItemList list;
    list.Add("TAHJWZ");
    // Three of the four characters lie outside ASCII, so reading the bytes as Latin-1 would give a
    // different text.
    list.Add("\u0141\u00F3d\u017A");
    QCOMPARE(list.rowCount(), 2);
    QCOMPARE(list.data(list.index(0)).toString(), QString("TAHJWZ"));
    QCOMPARE(list.data(list.index(1)).toString(), QString::fromUtf8("\u0141\u00F3d\u017A"));
    QVERIFY(!list.index(2).isValid());
    // A view asks for other roles as well; an invalid value tells it that the line has no
    // decoration.
    QVERIFY(!list.data(list.index(0), Qt::DecorationRole).isValid());
  }
};

// The model is tested without a view, so a core application is enough.
QTEST_GUILESS_MAIN(TestItemList)
#include "tst_ItemList.moc"
