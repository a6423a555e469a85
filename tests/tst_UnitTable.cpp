// The unit table: start-up in order, shutdown in reverse, and a failing start-up section.

#include <QTest>
#include <optional>
#include <stdexcept>
#include <thread>

#include "app/BackgroundStart.h"
#include "app/Program.h"
#include "app/UnitTable.h"
#include "platform/Dialogs.h"
#include "tests/BoxRecorder.h"
#include "window/U_Quillor2.h"

using Quillor2::TUnit;
Q_DECLARE_METATYPE(const TUnit*)

namespace {

std::vector<std::string> journal;
std::thread::id startThread;

template <char Name>
void Start() {
  journal.push_back(std::string("start ") + Name);
  startThread = std::this_thread::get_id();
}
template <char Name>
void Stop() {
  journal.push_back(std::string("stop ") + Name);
}
void Fail() { throw std::runtime_error("no memory for the table"); }
void FailOddly() { throw 42; }  // not derived from std::exception

const TUnit Good[] = {
    {"a", Start<'a'>, Stop<'a'>}, {"b", Start<'b'>, nullptr}, {"c", Start<'c'>, Stop<'c'>}};
const TUnit Failing[] = {{"a", Start<'a'>, Stop<'a'>},
                         {"b", nullptr, Stop<'b'>},
                         {"c", Fail, Stop<'c'>},
                         {"d", Start<'d'>, Stop<'d'>}};
const TUnit FailingOddly[] = {
    {"a", Start<'a'>, Stop<'a'>}, {"b", FailOddly, Stop<'b'>}, {"c", Start<'c'>, Stop<'c'>}};

}  // namespace

class TestUnitTable : public QObject {
  Q_OBJECT

 private slots:
  void init() { journal.clear(); }

  void theProgramsUnitsInDependencyOrder() {
    QStringList names;
    for (const TUnit& unit : Quillor2::ProgramUnits()) names << unit.Name;
    QCOMPARE(names, (QStringList{"TovanUtils", "UBigIntsV4", "MathsLib", "UcomboV2", "U_Quillor2",
                                 "Quillor2"}));
  }

  void startUpInOrderShutDownInReverse() {
    {
      Quillor2::TUnitRunner runner(Good);
      runner.StartUp();
      QCOMPARE(runner.Started(), std::size_t{3});
      runner.ShutDown();
      runner.ShutDown();  // a second shutdown does nothing
    }
    QCOMPARE(journal,
             (std::vector<std::string>{"start a", "start b", "start c", "stop c", "stop a"}));
  }

  void aFailingStartUpShutsDownWhatStarted() {
    Quillor2::TUnitRunner runner(Failing);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, runner.StartUp());
    QCOMPARE(runner.Started(), std::size_t{0});
    QCOMPARE(journal, (std::vector<std::string>{"start a", "stop b", "stop a"}));
  }

  // The program's start-up runs the units beside the main thread, in order, and hands their
  // outcome over when waited for.
  void theBackgroundStartRunsTheUnits_data() {
    QTest::addColumn<const TUnit*>("units");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("journalled");
    QTest::addRow("all start") << &Good[0] << int(std::size(Good)) << QString()
                               << QStringList{"start a", "start b", "start c"};
    QTest::addRow("a standard error")
        << &Failing[0] << int(std::size(Failing)) << "no memory for the table"
        << QStringList{"start a", "stop b", "stop a"};
    QTest::addRow("something else thrown")
        << &FailingOddly[0] << int(std::size(FailingOddly)) << "an unknown error occurred"
        << QStringList{"start a", "stop a"};
  }
  void theBackgroundStartRunsTheUnits() {
    QFETCH(const TUnit*, units);
    QFETCH(int, count);
    QFETCH(QString, failure);
    QFETCH(QStringList, journalled);
    startThread = std::this_thread::get_id();
    Quillor2::TUnitRunner runner(std::span<const TUnit>(units, static_cast<std::size_t>(count)));
    Quillor2::TBackgroundStart background(runner);
    const std::optional<std::string> outcome = background.Wait();
    QCOMPARE(outcome.has_value(), !failure.isNull());
    if (outcome) QCOMPARE(QString::fromStdString(*outcome), failure);
    QVERIFY(startThread != std::this_thread::get_id());
    QStringList entries;
    for (const std::string& entry : journal) entries << QString::fromStdString(entry);
    QCOMPARE(entries, journalled);
  }

  // The program reports the failure, whatever was thrown, creates no window and ends with a
  // non-zero code.
  void theProgramReportsAFailedStartUp_data() {
    QTest::addColumn<const TUnit*>("units");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("journalled");
    QTest::addRow("a standard error") << &Failing[0] << int(std::size(Failing))
                                      << "Quillor could not start: no memory for the table"
                                      << QStringList{"start a", "stop b", "stop a"};
    QTest::addRow("something else thrown")
        << &FailingOddly[0] << int(std::size(FailingOddly))
        << "Quillor could not start: an unknown error occurred" << QStringList{"start a", "stop a"};
  }
  void theProgramReportsAFailedStartUp() {
    QFETCH(const TUnit*, units);
    QFETCH(int, count);
    QFETCH(QString, report);
    QFETCH(QStringList, journalled);
    const BoxRecorder errors(platform::ScopedBoxHook::Box::Error);
    auto& application = static_cast<platform::TApplication&>(*QCoreApplication::instance());
    QCOMPARE(Quillor2::RunProgram(application,
                                  std::span<const TUnit>(units, static_cast<std::size_t>(count))),
             1);
    QCOMPARE(errors.texts.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(errors.texts[0]), report);
    QVERIFY(U_Quillor2::Form1 == nullptr);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QStringList entries;
    for (const std::string& entry : journal) entries << QString::fromStdString(entry);
    QCOMPARE(entries, journalled);
  }
};

int main(int argc, char** argv) {
  platform::TApplication application(argc, argv);
  TestUnitTable test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_UnitTable.moc"
