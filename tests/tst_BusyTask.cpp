// A busy task: a fast work shows no box, a slow one the box that stops it; input and closes that
// come meanwhile wait; errors reach the caller; the cursor comes back on every path.

#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "widgets/Application.h"
#include "widgets/BusyTask.h"

namespace {

using namespace std::chrono_literals;

// Long enough that the box never opens while a test does not want it.
constexpr auto NoBox = 600s;
// Short enough to keep the tests quick; nothing is timed against it.
constexpr auto SoonBox = 20ms;

// The busy boxes that exist.
QList<QDialog*> BusyBoxes() {
  QList<QDialog*> boxes;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "BusyBox") boxes.append(qobject_cast<QDialog*>(widget));
  }
  return boxes;
}

// Calls `action` once, from the event loop, as soon as a busy box shows.
void WhenTheBoxShows(QObject* context, std::function<void(QDialog*)> action) {
  auto* poll = new QTimer(context);
  QObject::connect(poll, &QTimer::timeout, context, [poll, action = std::move(action)] {
    const QList<QDialog*> boxes = BusyBoxes();
    if (boxes.size() != 1 || !boxes.front()->isVisible()) return;
    poll->deleteLater();
    poll->stop();
    action(boxes.front());
  });
  poll->start(5);
}

// A work that runs until it is asked to stop, and tells that it was.
struct TStoppableWork {
  std::atomic<bool> sawStop = false;
  void operator()(const std::stop_token& stop) {
    while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
    sawStop = true;
  }
};

// A shown, active window with a line edit that has the focus.
struct TWindow {
  QWidget window;
  QLineEdit* edit = new QLineEdit(&window);
  TWindow() {
    (new QVBoxLayout(&window))->addWidget(edit);
    window.show();
    window.activateWindow();
    edit->setFocus();
    if (!QTest::qWaitForWindowActive(&window)) qWarning("window did not become active");
  }
};

bool CursorIsBack() { return QApplication::overrideCursor() == nullptr; }

}  // namespace

class TestBusyTask : public QObject {
  Q_OBJECT

