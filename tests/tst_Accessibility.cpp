// The main window as a screen reader and a keyboard user meet it: a frame whose drop-down is
// labelled by its heading; list boxes named by their headings, one item per line, read after every
// step, the keys moving through the lines and no line current until the user acts, the focus drawn
// all the same; buttons whose underlined caption letter is their shortcut while their names stay
// plain, pressed by Return as by Space, each step telling its outcome when it has ended; the words
// of the puzzle page described by their rules and labelled by their check and count.

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QApplication>
#include <QLayout>
#include <QScopeGuard>
#include <QTest>

#include "combo/UcomboV2.h"
#include "tests/TestHelpers.h"
#include "widgets/Application.h"
#include "widgets/Fonts.h"
#include "widgets/Translations.h"
#include "window/PuzzlePage.h"
#include "window/StepByStepPage.h"
#include "window/U_Quillor2.h"

using U_Quillor2::TForm1;

namespace {

QString Line(const widgets::TListBox* list, int row) {
  return QString::fromStdString(list->Items().Strings(row));
}

// The text of the line that the screen reader reports as selected, or "" when none is.
QString SelectedLineHeard(widgets::TListBox* list) {
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
  const QList<QAccessibleInterface*> cells = view->tableInterface()->selectedCells();
  return cells.isEmpty() ? QString() : cells.first()->text(QAccessible::Name);
}

// The texts of the accessibility events that an action sends, while it lives. Qt sends events
// only while a screen reader is attached, which the platform says; the scope says so instead and
// takes the events in place of the platform's bridge.
struct EventRecorder {
  EventRecorder() {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (platform != nullptr) platform->setActive(true);
    Current() = this;
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      if (event->type() == QAccessible::DescriptionChanged && event->object() != nullptr) {
        Current()->descriptions.push_back(
            {event->object()->objectName(),
             event->accessibleInterface()->text(QAccessible::Description)});
      }
    });
  }
  ~EventRecorder() {
    QAccessible::installUpdateHandler(nullptr);
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (platform != nullptr) platform->setActive(false);
    Current() = nullptr;
  }
  static EventRecorder*& Current() {
    static EventRecorder* current = nullptr;
    return current;
  }
  bool active() const { return QAccessible::isActive(); }

  // Control name and the description it had when the change was sent, in order.
  std::vector<std::pair<QString, QString>> descriptions;
};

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
    const auto form = ShownForm(&TForm1::TabSheet2);
    RunSteps(*form, "TILE", steps);
    auto* box = form->TabSheet2->findChild<widgets::TListBox*>(list);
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
    const auto form = ShownForm(&TForm1::TabSheet2);
    RunSteps(*form, "TILE", 1);
    widgets::TListBox* die = form->ListBox4;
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
    const auto form = ShownForm(&TForm1::TabSheet2);
    RunSteps(*form, "TILE", 1);
    widgets::TListBox* die = form->ListBox4;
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
  void windowIsAFrameAndTheDropDownIsLabelled();
  void focusIsDrawnInAListWithoutCurrentLine_data();
  void focusIsDrawnInAListWithoutCurrentLine();
  void shortcutsRunTheStepsAndNamesStayPlain_data();
  void shortcutsRunTheStepsAndNamesStayPlain();
  void everyButtonHasItsOwnShortcutLetter_data();
  void everyButtonHasItsOwnShortcutLetter();
  void shortcutLettersDifferInEveryLanguage_data();
  void shortcutLettersDifferInEveryLanguage();
  void thePuzzleWordsAreDescribedAndLabelled();
  void shortcutsOfUnavailableStepsDoNothing();
  void aPressOfAButtonDisabledMeanwhileDoesNothing();
  void returnPressesAFocusedButton_data();
  void returnPressesAFocusedButton();
  void eachStepTellsItsOutcome_data();
  void eachStepTellsItsOutcome();
  void theStepByStepPageReadsWholeAndTellsEachChange();

  void typedLetterJumpsToNextLineStartingWithIt() {
    const auto form = ShownForm(&TForm1::TabSheet2);
    widgets::TListBox* words = form->WordListBox;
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

void TestAccessibility::windowIsAFrameAndTheDropDownIsLabelled() {
  const auto form = ShownForm(&TForm1::TabSheet2);
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
  QVERIFY(window != nullptr);
  QCOMPARE(window->role(), QAccessible::Window);  // a frame to AT-SPI, not a filler
  QCOMPARE(window->text(QAccessible::Name), QString("Quillor Version 2.0"));
  QVERIFY(window->childCount() > 0);

  QAccessibleInterface* dropDown = QAccessible::queryAccessibleInterface(form->ComboBox1);
  QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(form->Label16);
  QCOMPARE(dropDown->role(), QAccessible::ComboBox);
  const auto labels = dropDown->relations(QAccessible::Label);
  QCOMPARE(labels.size(), 1);
  QCOMPARE(labels.first().first->object(), form->Label16);
  QCOMPARE(labels.first().first->text(QAccessible::Name),
           QString("1. Select a word for initial dice assignment (quickest listed first)"));
  const auto labelled = heading->relations(QAccessible::Labelled);
  QCOMPARE(labelled.size(), 1);
  QCOMPARE(labelled.first().first->object(), form->ComboBox1);
}

// Focus that comes by Tab into a list without a current line draws a frame around the list;
// the frame goes when the focus leaves, and no line is picked meanwhile.
void TestAccessibility::focusIsDrawnInAListWithoutCurrentLine_data() {
  QTest::addColumn<QString>("list");
  QTest::addColumn<int>("steps");
  QTest::addRow("word list") << "WordListBox" << 0;
  QTest::addRow("die list after step 2") << "ListBox4" << 1;
  QTest::addRow("empty solution list") << "ListBox8" << 0;
}
void TestAccessibility::focusIsDrawnInAListWithoutCurrentLine() {
  QFETCH(QString, list);
  QFETCH(int, steps);
  const auto form = ShownForm(&TForm1::TabSheet2);
  RunSteps(*form, "TILE", steps);
  auto* box = form->TabSheet2->findChild<widgets::TListBox*>(list);
  form->ComboBox1->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  const QImage unfocused = box->grab().toImage();

  // Tab from the control before it in the tab order.
  QWidget* before = box->previousInFocusChain();
  while (!(before->focusPolicy() & Qt::TabFocus) || !before->isEnabled()) {
    before = before->previousInFocusChain();
  }
  before->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(before, Qt::Key_Tab);
  QVERIFY(box->hasFocus());
  QCOMPARE(box->ItemIndex(), -1);
  QVERIFY(!box->currentIndex().isValid());
  const QImage focused = box->grab().toImage();
  QVERIFY(focused != unfocused);
  // The frame runs along the list's edge.
  const QRect inner = box->viewport()->geometry();
  bool edgeChanged = false;
  for (int x = inner.left(); x <= inner.right() && !edgeChanged; ++x) {
    edgeChanged = focused.pixel(x, inner.top()) != unfocused.pixel(x, inner.top());
  }
  QVERIFY(edgeChanged);

  form->ComboBox1->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QCOMPARE(box->grab().toImage(), unfocused);
}

// Each step button's shortcut runs its step from wherever the focus is on the solver page and
// leaves the focus on the button; the caption marks the shortcut letter with `&`, the name a screen
// reader reads is the plain caption, and the shortcut is the button's key binding.
void TestAccessibility::shortcutsRunTheStepsAndNamesStayPlain_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("stepsBefore");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("timingLine");
  QTest::addRow("Alt+C: Combinations") << "ComboBtn" << 0 << int(Qt::Key_C) << "&Combinations"
                                       << "Combinations"
                                       << "Generate combinations";
  QTest::addRow("Alt+L: Clean") << "PruneBtn" << 1 << int(Qt::Key_L) << "C&lean"
                                << "Clean"
                                << "Purge invalid combos";
  QTest::addRow("Alt+F: Find Solution") << "FindDiceBtn" << 2 << int(Qt::Key_F) << "&Find Solution"
                                        << "Find Solution"
                                        << "Time to find solution";
}
void TestAccessibility::shortcutsRunTheStepsAndNamesStayPlain() {
  QFETCH(QString, button);
  QFETCH(int, stepsBefore);
  QFETCH(int, key);
  QFETCH(QString, caption);
  QFETCH(QString, name);
  QFETCH(QString, timingLine);
  const auto form = ShownForm(&TForm1::TabSheet2);
  RunSteps(*form, "TILE", stepsBefore);
  auto* pushButton = form->TabSheet2->findChild<QPushButton*>(button);
  QCOMPARE(pushButton->text(), caption);
  form->WordListBox->setFocus(Qt::TabFocusReason);

  QTest::keyClick(form->WordListBox, static_cast<Qt::Key>(key), Qt::AltModifier);
  QCOMPARE(form->Memo1->LineCount(), stepsBefore + 1);  // at once, not after a delay
  QVERIFY(QString::fromStdString(form->Memo1->Line(stepsBefore)).startsWith(timingLine + "  "));
  QVERIFY(pushButton->hasFocus());
  QCOMPARE(form->WordListBox->ItemIndex(), -1);  // the key typed nothing into the list

  QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(pushButton);
  QCOMPARE(heard->role(), QAccessible::Button);
  QCOMPARE(heard->text(QAccessible::Name), name);
  QAccessibleActionInterface* actions = heard->actionInterface();
  QVERIFY(actions != nullptr);
  const QStringList bindings =
      actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(bindings, QStringList(QKeySequence(Qt::AltModifier | key).toString()));
}

