// TStringList: copy, replace and a sort that is case-insensitive and independent of the locale.

#include <QTest>
#include <clocale>

#include "platform/ItemList.h"
#include "platform/StringList.h"

class TestStringList : public QObject {
  Q_OBJECT

 private slots:
  void copiesReplacesAndSorts_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("sorted");
    QTest::addRow("number keys sort by number, then word")
        << QStringList{"54HELM", "45TILE", "54BREW", "67NIGH", "67CLAY"}
        << QStringList{"45TILE", "54BREW", "54HELM", "67CLAY", "67NIGH"};
    QTest::addRow("case is ignored")
        << QStringList{"b", "A", "C", "a"} << QStringList{"A", "a", "b", "C"};
    QTest::addRow("a padded key sorts before a longer number")
        << QStringList{"10AB", " 9ZZ"} << QStringList{" 9ZZ", "10AB"};
  }
  void copiesReplacesAndSorts() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, sorted);
    platform::TItemList source;
    for (const QString& line : lines) source.Add(line.toStdString());
    platform::TStringList list;
    list.Add("left over");
    list.Assign(source);
    QCOMPARE(list.Count(), lines.size());
    list.Sort();
    QStringList got;
    for (int i = 0; i < list.Count(); ++i) got << QString::fromStdString(list.Strings(i));
    QCOMPARE(got, sorted);
    list.SetStrings(0, "first");
    QCOMPARE(list.Strings(0), std::string("first"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.SetStrings(list.Count(), "x"));
  }

  void orderDoesNotDependOnTheMachineLocale() {
    platform::TStringList a;
    for (const char* s : {"b", "B", "a", "_x", "1"}) a.Add(s);
    platform::TStringList b = a;
    std::setlocale(LC_ALL, "C");
    a.Sort();
    std::setlocale(LC_ALL, "C.UTF-8");
    b.Sort();
    for (int i = 0; i < a.Count(); ++i) QCOMPARE(a.Strings(i), b.Strings(i));
  }
};

QTEST_GUILESS_MAIN(TestStringList)
#include "tst_StringList.moc"
