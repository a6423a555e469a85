// The main window's list boxes as a screen reader and a keyboard user meet them: each is a list
// named by its heading, with one item per line, read after every step; the keys move through the
// lines, and no line is current until the user acts.

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "combo/UcomboV2.h"
#include "widgets/Application.h"
#include "widgets/Fonts.h"
#include "window/U_Quillor2.h"

using U_Quillor2::TForm1;

namespace {

std::unique_ptr<TForm1> ShownForm() {
  auto form = std::make_unique<TForm1>();
  form->show();
  form->PageControl1->SetCurrentPage(form->TabSheet2);
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) qWarning("window did not become active");
  return form;
}

// Picks a starting word and runs the first `steps` of the buttons' steps (0 to 3).
void RunSteps(TForm1& form, const QString& word, int steps) {
  form.ComboBox1->setCurrentIndex(form.ComboBox1->findText(word));
  emit form.ComboBox1->activated(form.ComboBox1->currentIndex());
  QAbstractButton* buttons[] = {form.ComboBtn, form.PruneBtn, form.FindDiceBtn};
  for (int s = 0; s < steps; ++s) QTest::mouseClick(buttons[s], Qt::LeftButton);
  QApplication::processEvents();
}

QString Line(const platform::TListBox* list, int row) {
  return QString::fromStdString(list->Items().Strings(row));
}

// The text of the line that the screen reader reports as selected, or "" when none is.
QString SelectedLineHeard(platform::TListBox* list) {
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
  const QList<QAccessibleInterface*> cells = view->tableInterface()->selectedCells();
  return cells.isEmpty() ? QString() : cells.first()->text(QAccessible::Name);
}

}  // namespace

class TestAccessibility : public QObject {
  Q_OBJECT

 private slots:
  // Each list box, when it holds what a step wrote: a list named by its heading whose items are
  // its lines, counted and read as they stand.
  void listBoxesReadAsLists_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("lines");
    QTest::addRow("word list at start") << "WordListBox" << 0 << "Words to be cast" << 16;
    QTest::addRow("NOT-allowed letters at start")
        << "UnSharedListBox" << 0 << "Letters NOT allowed on the same die as the index letter"
        << 26;
    QTest::addRow("die 1 after step 2") << "ListBox4" << 1 << "Die 1 faces" << 462;
    QTest::addRow("die 4 after step 3") << "ListBox7" << 2 << "Die 4 faces" << 9;
    QTest::addRow("solution after step 4") << "ListBox8" << 3 << "Solution" << 10;
  }
  void listBoxesReadAsLists() {
    QFETCH(QString, list);
    QFETCH(int, steps);
    QFETCH(QString, heading);
    QFETCH(int, lines);
    const auto form = ShownForm();
    RunSteps(*form, "TILE", steps);
    auto* box = form->TabSheet2->findChild<platform::TListBox*>(list);
    QVERIFY(box != nullptr);
    QCOMPARE(box->Items().Count(), lines);

    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(box);
    QVERIFY(view != nullptr);
    QCOMPARE(view->role(), QAccessible::List);
    QCOMPARE(view->text(QAccessible::Name), heading);
    QAccessibleTableInterface* table = view->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), lines);
    QCOMPARE(view->childCount(), lines);
    for (int row : {0, lines / 2, lines - 1}) {
      QAccessibleInterface* cell = table->cellAt(row, 0);
      QVERIFY(cell != nullptr);
      QCOMPARE(cell->role(), QAccessible::ListItem);
      QCOMPARE(cell->text(QAccessible::Name), Line(box, row));
    }
    QCOMPARE(table->selectedCellCount(), 0);  // nothing picked yet
  }

  // Focus by the keyboard makes no line current: the first arrow key picks the first line.
  void noLineIsCurrentUntilTheUserActs() {
    const auto form = ShownForm();
    RunSteps(*form, "TILE", 1);
    platform::TListBox* die = form->ListBox4;
    die->setFocus(Qt::TabFocusReason);
    QVERIFY(die->hasFocus());
    QCOMPARE(die->ItemIndex(), -1);
    QCOMPARE(SelectedLineHeard(die), QString());
    QTest::keyClick(die, Qt::Key_Down);
    QCOMPARE(die->ItemIndex(), 0);
    QCOMPARE(SelectedLineHeard(die), QString("TACFGH"));
  }

  // Page Down moves a page and keeps the line in view; End goes to the last line.
  void pageDownAndEndMoveTheCurrentLine() {
    const auto form = ShownForm();
    RunSteps(*form, "TILE", 1);
    platform::TListBox* die = form->ListBox4;
    die->setFocus(Qt::TabFocusReason);
    QTest::keyClick(die, Qt::Key_Down);
    const int rowsInView = die->viewport()->height() / die->RowHeight();
    QVERIFY(rowsInView > 1 && rowsInView < 462);
    QTest::keyClick(die, Qt::Key_PageDown);
    const int firstPage = die->ItemIndex();
    QVERIFY(firstPage > 0 && firstPage < rowsInView + 1);
    QTest::keyClick(die, Qt::Key_PageDown);
    const int secondPage = die->ItemIndex();
    QVERIFY(secondPage > firstPage + 1);
    QVERIFY(die->TopIndex() > 0);
    QVERIFY(die->TopIndex() <= secondPage && secondPage < die->TopIndex() + rowsInView + 1);
    QTest::keyClick(die, Qt::Key_End);
    QCOMPARE(die->ItemIndex(), 461);
    QCOMPARE(SelectedLineHeard(die), Line(die, 461));
    QVERIFY(die->TopIndex() + rowsInView > 461);
    QTest::keyClick(die, Qt::Key_Home);
    QCOMPARE(die->ItemIndex(), 0);
    QCOMPARE(die->TopIndex(), 0);
  }

  // A typed letter jumps to the next line that starts with it.
  void typedLetterJumpsToNextLineStartingWithIt() {
    const auto form = ShownForm();
    platform::TListBox* words = form->WordListBox;
    words->setFocus(Qt::TabFocusReason);
    const int pause = QApplication::keyboardInputInterval() + 50;  // each key a search of its own
    QTest::keyClicks(words, "T");
    QCOMPARE(Line(words, words->ItemIndex()), QString("TILE"));
    QTest::qWait(pause);
    QTest::keyClicks(words, "T");
    QCOMPARE(Line(words, words->ItemIndex()), QString("TREK"));
    QTest::qWait(pause);
    QTest::keyClicks(words, "B");
    QCOMPARE(Line(words, words->ItemIndex()), QString("BITE"));
    QCOMPARE(SelectedLineHeard(words), QString("BITE"));
  }
};

int main(int argc, char** argv) {
  platform::TApplication application(argc, argv);
  platform::InstallFontFallbacks();
  UcomboV2::Initialization();
  TestAccessibility test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_Accessibility.moc"