// Every button of both pages: its caption with its shortcut letter marked, the plain name a
// screen reader reads, and the key binding it hears.
void TestAccessibility::everyButtonHasItsOwnShortcutLetter_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("binding");
  QTest::addRow("Combinations") << "ComboBtn"
                                << "&Combinations"
                                << "Combinations"
                                << "Alt+C";
  QTest::addRow("Clean") << "PruneBtn"
                         << "C&lean"
                         << "Clean"
                         << "Alt+L";
  QTest::addRow("Find Solution") << "FindDiceBtn"
                                 << "&Find Solution"
                                 << "Find Solution"
                                 << "Alt+F";
  QTest::addRow("Use These Words") << "UsePuzzleBtn"
                                   << "&Use These Words"
                                   << "Use These Words"
                                   << "Alt+U";
  QTest::addRow("Built-in Words") << "BuiltInBtn"
                                  << "&Built-in Words"
                                  << "Built-in Words"
                                  << "Alt+B";
  QTest::addRow("Open...") << "OpenPuzzleBtn"
                           << "&Open..."
                           << "Open..."
                           << "Alt+O";
  QTest::addRow("Save...") << "SavePuzzleBtn"
                           << "&Save..."
                           << "Save..."
                           << "Alt+S";
  QTest::addRow("Count Solutions") << "CountBtn"
                                   << "Cou&nt Solutions"
                                   << "Count Solutions"
                                   << "Alt+N";
  QTest::addRow("Next Hint") << "NextHintBtn"
                             << "Ne&xt Hint"
                             << "Next Hint"
                             << "Alt+X";
  QTest::addRow("Show All") << "ShowAllBtn"
                            << "Show &All"
                            << "Show All"
                            << "Alt+A";
  QTest::addRow("Start Over") << "StartOverBtn"
                              << "S&tart Over"
                              << "Start Over"
                              << "Alt+T";
}
void TestAccessibility::everyButtonHasItsOwnShortcutLetter() {
  QFETCH(QString, button);
  QFETCH(QString, caption);
  QFETCH(QString, name);
  QFETCH(QString, binding);
  const auto form = ShownForm();
  auto* pushButton = form->findChild<QPushButton*>(button);
  QVERIFY(pushButton != nullptr);
  QCOMPARE(pushButton->text(), caption);
  QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(pushButton);
  QCOMPARE(heard->text(QAccessible::Name), name);
  QCOMPARE(
      heard->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
      QStringList(binding));
}

