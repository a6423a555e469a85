// The page "  Step by Step": hints one at a time, all at once, starting over, the dice as the
// steps shown leave them, and a new puzzle in use.

#include <QAccessible>
#include <QTest>

#include "solver/Explanation.h"
#include "tests/TestHelpers.h"
#include "text/ExplanationText.h"
#include "window/StepByStepPage.h"
#include "window/U_Quillor2.h"

using namespace solver;
using U_Quillor2::TForm1;
using window::TStepByStepPage;

namespace {

QStringList Lines(const QListWidget& list) {
  QStringList lines;
  for (int i = 0; i < list.count(); ++i) lines << list.item(i)->text();
  return lines;
}

// The table's column for `letter`: what each die's cell says to a screen reader.
QStringList SpokenRow(const TStepByStepPage& page, char letter) {
  QStringList cells;
  const QTableWidget& table = *page.OpenDiceTable;
  for (int column = 0; column < table.columnCount(); ++column) {
    if (table.horizontalHeaderItem(column)->text() != QString(QLatin1Char(letter))) continue;
    for (int d = 0; d < table.rowCount(); ++d)
      cells << table.item(d, column)->data(Qt::AccessibleTextRole).toString();
  }
  return cells;
}

}  // namespace

class TestStepByStepPage : public QObject {
  Q_OBJECT

 private slots:
  // Next Hint adds one line at a time, the outcome last; Show All shows every line; Start Over
  // none. The lines are the explanation's.
  void hintsAllAndStartOver() {
    TStepByStepPage page(nullptr, BuiltInPuzzle());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QStringList all = text::ExplanationLines(Explain(BuiltInPuzzle()));
    QVERIFY(all.size() > 2);
    QCOMPARE(page.LevelLabel->text(), text::LevelLine(Explain(BuiltInPuzzle())));
    QCOMPARE(page.ExplanationList->count(), 0);
    QVERIFY(!page.StartOverBtn->isEnabled());
    page.NextHintBtn->click();
    QCOMPARE(Lines(*page.ExplanationList), all.mid(0, 1));
    QCOMPARE(page.Nets[0]->Letters(), std::string("T"));  // TILE names the dice
    QCOMPARE(SpokenRow(page, 'T'),
             (QStringList{"on this die", "not on this die", "not on this die", "not on this die"}));
    page.NextHintBtn->click();
    QCOMPARE(Lines(*page.ExplanationList), all.mid(0, 2));
    page.ShowAllBtn->click();
    QCOMPARE(Lines(*page.ExplanationList), all);
    QVERIFY(all.last().startsWith("Solved: 1 = AHJTWZ"));
    QVERIFY(!page.NextHintBtn->isEnabled());
    QVERIFY(!page.ShowAllBtn->isEnabled());
    QCOMPARE(page.Nets[0]->Letters(), std::string("AHJTWZ"));
    QCOMPARE(page.Nets[3]->Letters(), std::string("DENPQY"));
    page.StartOverBtn->click();
    QCOMPARE(page.ExplanationList->count(), 0);
    QCOMPARE(page.Nets[0]->Letters(), std::string());
    QCOMPARE(SpokenRow(page, 'T'), (QStringList{"open", "open", "open", "open"}));
    QVERIFY(page.NextHintBtn->isEnabled());
  }

  // A puzzle with several solutions says so in place of the level and ends where the rules stop;
  // one with none too.
  void puzzlesWithoutALevel() {
    const TPuzzle puzzle = CheckPuzzle("ABCD EFGH IJKL MNOP QRST UVWX").Puzzle;
    TStepByStepPage page(nullptr, puzzle);
    page.show();
    page.ShowAllBtn->click();
    QVERIFY(Lines(*page.ExplanationList).last().startsWith("Stuck: 7,962,624 solutions"));
    QCOMPARE(page.LevelLabel->text(), QString("Several solutions, so no level"));
    page.SetPuzzle(CheckPuzzle("ABCD ABEF CDEF GHIJ KLMN OPQR STUV WXGK").Puzzle);
    page.ShowAllBtn->click();
    QVERIFY(Lines(*page.ExplanationList).last().startsWith("No solution: "));
    QCOMPARE(page.LevelLabel->text(), QString("No solution, so no level"));
  }

  // The fourth page of the window explains the puzzle in use, and starts over when another is
  // put in use, also while it is open.
  void aNewPuzzleInUseStartsOver() {
    const auto form = ShownForm(&TForm1::TabSheet4);
    TStepByStepPage* page = form->TabSheet4;
    QCOMPARE(form->PageControl1->Page(3), page);
    page->NextHintBtn->click();
    page->NextHintBtn->click();
    QCOMPARE(page->ExplanationList->count(), 2);
    const TPuzzle own = CheckPuzzle("ABCD EFGH IJKL MNOP QRST UVWX").Puzzle;
    form->UsePuzzle(own);
    QCOMPARE(page->ExplanationList->count(), 0);
    page->ShowAllBtn->click();
    QCOMPARE(Lines(*page->ExplanationList), text::ExplanationLines(Explain(own)));
  }
};

QTEST_MAIN(TestStepByStepPage)
#include "tst_StepByStepPage.moc"
