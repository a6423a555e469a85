// The unit table: start-up in order, shutdown in reverse, and a failing start-up section.

#include <QTest>
#include <stdexcept>

#include "app/Program.h"
#include "app/UnitTable.h"
#include "platform/Dialogs.h"
#include "window/U_Quillor2.h"
#include "tests/BoxRecorder.h"

using Quillor2::TUnit;

namespace {

std::vector<std::string> journal;

template <char Name>
void Start() {
  journal.push_back(std::string("start ") + Name);
}
template <char Name>
void Stop() {
  journal.push_back(std::string("stop ") + Name);
}
void Fail() { throw std::runtime_error("no memory for the table"); }

const TUnit Good[] = {
    {"a", Start<'a'>, Stop<'a'>}, {"b", Start<'b'>, nullptr}, {"c", Start<'c'>, Stop<'c'>}};
const TUnit Failing[] = {{"a", Start<'a'>, Stop<'a'>},
                         {"b", nullptr, Stop<'b'>},
                         {"c", Fail, Stop<'c'>},
                         {"d", Start<'d'>, Stop<'d'>}};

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

  // The program reports the failure, creates no window and ends with a non-zero code.
  void theProgramReportsAFailedStartUp() {
    const BoxRecorder errors(platform::ScopedBoxHook::Box::Error);
    auto& application = static_cast<platform::TApplication&>(*QCoreApplication::instance());
    QCOMPARE(Quillor2::RunProgram(application, Failing), 1);
    QCOMPARE(errors.texts.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(errors.texts[0]).contains("no memory for the table"));
    QVERIFY(U_Quillor2::Form1 == nullptr);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QCOMPARE(journal, (std::vector<std::string>{"start a", "stop b", "stop a"}));
  }
};

int main(int argc, char** argv) {
  platform::TApplication application(argc, argv);
  TestUnitTable test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_UnitTable.moc"