// In English and in German: every button has a shortcut letter, and no two of the window's
// letters, the puzzle words' heading's among them, are the same.
void TestAccessibility::shortcutLettersDifferInEveryLanguage_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addRow("English") << QLocale::c();
  QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany);
}
void TestAccessibility::shortcutLettersDifferInEveryLanguage() {
  QFETCH(QLocale, locale);
  widgets::InstallTranslations(locale);
  const auto restore = qScopeGuard([] { widgets::InstallTranslations(QLocale::c()); });
  const auto form = ShownForm();
  QStringList letters;
  for (const QAbstractButton* button : form->findChildren<QPushButton*>()) {
    QVERIFY2(!button->shortcut().isEmpty(), qPrintable(button->text()));
    letters << button->shortcut().toString();
  }
  QCOMPARE(letters.size(), 16);
  for (const char* label : {"PuzzleWordsLabel", "LevelLabel", "WordSourceLabel", "SeedLabel"})
    letters << QKeySequence::mnemonic(form->findChild<QLabel*>(label)->text()).toString();
  QCOMPARE(letters.removeDuplicates(), 0);
}

// The memo of the puzzle words: its name, the rules shown above it as its description, and among
// its labels the heading, the check below it and the count of its solutions. Return presses a
// focused button of the page as Space does.
void TestAccessibility::thePuzzleWordsAreDescribedAndLabelled() {
  const auto form = ShownForm();
  window::TPuzzlePage& page = *form->TabSheet3;
  form->PageControl1->SetCurrentPage(&page);
  QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(page.PuzzleMemo);
  QCOMPARE(memo->text(QAccessible::Name), QString("Puzzle words"));
  QCOMPARE(memo->text(QAccessible::Description),
           page.findChild<QLabel*>("PuzzleFormatLabel")->text());
  QVERIFY(memo->text(QAccessible::Description).startsWith("Words of up to four different letters"));
  QList<QObject*> labels;
  for (const auto& [label, relation] : memo->relations(QAccessible::Label))
    labels << label->object();
  QCOMPARE(labels.size(), 3);
  for (QObject* label :
       {static_cast<QObject*>(page.findChild<QLabel*>("PuzzleWordsLabel")),
        static_cast<QObject*>(page.PuzzleCheckLabel), static_cast<QObject*>(page.CountLabel)})
    QVERIFY2(labels.contains(label), qPrintable(label->objectName()));
  const auto labelled = QAccessible::queryAccessibleInterface(page.PuzzleCheckLabel)
                            ->relations(QAccessible::Labelled);
  QCOMPARE(labelled.size(), 1);
  QCOMPARE(labelled.first().first->object(), page.PuzzleMemo);

  // The check reads "16 words, 24 letters"; after Return on "Count Solutions", the count.
  QCOMPARE(QAccessible::queryAccessibleInterface(page.PuzzleCheckLabel)->text(QAccessible::Name),
           QString("16 words, 24 letters"));
  page.CountBtn->setFocus(Qt::TabFocusReason);
  QTest::keyClick(page.CountBtn, Qt::Key_Return);
  QCOMPARE(page.CountLabel->text(), QString("Exactly one solution"));

  // An `&` of the words is shown and read as written, and takes no shortcut letter from a
  // button: Alt+B still brings the built-in words back.
  page.PuzzleMemo->setPlainText("A&BC");
  QApplication::processEvents();
  QCOMPARE(QAccessible::queryAccessibleInterface(page.PuzzleCheckLabel)->text(QAccessible::Name),
           QString("A&BC: only the letters A to Z"));
  QLabel asWritten(&page);  // the same text in a label that labels nothing
  asWritten.setTextFormat(Qt::PlainText);
  asWritten.setWordWrap(true);
  asWritten.setAlignment(page.PuzzleCheckLabel->alignment());
  asWritten.setFont(page.PuzzleCheckLabel->font());
  asWritten.setText("A&BC: only the letters A to Z");
  // The label's size once the page's layout has settled, as grab() settles it.
  page.layout()->activate();
  asWritten.resize(page.PuzzleCheckLabel->size());
  QCOMPARE(page.PuzzleCheckLabel->grab().toImage(), asWritten.grab().toImage());
  QTest::keyClick(form->windowHandle(), Qt::Key_B, Qt::AltModifier);
  QCOMPARE(page.PuzzleMemo->toPlainText().startsWith("A&BC"), false);
}