 private slots:
  void aFastWorkShowsNoBox() {
    TWindow w;
    int shows = 0;
    struct TShowCounter : QObject {
      int* shows;
      explicit TShowCounter(int* counter) : shows(counter) {}
      bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Show && receiver->objectName() == "BusyBox") ++*shows;
        return false;
      }
    } counter(&shows);
    qApp->installEventFilter(&counter);
    bool ran = false;
    QVERIFY(widgets::RunBusy(&w.window, "Counting", [&](std::stop_token) { ran = true; }));
    QVERIFY(ran);
    const std::optional<int> value =
        widgets::RunBusyResult(&w.window, "Counting", [](const std::stop_token&) { return 42; });
    QCOMPARE(value, std::optional<int>(42));
    QCOMPARE(shows, 0);
    QVERIFY(CursorIsBack());
  }

  // The box opens after the delay, modal to the window, with the busy arrow; each way to stop
  // asks the work to stop, says so, and the task ends as stopped.
  void aStopEndsASlowWork_data() {
    QTest::addColumn<QString>("how");
    QTest::addRow("Stop clicked") << "click";
    QTest::addRow("Stop clicked twice") << "twice";
    QTest::addRow("Escape on the box") << "escape";
    QTest::addRow("the box closed") << "close";
  }
  void aStopEndsASlowWork() {
    QFETCH(QString, how);
    TWindow w;
    widgets::TCursor cursorAtOnce = widgets::TCursor::Default;
    bool boxAtOnce = true;
    QTimer::singleShot(0, this, [&] {
      cursorAtOnce = widgets::ScreenCursor();
      boxAtOnce = !BusyBoxes().isEmpty();
    });
    bool modal = false;
    Qt::CursorShape boxCursor = Qt::ArrowCursor;
    QString button, label, stopping;
    WhenTheBoxShows(this, [&](QDialog* box) {
      modal = box->windowModality() == Qt::WindowModal && box->parentWidget() == &w.window;
      boxCursor = QApplication::overrideCursor()->shape();
      auto* stop = box->findChild<QPushButton*>("StopBtn");
      button = stop->text();
      label = box->findChild<QLabel*>("BusyLabel")->text();
      if (how == "click" || how == "twice") QTest::mouseClick(stop, Qt::LeftButton);
      if (how == "twice") QTest::mouseClick(stop, Qt::LeftButton);
      if (how == "escape") QTest::keyClick(box, Qt::Key_Escape);
      if (how == "close") box->close();
      stopping = box->findChild<QLabel*>("BusyLabel")->text();
      QVERIFY(box->isVisible() && !stop->isEnabled());  // the box waits for the work
    });
    TStoppableWork work;
    const std::optional<int> value = widgets::RunBusyResult(
        &w.window, "Making a puzzle",
        [&](const std::stop_token& stop) {
          work(stop);
          return 1;
        },
        SoonBox);
    QCOMPARE(value, std::nullopt);
    QVERIFY(work.sawStop);
    QCOMPARE(cursorAtOnce, widgets::TCursor::HourGlass);
    QVERIFY(!boxAtOnce);
    QVERIFY(modal);
    QCOMPARE(boxCursor, Qt::BusyCursor);
    QCOMPARE(button, QString("Stop"));
    QCOMPARE(label, QString("Making a puzzle"));
    QCOMPARE(stopping, QString("Stopping..."));
    QVERIFY(BusyBoxes().isEmpty());
    QVERIFY(CursorIsBack());
  }

  // A Stop handled after the work returned, before the task noticed, counts for nothing.
  void aStopAfterTheWorkReturnedCountsForNothing() {
    TWindow w;
    std::atomic<bool> release = false;
    std::atomic<bool> returned = false;
    QString label;
    WhenTheBoxShows(this, [&](QDialog* box) {
      release = true;
      release.notify_one();
      while (!returned) QThread::msleep(1);
      QThread::msleep(200);  // the work's thread goes on from its return meanwhile
      QTest::mouseClick(box->findChild<QPushButton*>("StopBtn"), Qt::LeftButton);
      label = box->findChild<QLabel*>("BusyLabel")->text();
    });
    QVERIFY(widgets::RunBusy(
        &w.window, "Counting",
        [&](std::stop_token) {
          release.wait(false);
          returned = true;
        },
        SoonBox));
    QCOMPARE(label, QString("Counting"));
  }

  // Before the box, keys typed and a close of the window wait for the work, then take effect.
  void inputAndCloseWaitForTheWork_data() {
    QTest::addColumn<bool>("close");
    QTest::addRow("a key typed") << false;
    QTest::addRow("the window closed") << true;
  }
  void inputAndCloseWaitForTheWork() {
    QFETCH(bool, close);
    TWindow w;
    std::atomic<bool> release = false;
    QString textMeanwhile = "?";
    bool openMeanwhile = false;
    QTimer::singleShot(0, this, [&] {
      QWindow* handle = w.window.windowHandle();
      if (close) {
        QWindowSystemInterface::handleCloseEvent(handle);
      } else {
        QWindowSystemInterface::handleKeyEvent(handle, QEvent::KeyPress, Qt::Key_A, {}, "a");
        QWindowSystemInterface::handleKeyEvent(handle, QEvent::KeyRelease, Qt::Key_A, {}, "a");
      }
      QTimer::singleShot(50, this, [&] {
        textMeanwhile = w.edit->text();
        openMeanwhile = w.window.isVisible();
        release = true;
        release.notify_one();
      });
    });
    QVERIFY(widgets::RunBusy(
        &w.window, "Counting", [&](std::stop_token) { release.wait(false); }, NoBox));
    QCOMPARE(textMeanwhile, QString());
    QVERIFY(openMeanwhile);
    if (close) {
      QTRY_VERIFY(!w.window.isVisible());
    } else {
      QTRY_COMPARE(w.edit->text(), QString("a"));
    }
  }

  // The error leaves the work's thread and reaches the caller, before the box or after a stop;
  // the next task runs as usual.
  void anErrorInTheWorkReachesTheCaller_data() {
    QTest::addColumn<bool>("box");
    QTest::addRow("before the box") << false;
    QTest::addRow("after a stop") << true;
  }
  void anErrorInTheWorkReachesTheCaller() {
    QFETCH(bool, box);
    TWindow w;
    if (box) {
      WhenTheBoxShows(this, [](QDialog* shown) {
        QTest::mouseClick(shown->findChild<QPushButton*>("StopBtn"), Qt::LeftButton);
      });
    }
    QString message;
    try {
      widgets::RunBusy(
          &w.window, "Counting",
          [&](const std::stop_token& stop) {
            if (box) TStoppableWork()(stop);
            throw std::runtime_error("the work failed");
          },
          box ? SoonBox : NoBox);
    } catch (const std::runtime_error& error) {
      message = error.what();
    }
    QCOMPARE(message, QString("the work failed"));
    QVERIFY(BusyBoxes().isEmpty());
    QVERIFY(CursorIsBack());
    QVERIFY(widgets::RunBusy(&w.window, "Counting", [](std::stop_token) {}));
  }

  void aSecondTaskMeanwhileIsRefused() {
    TWindow w;
    bool refused = false;
    WhenTheBoxShows(this, [&](QDialog* box) {
      try {
        widgets::RunBusy(&w.window, "Again", [](std::stop_token) {});
      } catch (const std::logic_error&) {
        refused = true;
      }
      QTest::mouseClick(box->findChild<QPushButton*>("StopBtn"), Qt::LeftButton);
    });
    TStoppableWork work;
    QVERIFY(!widgets::RunBusy(&w.window, "Counting", std::ref(work), SoonBox));
    QVERIFY(refused);
    QVERIFY(CursorIsBack());
  }
};

QTEST_MAIN(TestBusyTask)
#include "tst_BusyTask.moc"
