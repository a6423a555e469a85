// The application object: its default widget style, a style the user asks for, and errors that
// escape a handler.

#include <QStyle>
#include <QTest>
#include <stdexcept>

#include "tests/BoxRecorder.h"
#include "widgets/Application.h"

class TestApplication : public QObject {
  Q_OBJECT

 private slots:
  // QUILLOR_EXPECT_STYLE names the style asked for with -style. Without it the style is Qt's
  // own choice, which on a platform without a desktop theme (offscreen) is Fusion.
  void widgetStyle() {
    const QString expected = qEnvironmentVariableIsSet("QUILLOR_EXPECT_STYLE")
                                 ? qEnvironmentVariable("QUILLOR_EXPECT_STYLE")
                                 : QString("fusion");
    QCOMPARE(QApplication::style()->name().toLower(), expected);
  }

  void anErrorInAHandlerGoesToTheErrorBox() {
    const BoxRecorder errors(platform::ScopedBoxHook::Box::Error);
    bool after = false;
    platform::RunGuarded([] { throw std::runtime_error("the step failed"); });
    platform::RunGuarded([&] { after = true; });
    QCOMPARE(errors.texts, std::vector<std::string>{"the step failed"});
    QVERIFY(after);
  }
};

int main(int argc, char** argv) {
  platform::TApplication application(argc, argv);
  TestApplication test;
  // Qt's own options are gone from argv by now; what is left is for the test runner.
  return QTest::qExec(&test, argc, argv);
}

#include "tst_Application.moc"