// A disabled button's shortcut does nothing; neither does one whose page is not in front.
void TestAccessibility::shortcutsOfUnavailableStepsDoNothing() {
  const auto form = ShownForm(&TForm1::TabSheet2);
  RunSteps(*form, "TILE", 0);
  QTest::keyClick(form.get(), Qt::Key_L, Qt::AltModifier);  // Clean is still disabled
  QTest::qWait(200);
  QCOMPARE(form->Memo1->LineCount(), 0);
  form->PageControl1->SetCurrentPage(form->TabSheet1);
  QTest::keyClick(form.get(), Qt::Key_C, Qt::AltModifier);
  QTest::qWait(200);
  QCOMPARE(form->Memo1->LineCount(), 0);
}

// A screen reader's press clicks a button only after a moment (Qt's animateClick); a new word
// that disables Clean meanwhile leaves the press with nothing to do.
void TestAccessibility::aPressOfAButtonDisabledMeanwhileDoesNothing() {
  const auto form = ShownForm();
  RunSteps(*form, "TILE", 1);
  QAccessibleInterface* clean = QAccessible::queryAccessibleInterface(form->PruneBtn);
  clean->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  RunSteps(*form, "MUTE", 0);
  QVERIFY(!form->PruneBtn->isEnabled());
  QTest::qWait(250);
  QCOMPARE(form->Memo1->LineCount(), 0);
  QCOMPARE(form->ListBox4->Items().Count(), 0);
  QVERIFY(!form->PruneBtn->isDown());
}

