// The application object: its default widget style, a style the user asks for, errors that
// escape a handler, and the wait cursor.

#include <QStyle>
#include <QTest>
#include <stdexcept>

#include "tests/BoxRecorder.h"
#include "widgets/Application.h"

namespace {

// Throws from its handler of the first user event, of the kind given, and counts every user
// event it receives.
class TThrowingReceiver final : public QObject {
  Q_OBJECT

 public:
  explicit TThrowingReceiver(bool standardError) : standardError_(standardError) {}
  int received = 0;

  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    if (++received > 1) return true;
    if (standardError_) throw std::runtime_error("the handler failed");
    throw 42;
  }

 private:
  bool standardError_;
};

}  // namespace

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
    widgets::RunGuarded([] { throw std::runtime_error("the step failed"); });
    widgets::RunGuarded([&] { after = true; });
    QCOMPARE(errors.texts, std::vector<std::string>{"the step failed"});
    QVERIFY(after);
  }

  // An error that escapes an event handler outside RunGuarded is caught where the application
  // delivers the event, shown in the error box, and the queue goes on with the next event.
  void anErrorEscapingAnEventGoesToTheErrorBox_data() {
    QTest::addColumn<bool>("standardError");
    QTest::addColumn<QString>("text");
    QTest::addRow("standard exception") << true << "the handler failed";
    QTest::addRow("other exception") << false << "An unknown error occurred.";
  }
  void anErrorEscapingAnEventGoesToTheErrorBox() {
    QFETCH(bool, standardError);
    QFETCH(QString, text);
    const BoxRecorder errors(platform::ScopedBoxHook::Box::Error);
    TThrowingReceiver receiver(standardError);
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&receiver, QEvent::User);
    QCOMPARE(errors.texts, std::vector<std::string>{text.toStdString()});
    QCOMPARE(receiver.received, 2);
  }

  // Each wait pops only its own cursor off the override stack: an inner wait that ends leaves
  // the outer hourglass, and a cursor set before the waits comes back after them.
  void nestedWaitsRestoreOnlyTheirOwnCursor() {
    QCOMPARE(widgets::ScreenCursor(), widgets::TCursor::Default);
    QApplication::setOverrideCursor(Qt::CrossCursor);
    {
      widgets::TWaitCursor outer;
      QCOMPARE(widgets::ScreenCursor(), widgets::TCursor::HourGlass);
      {
        widgets::TWaitCursor inner;
        inner.Restore();
        QCOMPARE(widgets::ScreenCursor(), widgets::TCursor::HourGlass);
      }  // a second Restore, by the destructor, pops nothing more
      QCOMPARE(widgets::ScreenCursor(), widgets::TCursor::HourGlass);
    }
    QCOMPARE(widgets::ScreenCursor(), widgets::TCursor::Default);
    QVERIFY(QApplication::overrideCursor() != nullptr);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }
};

int main(int argc, char** argv) {
  widgets::TApplication application(argc, argv);
  TestApplication test;
  // Qt's own options are gone from argv by now; what is left is for the test runner.
  return QTest::qExec(&test, argc, argv);
}

#include "tst_Application.moc"
