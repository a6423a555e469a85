// The text formats and the clock that the solver's lines are written with.

#include <QDateTime>
#include <QTest>

#include "platform/Clock.h"
#include "platform/Format.h"

class TestFormat : public QObject {
  Q_OBJECT

 private slots:
  void patterns() {
    QCOMPARE(platform::Format("%2d%s", 45, std::string("TILE")), std::string("45TILE"));
    QCOMPARE(platform::Format("%2d%s", 7, std::string("AB")), std::string(" 7AB"));
    QCOMPARE(platform::Format("%s  %.1f seconds", std::string("Generate combinations"), 0.04),
             std::string("Generate combinations  0.0 seconds"));
    QCOMPARE(platform::Format("%s  %.1f seconds", std::string("X"), 12.35),
             std::string("X  12.3 seconds"));
    QCOMPARE(platform::Format("%s (Combo #%d)", std::string("TAHJWZ"), 6),
             std::string("TAHJWZ (Combo #6)"));
    QCOMPARE(platform::Format("%s", std::string()), std::string());
    QCOMPARE(platform::IntToStr(-15504), std::string("-15504"));
  }

  // Days since 30 December 1899 in local time, the time of day as the fraction.
  void nowIsTheLocalDayCount() {
    const QDateTime local = QDateTime::currentDateTime();
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    const double expected = static_cast<double>(epoch.date().daysTo(local.date())) +
                            static_cast<double>(local.time().msecsSinceStartOfDay()) / 86400000.0;
    QVERIFY(std::abs(platform::Now() - expected) < 2.0 / 86400.0);
  }
};

QTEST_GUILESS_MAIN(TestFormat)
#include "tst_Format.moc"