// Return and Enter press a focused step button as Space does.
void TestAccessibility::returnPressesAFocusedButton_data() {
  QTest::addColumn<int>("key");
  QTest::addRow("Space") << int(Qt::Key_Space);
  QTest::addRow("Return") << int(Qt::Key_Return);
  QTest::addRow("Enter on the keypad") << int(Qt::Key_Enter);
}
void TestAccessibility::returnPressesAFocusedButton() {
  QFETCH(int, key);
  const auto form = ShownForm(&TForm1::TabSheet2);
  RunSteps(*form, "TILE", 0);
  form->ComboBtn->setFocus(Qt::TabFocusReason);
  QTest::keyPress(form->ComboBtn, static_cast<Qt::Key>(key));
  QVERIFY(form->ComboBtn->isDown());
  QCOMPARE(form->Memo1->LineCount(), 0);  // pressed, not yet let go
  QTest::keyRelease(form->ComboBtn, static_cast<Qt::Key>(key));
  QCOMPARE(form->Memo1->LineCount(), 1);
  QCOMPARE(form->ListBox4->Items().Count(), 462);
}

// Each step ends by telling its outcome: a description change of its button, with the counts
// of the dice or the sorted listing; a repeated step tells it again.
void TestAccessibility::eachStepTellsItsOutcome_data() {
  QTest::addColumn<int>("steps");
  QTest::addColumn<QStringList>("told");
  const QString combinations = "Candidate sets for dice 1 to 4: 462, 1287, 1287 and 56";
  const QString cleaned = "Sets left after cleaning for dice 1 to 4: 20, 62, 97 and 9";
  const QString solution =
      "Solution for dice 1 to 4: AHJTWZ (Combo #6), CFIMRS (Combo #41), BGKLOU (Combo #47), "
      "DENPQY (Combo #8)";
  QTest::addRow("Combinations") << 1 << QStringList{"ComboBtn", combinations};
  QTest::addRow("Clean") << 2 << QStringList{"ComboBtn", combinations, "PruneBtn", cleaned};
  QTest::addRow("Find Solution") << 3 << QStringList{"ComboBtn", combinations,  "PruneBtn",
                                                     cleaned,    "FindDiceBtn", solution};
  QTest::addRow("Clean again tells again")
      << 4 << QStringList{"ComboBtn",    combinations, "PruneBtn", cleaned,
                          "FindDiceBtn", solution,     "PruneBtn", cleaned};
}
void TestAccessibility::eachStepTellsItsOutcome() {
  QFETCH(int, steps);
  QFETCH(QStringList, told);
  const auto form = ShownForm(&TForm1::TabSheet2);
  EventRecorder events;
  QVERIFY(events.active());
  RunSteps(*form, "TILE", std::min(steps, 3));
  if (steps > 3) QTest::mouseClick(form->PruneBtn, Qt::LeftButton);  // after the search
  QStringList heard;
  for (const auto& [control, description] : events.descriptions) {
    if (!description.isEmpty()) heard << control << description;  // a new word clears them
  }
  QCOMPARE(heard, told);
  auto* last = form->TabSheet2->findChild<QWidget*>(told.at(told.size() - 2));
  QCOMPARE(QAccessible::queryAccessibleInterface(last)->text(QAccessible::Description),
           told.last());

  // A new word takes the outcomes of the last run away.
  RunSteps(*form, "MUTE", 0);
  for (QWidget* button : {form->ComboBtn, form->PruneBtn, form->FindDiceBtn}) {
    QCOMPARE(button->accessibleDescription(), QString());
  }
}

