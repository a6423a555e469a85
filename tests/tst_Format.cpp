// The text formats and the clock that the solver's lines are written with.

#include <QDateTime>
#include <QTest>
#include <chrono>

#include "platform/Clock.h"
#include "platform/Format.h"

namespace {

using namespace std::chrono_literals;

// The clocks of a simulated machine, for platform::SetClockSources.
std::chrono::system_clock::time_point FakeWall;
std::chrono::steady_clock::time_point FakeSteady;

// The local day count of a wall-clock instant, by Qt's calendar.
double LocalDayCount(const QDateTime& instant) {
  const QDateTime local = instant.toLocalTime();
  const QDate epoch(1899, 12, 30);
  return static_cast<double>(epoch.daysTo(local.date())) +
         static_cast<double>(local.time().msecsSinceStartOfDay()) / 86400000.0;
}

}  // namespace

class TestFormat : public QObject {
  Q_OBJECT

 private slots:
  void patterns_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const std::string& text, const char* expected) {
      QTest::addRow("%s", name) << QString::fromStdString(text) << QString(expected);
    };
    row("order key, two digits", platform::FormatOrderKey(45, "TILE"), "45TILE");
    row("order key, padded", platform::FormatOrderKey(7, "AB"), " 7AB");
    row("order key, wider than two", platform::FormatOrderKey(123, "A"), "123A");
    row("timing rounds down", platform::FormatTiming("Generate combinations", 0.04),
        "Generate combinations  0.0 seconds");
    row("timing, binary below half", platform::FormatTiming("X", 12.35), "X  12.3 seconds");
    row("combo line", platform::FormatComboLine("TAHJWZ", 6), "TAHJWZ (Combo #6)");
    row("empty texts", platform::FormatComboLine("", 0), " (Combo #0)");
    row("integer text", platform::IntToStr(-15504), "-15504");
  }
  void patterns() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
  }

  void cleanup() { platform::SetClockSources(nullptr, nullptr); }

  // Days since 30 December 1899 in local time, the time of day as the fraction.
  void nowIsTheLocalDayCount() {
    platform::SetClockSources(nullptr, nullptr);
    const double expected = LocalDayCount(QDateTime::currentDateTime());
    QVERIFY(std::abs(platform::Now() - expected) < 2.0 / 86400.0);
  }

  // The difference of two values is the steady time between them: setting the wall clock back
  // an hour while 2.5 s pass changes neither the figure nor the first value.
  void elapsedIgnoresAWallClockSetting() {
    FakeWall = std::chrono::system_clock::time_point{} + 1774745400123ms;
    FakeSteady = std::chrono::steady_clock::time_point{} + 1000s;
    platform::SetClockSources([] { return FakeWall; }, [] { return FakeSteady; });
    const platform::TDateTime start = platform::Now();
    FakeWall -= 1h;
    FakeSteady += 2500ms;
    const platform::TDateTime end = platform::Now();
    QCOMPARE(start, LocalDayCount(QDateTime::fromMSecsSinceEpoch(1774745400123)));
    QVERIFY(std::abs((end - start) * platform::SecondsPerDay - 2.5) < 1e-6);
  }
};

QTEST_GUILESS_MAIN(TestFormat)
#include "tst_Format.moc"
