// TStringList: copy, replace and a sort that is case-insensitive, locale-aware and independent of
// the machine's locale.

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <QTest>

#include "platform/ItemList.h"
#include "platform/StringList.h"

namespace {

platform::TStringList ListOf(const QStringList& lines) {
  platform::TStringList list;
  for (const QString& line : lines) list.Add(line.toStdString());
  return list;
}

QStringList LinesOf(const platform::TStringList& list) {
  QStringList lines;
  for (int i = 0; i < list.Count(); ++i) lines << QString::fromStdString(list.Strings(i));
  return lines;
}

}  // namespace

class TestStringList : public QObject {
  Q_OBJECT

 private slots:
  void copiesReplacesAndSorts_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("sorted");
    QTest::addRow("number keys sort by number, then word")
        << QStringList{"54HELM", "45TILE", "54BREW", "67NIGH", "67CLAY"}
        << QStringList{"45TILE", "54BREW", "54HELM", "67CLAY", "67NIGH"};
    QTest::addRow("case is ignored, equal lines keep their order")
        << QStringList{"b", "A", "C", "a"} << QStringList{"A", "a", "b", "C"};
    QTest::addRow("a padded key sorts before a longer number")
        << QStringList{"10AB", " 9ZZ"} << QStringList{" 9ZZ", "10AB"};
    QTest::addRow("an accented letter sorts beside its base letter, not by its code")
        << QStringList{"Bar", "\u00C4pple", "apple", "\u00E9t\u00E9", "ete", "F"}
        << QStringList{"apple", "\u00C4pple", "Bar", "ete", "\u00E9t\u00E9", "F"};
  }
  void copiesReplacesAndSorts() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, sorted);
    const platform::TStringList original = ListOf(lines);
    platform::TItemList source;
    for (int i = 0; i < original.Count(); ++i) source.Add(original.Strings(i));
    platform::TStringList list;
    list.Add("left over");
    list.Assign(source);
    QCOMPARE(LinesOf(list), lines);
    list.Sort();
    QCOMPARE(LinesOf(list), sorted);
    list.SetStrings(0, "first");
    QCOMPARE(list.Strings(0), std::string("first"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.SetStrings(list.Count(), "x"));
  }

  // The program runs in a Swedish locale (see main), where Ä sorts after Z; the sort keeps the
  // English order all the same.
  void orderDoesNotDependOnTheMachineLocale() {
    QCOMPARE(QLocale().language(), QLocale::Swedish);
    QCOMPARE(QLocale::system().language(), QLocale::Swedish);
    QVERIFY(QCollator().compare(QString("Zebra"), QString("\u00C4pple")) < 0);
    platform::TStringList list = ListOf({"Zebra", "\u00C4pple"});
    list.Sort();
    QCOMPARE(LinesOf(list), (QStringList{"\u00C4pple", "Zebra"}));
  }
};

// The machine's locale is set to one whose collation differs from English before anything reads
// it, for each way a program takes it: QLocale's system and default locale read the environment,
// and the application object sets the C library's locale from it.
int main(int argc, char** argv) {
  qputenv("LC_ALL", "sv_SE.UTF-8");
  QCoreApplication application(argc, argv);
  TestStringList test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "tst_StringList.moc"