namespace {

// The warnings Qt gives when a screen reader asks for an accessible it cannot make, such as a
// table cell past the table's end; collected while the scope lives.
struct AccessibleWarnings {
  AccessibleWarnings() {
    Current() = this;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                         const QString& message) {
      if (message.contains("QAccessibleTable") || message.contains("Cannot create accessible")) {
        Current()->warnings << message;
      }
      Current()->previous(type, context, message);
    });
  }
  ~AccessibleWarnings() {
    qInstallMessageHandler(previous);
    Current() = nullptr;
  }
  static AccessibleWarnings*& Current() {
    static AccessibleWarnings* current = nullptr;
    return current;
  }
  QtMessageHandler previous = nullptr;
  QStringList warnings;
};

// Every accessible below `node` asked for its name, as a screen reader walks a window; for a
// table also each cell by row and column. Returns the names in order.
QStringList WalkAll(QAccessibleInterface* node) {
  QStringList names;
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (child == nullptr) {
      names << QStringLiteral("<missing child %1>").arg(i);
      continue;
    }
    names << child->text(QAccessible::Name);
    names << WalkAll(child);
  }
  if (QAccessibleTableInterface* table = node->tableInterface()) {
    for (int row = 0; row < table->rowCount(); ++row) {
      for (int column = 0; column < table->columnCount(); ++column) {
        QAccessibleInterface* cell = table->cellAt(row, column);
        names << (cell != nullptr ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>"));
      }
    }
  }
  return names;
}

}  // namespace

// The page Step by Step read whole by a screen reader after each thing a user does, without a
// cell Qt cannot make; after each step the table tells what that step changed, and a new puzzle
// in use (with letters in no word) keeps the table whole.
void TestAccessibility::theStepByStepPageReadsWholeAndTellsEachChange() {
  const auto form = ShownForm(&TForm1::TabSheet4);
  window::TStepByStepPage& page = *form->TabSheet4;
  EventRecorder events;
  QVERIFY(events.active());
  AccessibleWarnings warnings;
  const auto toldByTable = [&events] {
    QString told;
    for (const auto& [control, description] : events.descriptions) {
      if (control == "OpenDiceTable") told = description;
    }
    return told;
  };
  QAccessibleInterface* pageNode = QAccessible::queryAccessibleInterface(&page);
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(page.OpenDiceTable);
  QCOMPARE(table->role(), QAccessible::Table);
  QCOMPARE(table->childCount(), (solver::DieCount + 1) * (solver::DieLetterCount + 1));
  QVERIFY(WalkAll(pageNode).contains("Dice open to each letter"));

  page.NextHintBtn->click();
  QVERIFY(WalkAll(pageNode).contains("on this die, just now"));
  QCOMPARE(toldByTable(), "Changed by the last step, " + page.ExplanationList->item(0)->text());
  const QStringList words = WalkAll(QAccessible::queryAccessibleInterface(page.WordList));
  QVERIFY(
      words.contains("BITE: B not placed yet, I on die 2, T on die 1, E on die 4; just "
                     "placed: ITE"));
  page.ShowAllBtn->click();
  WalkAll(pageNode);
  form->UsePuzzle(solver::CheckPuzzle("without: Q X\nTILE BREW CLAY JUMP NIGH").Puzzle);
  WalkAll(pageNode);
  page.ShowAllBtn->click();
  WalkAll(pageNode);
  page.StartOverBtn->click();
  QCOMPARE(WalkAll(table).size(), (solver::DieCount + 1) * (solver::DieLetterCount + 1) +
                                      solver::DieCount * solver::DieLetterCount);
  QCOMPARE(toldByTable(), QString("No step shown: every die is open to every letter"));
  QCOMPARE(warnings.warnings, QStringList());
}

int main(int argc, char** argv) {
  widgets::TApplication application(argc, argv);
  widgets::InstallFontFallbacks();
  UcomboV2::Initialization();
  TestAccessibility test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_Accessibility.moc"
