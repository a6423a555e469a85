// The drop-down and the mouse wheel: a wheel turn passing over it while it lacks the keyboard
// focus chooses nothing and takes no focus; once it has the focus, wheel and keys choose.

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "widgets/ComboBox.h"

namespace {

// One notch down over the widget, delivered as the window system delivers it.
void WheelDown(QWidget* widget) {
  const QPointF at = QPointF(widget->rect().center());
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QApplication::sendEvent(widget, &wheel);
}

}  // namespace

class TestComboBox : public QObject {
  Q_OBJECT

 private slots:
  void wheel_data() {
    QTest::addColumn<bool>("tabbedTo");
    QTest::addColumn<QString>("chosen");
    QTest::addRow("without the focus: nothing chosen") << false << "CLAY";
    QTest::addRow("with the focus: the next entry") << true << "NIGH";
  }
  void wheel() {
    QFETCH(bool, tabbedTo);
    QFETCH(QString, chosen);
    QWidget page;
    auto* other = new QLineEdit(&page);
    auto* combo = new widgets::TComboBox(&page);
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(other);
    layout->addWidget(combo);
    for (const char* word : {"TILE", "CLAY", "NIGH"}) combo->AddItem(word);
    combo->setCurrentIndex(1);
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    other->setFocus();
    if (tabbedTo) QTest::keyClick(other, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tabbedTo ? static_cast<QWidget*>(combo) : other);
    QSignalSpy activated(combo, &QComboBox::activated);

    WheelDown(combo);
    QCOMPARE(combo->currentText(), chosen);
    QCOMPARE(activated.count(), tabbedTo ? 1 : 0);
    // The wheel gives no focus.
    QCOMPARE(QApplication::focusWidget(), tabbedTo ? static_cast<QWidget*>(combo) : other);
  }

  // With the focus, typing a letter chooses the first entry that begins with it.
  void typeAheadWithTheFocus() {
    QWidget window;
    auto* combo = new widgets::TComboBox(&window);
    for (const char* word : {"TILE", "CLAY", "NIGH"}) combo->AddItem(word);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    combo->setFocus();
    QSignalSpy activated(combo, &QComboBox::activated);
    QTest::keyClicks(combo, "n");
    QCOMPARE(combo->Text(), std::string("NIGH"));
    QCOMPARE(activated.count(), 1);
  }
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TestComboBox test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_ComboBox.moc"
