// The page "  Step by Step": hints one at a time, all at once, starting over, the dice, the words
// and the table of open dice as the steps shown leave them, what the last step changed marked in
// light and dark palettes, a new puzzle in use, the keyboard leaving the table, and the steps
// wide enough on a 1366 by 768 screen.

#include <QAccessible>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include "combo/UcomboV2.h"
#include "platform/Dialogs.h"
#include "solver/Explanation.h"
#include "tests/OffscreenScreen.h"
#include "tests/TestHelpers.h"
#include "text/ExplanationText.h"
#include "widgets/Application.h"
#include "widgets/Contrast.h"
#include "widgets/Fonts.h"
#include "widgets/Translations.h"
#include "window/StepByStepPage.h"
#include "window/U_Quillor2.h"

using namespace solver;
using U_Quillor2::TForm1;
using window::TStepByStepPage;

namespace {

// The built-in words less QUIZ: V and Z stand in no word.
constexpr const char* FreeLettersPuzzle =
    "without: Q X\n"
    "BITE BREW CLAY FLEW HELM JUMP JURY MUTE NIGH POST RAGE TILE TREK TROD ZERO";
// A made Expert puzzle whose trial makes a step of some 460 characters, the longest of 200
// made ones.
constexpr const char* LongestStepPuzzle =
    "QUIP TING VETO BLIP CLAN FLEX HUED FAST NARY OAKS DAWN JOYS";

QStringList Lines(const QListWidget& list) {
  QStringList lines;
  for (int i = 0; i < list.count(); ++i) lines << list.item(i)->text();
  return lines;
}

// The table's column for `letter`.
int ColumnOf(const TStepByStepPage& page, char letter) {
  const QTableWidget& table = *page.OpenDiceTable;
  for (int column = 0; column < table.columnCount(); ++column) {
    if (table.horizontalHeaderItem(column)->text() == QString(QLatin1Char(letter))) return column;
  }
  return -1;
}

// What each die's cell of the column for `letter` says to a screen reader.
QStringList SpokenRow(const TStepByStepPage& page, char letter) {
  QStringList cells;
  const int column = ColumnOf(page, letter);
  for (int d = 0; column >= 0 && d < page.OpenDiceTable->rowCount(); ++d)
    cells << page.OpenDiceTable->item(d, column)->data(Qt::AccessibleTextRole).toString();
  return cells;
}

// The line of `word` in the word list, with its blanks simplified: "BITE ? 2 ? 4".
QString WordLine(const TStepByStepPage& page, const QString& word) {
  for (int i = 0; i < page.WordList->count(); ++i) {
    const QString line = page.WordList->item(i)->text().simplified();
    if (line.section(' ', 0, 0) == word) return line;
  }
  return {};
}

QListWidgetItem* WordItem(const TStepByStepPage& page, const QString& word) {
  for (int i = 0; i < page.WordList->count(); ++i) {
    if (page.WordList->item(i)->text().section(' ', 0, 0) == word) return page.WordList->item(i);
  }
  return nullptr;
}

// A dark palette as a desktop's dark theme gives it.
QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
  dark.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
  return dark;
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
             (QStringList{"on this die, just now", "not on this die, just now",
                          "not on this die, just now", "not on this die, just now"}));
    page.NextHintBtn->click();
    QCOMPARE(Lines(*page.ExplanationList), all.mid(0, 2));
    QCOMPARE(SpokenRow(page, 'T'),
             (QStringList{"on this die", "not on this die", "not on this die", "not on this die"}));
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

  // Each word with the die of each letter as far as the steps shown tell, for four-letter words,
  // short words and puzzles with free letters; read whole by a screen reader.
  void theWordsShowTheirLettersDice_data() {
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("heard");
    const QString builtIn = QString::fromStdString(PuzzleText(BuiltInPuzzle()));
    QTest::addRow("built-in, nothing known") << builtIn << 0 << "BITE"
                                             << "BITE ? ? ? ?"
                                             << "BITE: B not placed yet, I not placed yet, "
                                                "T not placed yet, E not placed yet";
    QTest::addRow("built-in, dice named") << builtIn << 1 << "BITE"
                                          << "BITE ? 2 1 4"
                                          << "BITE: B not placed yet, I on die 2, T on die 1, "
                                             "E on die 4; just placed: ITE";
    QTest::addRow("built-in, solved") << builtIn << 1000 << "TILE"
                                      << "TILE 1 2 3 4"
                                      << "TILE: T on die 1, I on die 2, L on die 3, E on die 4";
    QTest::addRow("free letters, solved") << FreeLettersPuzzle << 1000 << "ZERO"
                                          << "ZERO 1 4 2 3"
                                          << "ZERO: Z on die 1, E on die 4, R on die 2, O on die 3";
    QTest::addRow("short words") << "without: Q X\nTILE BE MUD ZAP" << 0 << "BE"
                                 << "BE ? ?"
                                 << "BE: B not placed yet, E not placed yet";
  }
  void theWordsShowTheirLettersDice() {
    QFETCH(QString, puzzle);
    QFETCH(int, steps);
    QFETCH(QString, word);
    QFETCH(QString, line);
    QFETCH(QString, heard);
    const TPuzzleCheck check = CheckPuzzle(puzzle.toStdString());
    QVERIFY(check.Usable);
    TStepByStepPage page(nullptr, check.Puzzle);
    page.show();
    for (int s = 0; s < steps && page.NextHintBtn->isEnabled(); ++s) page.NextHintBtn->click();
    QCOMPARE(page.WordList->count(), static_cast<int>(check.Puzzle.Words.size()));
    QCOMPARE(WordLine(page, word), line);
    QCOMPARE(WordItem(page, word)->data(Qt::AccessibleTextRole).toString(), heard);
    QCOMPARE(WordItem(page, word)->font().bold(), heard.contains("just placed"));
  }

  // The letters the last step placed are marked on the dice, the cells it changed in the table,
  // each in a tint that differs from the base and under readable text, in a light and a dark
  // palette, also one switched to while the page is open; the legend names every mark.
  void theLastStepsChangesAreMarked_data() {
    QTest::addColumn<bool>("dark");
    QTest::addRow("light palette") << false;
    QTest::addRow("dark palette, switched to while open") << true;
  }
  void theLastStepsChangesAreMarked() {
    QFETCH(bool, dark);
    TStepByStepPage page(nullptr, BuiltInPuzzle());
    page.show();
    page.NextHintBtn->click();
    page.NextHintBtn->click();  // 2. B on die 3: completes BITE
    if (dark) page.setPalette(DarkPalette());
    QCOMPARE(page.Nets[0]->Marked(), std::string());
    const QTableWidgetItem* ruledOut = page.OpenDiceTable->item(0, ColumnOf(page, 'B'));
    const QTableWidgetItem* unchanged = page.OpenDiceTable->item(1, ColumnOf(page, 'D'));
    QCOMPARE(ruledOut->text(), QString());
    QVERIFY(ruledOut->font().bold());
    QVERIFY(!unchanged->font().bold());
    const QColor base = page.palette().color(QPalette::Base);
    const QColor tint = ruledOut->background().color();
    QCOMPARE(unchanged->background().style(), Qt::NoBrush);
    QVERIFY(widgets::ContrastRatio(tint, base) > 1.2);
    QVERIFY(widgets::ContrastRatio(ruledOut->foreground().color(), tint) >=
            widgets::MinimumTextContrast);

    QCOMPARE(page.ExplanationList->count(), 2);
    QCOMPARE(page.Nets[2]->Letters(), std::string("BL"));
    QCOMPARE(page.Nets[2]->Marked(), std::string("B"));
    QVERIFY(page.Nets[2]->accessibleDescription().endsWith("just placed: B"));
    QVERIFY(page.OpenDiceTable->item(2, ColumnOf(page, 'B'))->font().bold());
    for (const QString mark : {"\u25CF", "\u25CB", "blank", "changed by the last step"})
      QVERIFY2(page.LegendLabel->text().contains(mark), qPrintable(mark));
    QVERIFY(page.LegendLabel->text().contains(tint.name()) ||
            page.LegendLabel->text().contains(
                page.OpenDiceTable->item(2, ColumnOf(page, 'B'))->background().color().name()));
  }

  // Letters in no word have italic headings, and the legend says what that means.
  void freeLettersAreTold() {
    TStepByStepPage page(nullptr, CheckPuzzle(FreeLettersPuzzle).Puzzle);
    page.show();
    const QTableWidget& table = *page.OpenDiceTable;
    QVERIFY(table.horizontalHeaderItem(ColumnOf(page, 'V'))->font().italic());
    QVERIFY(!table.horizontalHeaderItem(ColumnOf(page, 'W'))->font().italic());
    QVERIFY(page.LegendLabel->text().contains("in no word"));
    page.SetPuzzle(BuiltInPuzzle());
    QVERIFY(!page.LegendLabel->text().contains("in no word"));
  }

  // Tab goes on from the table, and Shift+Tab back, in both directions out of it.
  void tabLeavesTheTable_data() {
    QTest::addColumn<bool>("backwards");
    QTest::addRow("Tab") << false;
    QTest::addRow("Shift+Tab") << true;
  }
  void tabLeavesTheTable() {
    QFETCH(bool, backwards);
    const auto form = ShownForm(&TForm1::TabSheet4);
    QTableWidget* table = form->TabSheet4->OpenDiceTable;
    table->setFocus(Qt::TabFocusReason);
    QVERIFY(table->hasFocus());
    QTest::keyClick(table, Qt::Key_Right);  // a cell current, as after a user's arrow keys
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(QApplication::focusWidget() != nullptr);
    QVERIFY(QApplication::focusWidget() != table);
  }

  // The page built for the first time when first shown: before, a window has none of its dice.
  void theDicePanelIsBuiltWhenFirstShown() {
    TForm1 form;
    QCOMPARE(form.TabSheet4->OpenDiceTable, nullptr);
    form.show();
    QCOMPARE(form.TabSheet4->OpenDiceTable, nullptr);
    form.PageControl1->SetCurrentPage(form.TabSheet4);
    QVERIFY(form.TabSheet4->OpenDiceTable != nullptr);
    QCOMPARE(form.TabSheet4->WordList->count(), WordCount);
  }

  // On a 1366 by 768 screen the longest step wraps at most twice, in English and in German, and
  // none is cut off on the right.
  void theLongestStepWrapsAtMostTwice_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addRow("English") << QLocale::c();
    QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany);
  }
  void theLongestStepWrapsAtMostTwice() {
    QFETCH(QLocale, locale);
    widgets::InstallTranslations(locale);
    const auto restore = qScopeGuard([] { widgets::InstallTranslations(QLocale::c()); });
    const auto form = ShownForm(&TForm1::TabSheet4);
    QVERIFY(form->frameGeometry().width() <= 1366);
    form->UsePuzzle(CheckPuzzle(LongestStepPuzzle).Puzzle);
    TStepByStepPage& page = *form->TabSheet4;
    page.ShowAllBtn->click();
    QApplication::processEvents();
    const QListWidget& list = *page.ExplanationList;
    int longest = 0;
    for (int i = 1; i < list.count(); ++i) {
      if (list.item(i)->text().size() > list.item(longest)->text().size()) longest = i;
    }
    QVERIFY(list.item(longest)->text().size() > 250);
    const QRect shown = list.visualItemRect(list.item(longest));
    QVERIFY2(shown.height() < 4 * list.fontMetrics().lineSpacing(),
             qPrintable(QString("%1 px high, %2 px wide").arg(shown.height()).arg(shown.width())));
    QVERIFY(shown.right() <= list.viewport()->width());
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
    QCOMPARE(page->WordList->count(), 6);
    page->ShowAllBtn->click();
    QCOMPARE(Lines(*page->ExplanationList), text::ExplanationLines(Explain(own)));
  }
};

// A laptop-sized screen: the page must fit 1366 by 768.
int main(int argc, char** argv) {
  QTemporaryFile screen;
  UseOffscreenScreen(screen, 1366, 768);
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  widgets::TApplication application(argc, argv);
  widgets::InstallFontFallbacks();
  UcomboV2::Initialization();
  const platform::ScopedUnsavedHook discard(
      [](const std::string&) { return platform::TUnsavedAnswer::Discard; });
  TestStepByStepPage test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_StepByStepPage.moc"
