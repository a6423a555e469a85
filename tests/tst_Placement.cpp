// Where the window opens: the stored place where the window fits the screen's available area,
// the least move where it overlaps an edge, the area itself where the window is larger.

#include <QScreen>
#include <QTest>

#include "widgets/Application.h"
#include "widgets/Placement.h"
#include "window/U_Quillor2.h"

class TestPlacement : public QObject {
  Q_OBJECT

 private slots:
  void placeInArea_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("placed");
    const QRect window(505, 206, 1242, 728);  // the stored place and outer size
    QTest::addRow("fits 1920x1080: unchanged") << QRect(0, 0, 1920, 1080) << window << window;
    QTest::addRow("fits 1920x1080 less a top panel: unchanged")
        << QRect(0, 32, 1920, 1048) << window << window;
    QTest::addRow("fits exactly at the bottom right edge: unchanged")
        << QRect(0, 0, 1747, 934) << window << window;
    QTest::addRow("1366x768: moved left and up to the edges")
        << QRect(0, 0, 1366, 768) << window << QRect(124, 40, 1242, 728);
    QTest::addRow("1280x1024: moved left only")
        << QRect(0, 0, 1280, 1024) << window << QRect(38, 206, 1242, 728);
    QTest::addRow("1366x768 less a bottom panel of 40: moved to its top edge")
        << QRect(0, 0, 1366, 728) << window << QRect(124, 0, 1242, 728);
    QTest::addRow("1024x768: too wide, takes the area's width at its left")
        << QRect(0, 0, 1024, 768) << window << QRect(0, 40, 1024, 728);
    QTest::addRow("one pixel too wide and too tall: takes the whole area")
        << QRect(10, 20, 1241, 727) << window << QRect(10, 20, 1241, 727);
    QTest::addRow("800x600: too big, takes the whole area")
        << QRect(0, 0, 800, 600) << window << QRect(0, 0, 800, 600);
    QTest::addRow("too big for an area with a left dock: its top left")
        << QRect(64, 24, 960, 700) << window << QRect(64, 24, 960, 700);
    QTest::addRow("above and left of the area: moved in the least")
        << QRect(0, 0, 1920, 1080) << QRect(-300, -50, 1242, 728) << QRect(0, 0, 1242, 728);
    QTest::addRow("second screen to the right: stays on it")
        << QRect(1920, 0, 1366, 768) << QRect(2425, 206, 1242, 728) << QRect(2044, 40, 1242, 728);
    QTest::addRow("no available area: unchanged") << QRect() << window << window;
    QTest::addRow("an available area of no width: unchanged")
        << QRect(0, 0, 0, 768) << window << window;
  }
  void placeInArea() {
    QFETCH(QRect, available);
    QFETCH(QRect, outer);
    QFETCH(QRect, placed);
    QCOMPARE(widgets::PlaceInArea(outer, available), placed);
  }

  // The window applies the rule at show time on its screen: the offscreen platform's default
  // screen of 800 by 800 is narrower than the window and shorter than its stored bottom edge.
  void theWindowOpensInsideItsScreen() {
    U_Quillor2::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    QVERIFY2(available.width() < 1242 && available.height() < 206 + 728,
             "the screen is expected to be smaller than the window");
    const QRect frame = form.frameGeometry();
    QVERIFY(available.contains(frame));
    QCOMPARE(frame.left(), available.left());  // too wide: the area's width at its left
    QCOMPARE(frame.width(), available.width());
    QCOMPARE(frame.bottom(), available.bottom());  // moved up just enough
    QCOMPARE(form.height(), 691);
  }
};

int main(int argc, char** argv) {
  widgets::TApplication application(argc, argv);
  TestPlacement test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_Placement.moc"
