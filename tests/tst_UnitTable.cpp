// The unit table: start-up in order, shutdown in reverse, and a failing start-up section.

#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "app/Program.h"
#include "app/UnitTable.h"
#include "platform/Dialogs.h"
#include "tests/BoxRecorder.h"
#include "window/U_Quillor2.h"

using app::TUnit;
Q_DECLARE_METATYPE(const TUnit*)

namespace {

std::vector<std::string> journal;
std::thread::id guiThread;

template <char Name>
void Start() {
  journal.push_back(std::string("start ") + Name);
}
// A start that notes where it runs: on which thread, with or without the application object
// and the main window.
template <char Name>
void StartObserved() {
  std::string entry = std::string("start ") + Name + ":";
  entry += std::this_thread::get_id() == guiThread ? " GUI thread," : " another thread,";
  entry += QCoreApplication::instance() != nullptr ? " application," : " no application,";
  entry += U_Quillor2::Form1 != nullptr ? " window" : " no window";
  journal.push_back(entry);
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
const TUnit Observed[] = {{"a", StartObserved<'a'>, Stop<'a'>},
                          {"b", StartObserved<'b'>, Stop<'b'>}};

const QString StartUpMessage = "Tables ready";
void ShowStartUpMessage() { platform::ShowMessage(StartUpMessage.toStdString()); }
const TUnit ShowsMessage[] = {{"m", ShowStartUpMessage, nullptr}};

// Set for a run of this program that starts a unit before any application object exists.
const char* const NoApplicationVariable = "QUILLOR_TEST_NO_APPLICATION";

}  // namespace

class TestUnitTable : public QObject {
  Q_OBJECT

 private slots:
  void init() { journal.clear(); }

  void theProgramsUnitsInDependencyOrder() {
    QStringList names;
    for (const TUnit& unit : app::ProgramUnits()) names << unit.Name;
    QCOMPARE(names, (QStringList{"TovanUtils", "UBigIntsV4", "MathsLib", "UcomboV2", "U_Quillor2",
                                 "Quillor2"}));
  }

  void startUpInOrderShutDownInReverse() {
    {
      app::TUnitRunner runner(Good);
      runner.StartUp();
      QCOMPARE(runner.Started(), std::size_t{3});
      runner.ShutDown();
      runner.ShutDown();  // a second shutdown does nothing
    }
    QCOMPARE(journal,
             (std::vector<std::string>{"start a", "start b", "start c", "stop c", "stop a"}));
  }

  void aFailingStartUpShutsDownWhatStarted() {
    app::TUnitRunner runner(Failing);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, runner.StartUp());
    QCOMPARE(runner.Started(), std::size_t{0});
    QCOMPARE(journal, (std::vector<std::string>{"start a", "stop b", "stop a"}));
  }

  // The platform comes first, then the units in order on the GUI thread, then the window; closing
  // it shuts the units down in reverse and ends with code 0.
  void theProgramStartsItsUnitsOnTheGuiThreadBeforeTheWindow() {
    guiThread = std::this_thread::get_id();
    QTimer closer;  // closes the window once the program has shown it
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (U_Quillor2::Form1 != nullptr && U_Quillor2::Form1->isVisible())
        U_Quillor2::Form1->close();
    });
    closer.start(10);
    auto& application = static_cast<widgets::TApplication&>(*QCoreApplication::instance());
    QCOMPARE(app::RunProgram(application, Observed), 0);
    QCOMPARE(journal, (std::vector<std::string>{"start a: GUI thread, application, no window",
                                                "start b: GUI thread, application, no window",
                                                "stop b", "stop a"}));
  }

  // A message box that a start-up section shows appears on the GUI thread; where no box can be
  // shown, before the application object exists or off the GUI thread, its text goes to standard
  // error.
  void aStartUpMessage_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("stderrText");
    QTest::addRow("with the application object: a box") << "gui" << StartUpMessage << "";
    QTest::addRow("before the application object: stderr") << "no application"
                                                           << "" << StartUpMessage + "\n";
    QTest::addRow("off the GUI thread: stderr") << "other thread"
                                                << "" << StartUpMessage + "\n";
  }
  void aStartUpMessage() {
    QFETCH(QString, where);
    QFETCH(QString, box);
    QFETCH(QString, stderrText);
    QString shown;
    QString written;
    if (where == "gui") {
      // Closes the box the start-up opens, noting its text and that it was built on this thread.
      QTimer closer;
      QObject::connect(&closer, &QTimer::timeout, [&shown] {
        if (auto* dialog = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          if (dialog->thread() == QThread::currentThread()) shown = dialog->text();
          dialog->accept();
        }
      });
      closer.start(10);
      app::TUnitRunner runner(ShowsMessage);
      runner.StartUp();
    } else if (where == "no application") {
      QProcess child;
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert(NoApplicationVariable, "1");
      child.setProcessEnvironment(environment);
      child.start(QCoreApplication::applicationFilePath(), {});
      QVERIFY(child.waitForFinished(30000));
      QCOMPARE(child.exitCode(), 0);
      written = QString::fromUtf8(child.readAllStandardError());
    } else {
      std::ostringstream capture;
      std::streambuf* const previous = std::cerr.rdbuf(capture.rdbuf());
      std::thread worker([] {
        app::TUnitRunner runner(ShowsMessage);
        runner.StartUp();
      });
      worker.join();
      std::cerr.rdbuf(previous);
      written = QString::fromStdString(capture.str());
    }
    QCOMPARE(shown, box);
    QCOMPARE(written, stderrText);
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
    auto& application = static_cast<widgets::TApplication&>(*QCoreApplication::instance());
    QCOMPARE(app::RunProgram(application,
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
  if (qEnvironmentVariableIsSet(NoApplicationVariable)) {
    app::TUnitRunner runner(ShowsMessage);
    runner.StartUp();
    return 0;
  }
  widgets::TApplication application(argc, argv);
  TestUnitTable test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_UnitTable.moc"
