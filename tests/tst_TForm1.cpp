// The main window on the offscreen platform: its control tree, tab order, the page flow and the
// button state table, the steps through real clicks, and what a person can do to it.

#include <QAbstractButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>

#include "combo/UcomboV2.h"
#include "lib/TovanUtils.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "tests/BoxRecorder.h"
#include "tests/OffscreenScreen.h"
#include "tests/TestHelpers.h"
#include "tests/WindowTestMain.h"
#include "widgets/Application.h"
#include "widgets/Fonts.h"
#include "window/IntroductionText.h"
#include "window/PuzzlePage.h"
#include "window/StepByStepPage.h"
#include "window/U_Quillor2.h"

using U_Quillor2::TForm1;

namespace {

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// A clock for the timing figures: a fixed wall-clock time, and a steady clock that moves on by
// StepLength at every reading. A step reads the clock at its start and at its end, so each
// step takes StepLength on it.
constexpr std::chrono::milliseconds StepLength{2300};
std::chrono::steady_clock::time_point SteadyNow;
std::chrono::system_clock::time_point FixedWallClock() {
  return std::chrono::system_clock::time_point(std::chrono::hours(490000));
}
std::chrono::steady_clock::time_point SteppingSteadyClock() { return SteadyNow += StepLength; }

struct Buttons {
  bool combo, prune, find;
  bool operator==(const Buttons&) const = default;
};
Buttons StateOf(const TForm1& form) {
  return {form.ComboBtn->isEnabled(), form.PruneBtn->isEnabled(), form.FindDiceBtn->isEnabled()};
}

}  // namespace

namespace QTest {
template <>
char* toString(const Buttons& b) {
  return qstrdup(QByteArray("{") + (b.combo ? "on" : "off") + ", " + (b.prune ? "on" : "off") +
                 ", " + (b.find ? "on" : "off") + "}");
}
}  // namespace QTest

class TestTForm1 : public QObject {
  Q_OBJECT

 private slots:
  void controlTree_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("sizeFixed");  // auto-sized labels fit their caption instead
    QTest::addColumn<QString>("caption");
    struct Row {
      const char* name;
      const char* kind;
      QRect geometry;
      bool fixed;
      const char* caption;
    };
    const Row rows[] = {
        {"Label1", "QLabel", {619, 326, 44, 17}, true, "Original"},
        {"Label2", "QLabel", {755, 323, 44, 17}, true, "Original"},
        {"Label3", "QLabel", {619, 504, 44, 17}, true, "Original"},
        {"Label4", "QLabel", {755, 504, 44, 17}, true, "Original"},
        {"Label5", "QLabel", {683, 326, 48, 17}, true, "Cleaned"},
        {"Label6", "QLabel", {819, 323, 48, 17}, true, "Cleaned"},
        {"Label7", "QLabel", {683, 504, 48, 17}, true, "Cleaned"},
        {"Label8", "QLabel", {817, 504, 48, 17}, true, "Cleaned"},
        {"Label12",
         "QLabel",
         {608, 58, 463, 17},
         false,
         "2. Make combinations of possible letters per die using ALLOWED list"},
        {"Label13",
         "QLabel",
         {608, 101, 406, 17},
         false,
         "3. Delete not allowed combinations with NOT ALLOWED list"},
        {"Label14", "QLabel", {157, 15, 153, 34}, false, "NOT Allowed on same die as index letter"},
        {"Label15", "QLabel", {361, 15, 141, 34}, false, "ALLOWED on same die as index ketter"},
        {"Label16",
         "QLabel",
         {608, 21, 431, 17},
         false,
         "1. Select a word for initial dice assignment (quickest listed first)"},
        {"Label17",
         "QLabel",
         {120, 520, 217, 33},
         false,
         "First letter= index, Following letters are NOT allowed on the same die"},
        {"Label10",
         "QLabel",
         {360, 520, 217, 33},
         false,
         "First letter= index, Following letters are allowed on the same die"},
        {"Label11", "QLabel", {638, 182, 66, 17}, false, "Die 1 faces"},
        {"Label19", "QLabel", {640, 360, 66, 17}, false, "Die 3 faces"},
        {"Label20", "QLabel", {776, 360, 66, 17}, false, "Die 4 faces"},
        {"Label9", "QLabel", {776, 182, 66, 17}, false, "Die 2 faces"},
        {"Label21",
         "QLabel",
         {608, 149, 476, 17},
         false,
         "4. Find the set of four die face letters covering all letters in the words "},
        {"Label22", "QLabel", {21, 18, 81, 34}, false, "Words to be cast"},
        {"Label23", "QLabel", {1040, 438, 40, 17}, false, "Timing"},
        {"Label24", "QLabel", {1024, 182, 53, 17}, false, "Solution "},
        {"WordListBox", "QAbstractScrollArea", {21, 55, 106, 295}, true, ""},
        {"UnSharedListBox", "QAbstractScrollArea", {146, 56, 180, 457}, true, ""},
        {"SharedListBox", "QAbstractScrollArea", {353, 56, 232, 457}, true, ""},
        {"ListBox4", "QAbstractScrollArea", {619, 199, 104, 127}, true, ""},
        {"ListBox5", "QAbstractScrollArea", {755, 199, 104, 127}, true, ""},
        {"ListBox6", "QAbstractScrollArea", {621, 377, 104, 127}, true, ""},
        {"ListBox7", "QAbstractScrollArea", {757, 377, 104, 127}, true, ""},
        {"FindDiceBtn", "QPushButton", {1087, 137, 114, 33}, true, "&Find Solution"},
        {"ListBox8", "QAbstractScrollArea", {944, 199, 257, 226}, true, ""},
        {"ComboBtn", "QPushButton", {1087, 50, 114, 33}, true, "&Combinations"},
        {"PruneBtn", "QPushButton", {1087, 93, 114, 32}, true, "C&lean"},
        {"ComboBox1", "QComboBox", {1087, 17, 116, 25}, true, ""},
        {"Memo1", "QPlainTextEdit", {952, 463, 249, 161}, true, ""},
    };
    for (const Row& r : rows) {
      QTest::addRow("%s", r.name) << r.name << r.kind << r.geometry << r.fixed << r.caption;
    }
  }
  // Every control of the solver page: its name, kind, place, size and caption.
  void controlTree() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(bool, sizeFixed);
    QFETCH(QString, caption);
    TForm1 form;
    auto* control = form.TabSheet2->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control != nullptr);
    // The control is of its kind: a label, a list, a button, a drop-down or a memo.
    QVERIFY(control->inherits(qPrintable(kind)));
    QVERIFY(kind != "QLabel" || dynamic_cast<widgets::TLabel*>(control));
    QVERIFY(kind != "QAbstractScrollArea" || dynamic_cast<widgets::TListBox*>(control));
    QVERIFY(kind != "QComboBox" || dynamic_cast<widgets::TComboBox*>(control));
    QVERIFY(kind != "QPlainTextEdit" || dynamic_cast<widgets::TMemo*>(control));
    QCOMPARE(control->pos(), geometry.topLeft());
    if (sizeFixed && !qobject_cast<QLabel*>(control)) QCOMPARE(control->size(), geometry.size());
    // Labels are never narrower than designed, so their words fit whatever the font.
    if (auto* label = qobject_cast<QLabel*>(control)) {
      if (sizeFixed) QCOMPARE(label->height(), geometry.height());
      QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()) ||
              label->wordWrap());
    }
    if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), caption);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) QCOMPARE(button->text(), caption);
    // Controls a person reads have names that a screen reader can say.
    if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control)) {
      QVERIFY(!control->accessibleName().isEmpty());
    }
  }

  void windowPagesAndFooter() {
    TForm1 form;
    QCOMPARE(form.windowTitle(), QString("Quillor Version 2.0"));
    QCOMPARE(form.size(), QSize(1234, 691));
    QCOMPARE(form.PageControl1->count(), 5);
    QCOMPARE(form.PageControl1->tabText(0), QString("  Introduction  "));
    QCOMPARE(form.PageControl1->tabText(1), QString("  The Solver"));
    QCOMPARE(form.PageControl1->tabText(2), QString("  Your Puzzle"));
    QCOMPARE(form.PageControl1->tabText(3), QString("  Step by Step"));
    QCOMPARE(form.PageControl1->tabText(4), QString("  Play"));
    QCOMPARE(form.PageControl1->Page(2), form.TabSheet3);
    QCOMPARE(form.PageControl1->Page(3), form.TabSheet4);
    QCOMPARE(form.PageControl1->Page(0), form.TabSheet1);
    QCOMPARE(form.PageControl1->CurrentPage(), form.TabSheet1);
    form.show();
    QCOMPARE(form.StaticText1->geometry(), QRect(0, 668, 1234, 23));
    QCOMPARE(form.PageControl1->geometry(), QRect(0, 0, 1234, 668));
    QCOMPARE(form.StaticText1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form.StaticText1->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(form.StaticText1->font().underline());
    QCOMPARE(form.Memo2->parentWidget(), form.TabSheet1);
    QCOMPARE(form.Memo2->geometry(), form.TabSheet1->rect());
  }

  // After start: words and letter lists filled, starting words in order, no word, steps off,
  // the introduction reflowed into five paragraphs.
  void afterStart() {
    const auto form = ShownForm();
    QCOMPARE(form->WordListBox->Items().Count(), 16);
    QCOMPARE(form->UnSharedListBox->Items().Strings(4), std::string("E:BITRWFLHMUAGKZO"));
    QCOMPARE(form->SharedListBox->Items().Strings(4), std::string("E:CDJNPQSY"));
    QCOMPARE(form->ComboBox1->count(), 16);
    QCOMPARE(form->ComboBox1->itemText(0), QString("TILE"));
    QCOMPARE(form->ComboBox1->itemText(15), QString("NIGH"));
    QCOMPARE(form->ComboBox1->currentIndex(), -1);
    QCOMPARE(form->ComboBox1->Text(), std::string());
    QVERIFY(!form->ComboBox1->isEditable());
    QCOMPARE(StateOf(*form), (Buttons{false, false, false}));
    QCOMPARE(form->PageControl1->CurrentPage(), form->TabSheet1);

    const std::string intro = form->Memo2->GetText();
    QCOMPARE(intro, TovanUtils::ReflowText(window::IntroductionText()));
    QVERIFY(intro.ends_with("\r\n\r\n "));
    int paragraphs = 0;
    for (std::size_t at = 0; (at = intro.find("\r\n\r\n", at)) != std::string::npos; at += 4)
      ++paragraphs;
    QCOMPARE(paragraphs, 5);  // four between the five paragraphs, one after the last
    QVERIFY(form->Memo2->WordWrap());
  }

  // The copyright line stands whole at the window's default size, descenders included: inside
  // the window and inside its label.
  void copyrightLineIsWhole() {
    const auto form = ShownForm();
    const QLabel& line = *form->StaticText1;
    const QRect inWindow(line.mapTo(form.get(), QPoint(0, 0)), line.size());
    QVERIFY(form->rect().contains(inWindow));
    const QRect text = line.fontMetrics().boundingRect(line.rect(), Qt::AlignCenter, line.text());
    QVERIFY2(line.rect().contains(text),
             qPrintable(QString("%1 %2").arg(text.bottom()).arg(line.height())));
  }

  void tabOrder() {
    const auto form = ShownForm();
    form->PageControl1->SetCurrentPage(form->TabSheet2);
    form->PageControl1->tabBar()->setFocus();
    QStringList visited;
    for (int i = 0; i < 11; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      visited << (focus == form->PageControl1->tabBar() ? QString("selector")
                                                        : focus->objectName());
    }
    QCOMPARE(visited,
             (QStringList{"WordListBox", "UnSharedListBox", "SharedListBox", "ListBox4", "ListBox5",
                          "ListBox6", "ListBox7", "ListBox8", "ComboBox1", "Memo1", "selector"}));
  }

  // The whole run for TILE through clicks, with the button state table along the way.
  void solvingRunAndButtonStates() {
    const auto form = ShownForm();
    Click(form->ComboBtn);  // disabled: nothing happens
    Click(form->FindDiceBtn);
    QCOMPARE(form->Memo1->LineCount(), 0);
    QCOMPARE(form->ListBox4->Items().Count(), 0);

    Pick(*form, "TILE");
    QCOMPARE(StateOf(*form), (Buttons{true, false, false}));
    QCOMPARE(Captions({form->Label1, form->Label5}),
             (std::vector<std::string>{"Original", "Pruned"}));

    Click(form->ComboBtn);
    QCOMPARE(StateOf(*form), (Buttons{true, true, false}));
    QCOMPARE(Captions({form->Label1, form->Label2, form->Label3, form->Label4}),
             (std::vector<std::string>{"462", "1287", "1287", "56"}));
    QCOMPARE(form->ListBox4->Items().Strings(0), std::string("TACFGH"));
    QCOMPARE(form->ListBox4->Items().rowCount(), 462);

    Click(form->PruneBtn);
    QCOMPARE(StateOf(*form), (Buttons{true, true, true}));
    QCOMPARE(Captions({form->Label5, form->Label6, form->Label7, form->Label8}),
             (std::vector<std::string>{"20", "62", "97", "9"}));
    QCOMPARE(form->ListBox6->Items().rowCount(), 97);

    Click(form->FindDiceBtn);
    QCOMPARE(StateOf(*form), (Buttons{true, true, true}));
    QCOMPARE(Lines(form->ListBox8).at(0), std::string("TAHJWZ (Combo #6)"));
    QCOMPARE(Lines(form->ListBox8).at(9), std::string("DENPQY (Combo #8)"));
    QCOMPARE(form->Memo1->LineCount(), 3);
    const char* messages[] = {"Generate combinations", "Purge invalid combos",
                              "Time to find solution"};
    for (int i = 0; i < 3; ++i) {
      const QString line = QString::fromStdString(form->Memo1->Line(i));
      QVERIFY2(QRegularExpression(QString("^%1  \\d+\\.\\d seconds$").arg(messages[i]))
                   .match(line)
                   .hasMatch(),
               qPrintable(line));
    }
    QCOMPARE(widgets::ScreenCursor(), widgets::TCursor::Default);

    // A new word throws the run away.
    Pick(*form, "NIGH");
    QCOMPARE(StateOf(*form), (Buttons{true, false, false}));
    for (auto* list :
         {form->ListBox4, form->ListBox5, form->ListBox6, form->ListBox7, form->ListBox8}) {
      QCOMPARE(list->Items().Count(), 0);
    }
    QCOMPARE(form->Memo1->LineCount(), 0);
    QCOMPARE(Captions({form->Label1, form->Label4, form->Label5, form->Label8}),
             (std::vector<std::string>{"Original", "Original", "Pruned", "Pruned"}));
  }

  // Each step reports its own length: the difference of two date-times in days, turned into
  // seconds, from a start time that the step itself sets.
  void eachStepReportsItsOwnLength() {
    const auto form = ShownForm();
    Pick(*form, "TILE");
    platform::SetClockSources(&FixedWallClock, &SteppingSteadyClock);
    const auto restore = qScopeGuard([] { platform::SetClockSources(nullptr, nullptr); });
    Click(form->ComboBtn);
    Click(form->PruneBtn);
    Click(form->FindDiceBtn);
    QStringList lines;
    for (int i = 0; i < form->Memo1->LineCount(); ++i) {
      lines << QString::fromStdString(form->Memo1->Line(i));
    }
    QCOMPARE(lines,
             (QStringList{"Generate combinations  2.3 seconds", "Purge invalid combos  2.3 seconds",
                          "Time to find solution  2.3 seconds"}));
  }

  void repeatedClicks() {
    const auto form = ShownForm();
    Pick(*form, "CLAY");
    Click(form->ComboBtn);
    Click(form->ComboBtn);  // starts over, not doubled
    QCOMPARE(Captions({form->Label1, form->Label2, form->Label3, form->Label4}),
             (std::vector<std::string>{"15504", "1287", "6188", "6188"}));
    QCOMPARE(form->ListBox4->Items().Count(), 15504);
    QCOMPARE(form->Memo1->LineCount(), 1);
    Click(form->PruneBtn);
    const auto cleaned = Captions({form->Label5, form->Label6, form->Label7, form->Label8});
    Click(form->PruneBtn);  // deletes nothing more
    QCOMPARE(Captions({form->Label5, form->Label6, form->Label7, form->Label8}), cleaned);
    QCOMPARE(form->Memo1->LineCount(), 3);
    Click(form->FindDiceBtn);
    const auto listing = Lines(form->ListBox8);
    QCOMPARE(listing.at(0), std::string("CFIMRS (Combo #493)"));
    Click(form->FindDiceBtn);  // rebuilds the same listing
    QCOMPARE(Lines(form->ListBox8), listing);
    QCOMPARE(form->Memo1->LineCount(), 5);
  }

  // Clicks and a word change that arrive while step 2 lets events run are held back, and so is
  // a click that would put another puzzle in use.
  void inputDuringCombinationsIsHeldBack() {
    const auto form = ShownForm();
    form->TabSheet3->PuzzleMemo->setPlainText("ABCD EFGH IJKL MNOP QRST UVWX");
    QVERIFY(form->TabSheet3->UsePuzzleBtn->isEnabled());
    form->PageControl1->SetCurrentPage(form->TabSheet2);
    Pick(*form, "TILE");
    int deliveries = 0;
    bool lockedMeanwhile = true;
    std::function<void()> meddle = [&] {
      if (form->ListBox7->Items().Count() > 0) return;  // step 2 is over
      ++deliveries;
      lockedMeanwhile = lockedMeanwhile && !form->ComboBtn->isEnabled() &&
                        !form->ComboBox1->isEnabled() && !form->PruneBtn->isEnabled() &&
                        !form->TabSheet3->UsePuzzleBtn->isEnabled();
      Click(form->TabSheet3->UsePuzzleBtn);
      Click(form->TabSheet3->BuiltInBtn);
      Click(form->ComboBtn);
      form->ComboBox1->setFocus();
      QTest::keyClick(form->ComboBox1, Qt::Key_Down);
      QTimer::singleShot(0, meddle);
    };
    QTimer::singleShot(0, meddle);
    Click(form->ComboBtn);
    QVERIFY(deliveries >= 1);
    QVERIFY(lockedMeanwhile);
    QCOMPARE(form->ComboBox1->Text(), std::string("TILE"));
    QCOMPARE(Captions({form->Label1, form->Label2, form->Label3, form->Label4}),
             (std::vector<std::string>{"462", "1287", "1287", "56"}));
    QCOMPARE(form->ListBox4->Items().Count(), 462);
    QCOMPARE(form->Memo1->LineCount(), 1);
    QCOMPARE(StateOf(*form), (Buttons{true, true, false}));
    QVERIFY(form->ComboBox1->isEnabled());
    QVERIFY(form->TabSheet3->UsePuzzleBtn->isEnabled());
    QCOMPARE(form->PuzzleInUse().Words, solver::BuiltInPuzzle().Words);
    QCOMPARE(form->TabSheet3->PuzzleMemo->toPlainText(), QString("ABCD EFGH IJKL MNOP QRST UVWX"));
  }

  // Closing the window while step 2 lets events run: the step still runs to its end.
  void closingDuringCombinationsLetsTheStepFinish() {
    const auto form = ShownForm();
    Pick(*form, "TILE");
    QApplication::setQuitOnLastWindowClosed(false);
    QTimer::singleShot(0, form.get(), [&] { form->close(); });
    Click(form->ComboBtn);
    QApplication::setQuitOnLastWindowClosed(true);
    QVERIFY(!form->isVisible());
    QCOMPARE(Captions({form->Label1, form->Label2, form->Label3, form->Label4}),
             (std::vector<std::string>{"462", "1287", "1287", "56"}));
    QCOMPARE(form->Memo1->LineCount(), 1);
  }

  // An error inside a step shows the error box; the cursor comes back and the window goes on.
  void anErrorInAStepShowsTheErrorBox() {
    const auto form = ShownForm();
    const BoxRecorder errors(platform::ScopedBoxHook::Box::Error);
    form->ComboBox1->AddItem("AB");  // a starting word of two letters leaves dice 3 and 4 none
    Pick(*form, "AB");
    Click(form->ComboBtn);
    QCOMPARE(errors.texts.size(), std::size_t{1});
    QVERIFY2(QString::fromStdString(errors.texts[0]).contains("basic_string::at"),
             errors.texts[0].c_str());
    QCOMPARE(widgets::ScreenCursor(), widgets::TCursor::Default);
    QCOMPARE(StateOf(*form), (Buttons{true, false, false}));
    QVERIFY(form->ComboBox1->isEnabled());

    Pick(*form, "TILE");
    Click(form->ComboBtn);
    QCOMPARE(form->ListBox4->Items().Count(), 462);
    QCOMPARE(errors.texts.size(), std::size_t{1});
  }

  // The introduction is reflowed once; what a person types stays as typed.
  // A compositor that never activates the window: the introduction reads as paragraphs once the
  // window is on the screen; when activation comes after all, it changes nothing. Runs on an X
  // server without a window manager, where nothing activates a window that does not ask; the
  // offscreen platform activates every window it shows.
  void introductionIsReflowedWithoutActivation() {
    if (QGuiApplication::platformName() == "offscreen") QSKIP("every window is activated here");
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    QVERIFY(!form.isActiveWindow());
    const std::string reflowed = TovanUtils::ReflowText(window::IntroductionText());
    QCOMPARE(form.Memo2->GetText(), reflowed);
    form.Memo2->moveCursor(QTextCursor::End);
    const int caret = form.Memo2->textCursor().position();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.Memo2->GetText(), reflowed);
    QCOMPARE(form.Memo2->textCursor().position(), caret);  // not written again
  }

  void introductionIsReflowedOnlyOnce() {
    const auto form = ShownForm();
    form->Memo2->setFocus();
    form->Memo2->moveCursor(QTextCursor::Start);
    QTest::keyClicks(form->Memo2, "Hello");
    QTest::keyClick(form->Memo2, Qt::Key_Return);
    const std::string typed = form->Memo2->GetText();
    QVERIFY(typed.starts_with("Hello\r\n"));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(form->Memo2->GetText(), typed);
  }

  // Resizing to a sliver or to a large size keeps the footer at the bottom and the lists intact.
  void resizingNeverBreaksTheWindow() {
    const auto form = ShownForm();
    const auto unShared = Lines(form->UnSharedListBox);
    const auto shared = Lines(form->SharedListBox);
    for (const QSize size : {QSize(1, 1), QSize(3000, 2000), QSize(1234, 691)}) {
      form->resize(size);
      form->PageControl1->setCurrentIndex(1 - form->PageControl1->currentIndex());
      QApplication::processEvents();
      QCOMPARE(form->StaticText1->geometry().bottom(), form->height() - 1);
      QCOMPARE(form->StaticText1->width(), form->width());
      QCOMPARE(form->ListBox8->geometry(), QRect(944, 199, 257, 226));
    }
    QCOMPARE(Lines(form->UnSharedListBox), unShared);
    QCOMPARE(Lines(form->SharedListBox), shared);
  }

  // Keys typed while step 2 lets events run reach no control: the timing memo holds its one
  // line, the focus stays off the controls meanwhile and is back on the button afterwards.
  void keysDuringCombinationsGoNowhere() {
    const auto form = ShownForm();
    form->PageControl1->SetCurrentPage(form->TabSheet2);
    Pick(*form, "CLAY");
    form->ComboBtn->setFocus();
    QVERIFY(QApplication::focusWidget() == form->ComboBtn);
    int deliveries = 0;
    bool focusOnAControl = false;  // meanwhile
    std::function<void()> type = [&] {
      if (form->ListBox7->Items().Count() > 0) return;               // step 2 is over
      if (widgets::ScreenCursor() != widgets::TCursor::HourGlass) {  // not begun yet
        QTimer::singleShot(0, form.get(), type);
        return;
      }
      ++deliveries;
      const QWidget* focus = QApplication::focusWidget();
      focusOnAControl =
          focusOnAControl || (focus != nullptr && focus->focusPolicy() != Qt::NoFocus);
      // As the window system delivers keys: to the window, which hands them to its focus.
      for (const char key : {'x', 'y', 'z'}) QTest::keyClick(form->windowHandle(), key);
      QTest::keyClick(form->windowHandle(), Qt::Key_Return);
      QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
      QTimer::singleShot(0, form.get(), type);
    };
    QTimer::singleShot(0, form.get(), type);
    QTest::keyClick(form->windowHandle(), Qt::Key_Space);  // the button's own key starts step 2
    QVERIFY(deliveries >= 1);
    QVERIFY2(form->Memo1->Line(0).starts_with("Generate combinations  "),
             form->Memo1->GetText().c_str());
    QCOMPARE(form->Memo1->LineCount(), 1);
    QVERIFY(!focusOnAControl);
    QCOMPARE(form->ListBox4->Items().Count(), 15504);
    QVERIFY(QApplication::focusWidget() == form->ComboBtn);
    // Afterwards keys work as before: Tab moves on from the button.
    QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() == form->PruneBtn);
  }

  // A step button's shortcut followed by a click or another shortcut, at once, 99 ms later (Qt's
  // own shortcut click came after 100 ms, even on a button disabled by then) or while the first
  // step runs: each step runs once and in order, never inside another, and a disabled step
  // never. CLAY: the candidate sets of dice 1 to 4 are 15504, 1287, 6188 and 6188.
  void shortcutsAndClicksRunEachStepOnce_data() {
    QTest::addColumn<int>("stepsBefore");  // Combinations, then Clean, clicked beforehand
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("when");  // ms after the first has returned; -1: while its step runs
    QTest::addColumn<QList<int>>("lists");     // the die lists' lines
    QTest::addColumn<QStringList>("cleaned");  // the cleaned count labels
    QTest::addColumn<QStringList>("timing");   // the timing memo's lines, up to their seconds
    const QList<int> combined = {15504, 1287, 6188, 6188};
    const QList<int> cleaned = {615, 97, 427, 345};
    const QStringList notCleaned = {"Pruned", "Pruned", "Pruned", "Pruned"};
    QStringList cleanedCounts;
    for (const int count : cleaned) cleanedCounts << QString::number(count);
    const QString combinations = "Generate combinations";
    QTest::addRow("Alt+C, then a click on Combinations 99 ms later")
        << 0 << "Alt+C"
        << "Combinations" << 99 << combined << notCleaned << QStringList{combinations};
    QTest::addRow("Alt+C, then Alt+L at once") << 1 << "Alt+C"
                                               << "Alt+L" << 0 << cleaned << cleanedCounts
                                               << QStringList{combinations, "Purge invalid combos"};
    QTest::addRow("after a Clean, Alt+C, then Alt+F at once: Find Solution is off")
        << 2 << "Alt+C"
        << "Alt+F" << 0 << combined << notCleaned << QStringList{combinations};
    QTest::addRow("a click on Combinations, then Alt+L while it runs")
        << 1 << "Combinations"
        << "Alt+L" << -1 << combined << notCleaned << QStringList{combinations};
  }
  void shortcutsAndClicksRunEachStepOnce() {
    QFETCH(int, stepsBefore);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, when);
    QFETCH(QList<int>, lists);
    QFETCH(QStringList, cleaned);
    QFETCH(QStringList, timing);
    const auto form = ShownForm();
    form->PageControl1->SetCurrentPage(form->TabSheet2);
    Pick(*form, "CLAY");
    QAbstractButton* const buttons[] = {form->ComboBtn, form->PruneBtn};
    for (int s = 0; s < stepsBefore; ++s) Click(buttons[s]);
    // As a person gives them: a shortcut through the window, a click on the button.
    const auto give = [&form](const QString& input) {
      if (input == "Combinations") return Click(form->ComboBtn);
      const auto key = static_cast<Qt::Key>(QKeySequence(input)[0].key());
      QTest::keyClick(form->windowHandle(), key, Qt::AltModifier);
    };
    bool given = false;
    std::function<void()> duringStep = [&] {
      if (widgets::ScreenCursor() != widgets::TCursor::HourGlass) {
        QTimer::singleShot(0, form.get(), duringStep);
        return;
      }
      give(second);
      given = true;
    };
    if (when < 0) QTimer::singleShot(0, form.get(), duringStep);
    give(first);
    if (when >= 0) {
      QTest::qWait(when);
      give(second);
      given = true;
    }
    QTest::qWait(250);  // past any click that Qt would still deliver late
    QVERIFY(given);

    QList<int> lines;
    for (const auto* list : {form->ListBox4, form->ListBox5, form->ListBox6, form->ListBox7})
      lines << list->Items().Count();
    QCOMPARE(lines, lists);
    QStringList original, cleanedShown;
    for (const auto& caption : Captions({form->Label1, form->Label2, form->Label3, form->Label4}))
      original << QString::fromStdString(caption);
    for (const auto& caption : Captions({form->Label5, form->Label6, form->Label7, form->Label8}))
      cleanedShown << QString::fromStdString(caption);
    QCOMPARE(original, (QStringList{"15504", "1287", "6188", "6188"}));
    QCOMPARE(cleanedShown, cleaned);
    QStringList timed;
    for (int i = 0; i < form->Memo1->LineCount(); ++i)
      timed << QString::fromStdString(form->Memo1->Line(i)).section("  ", 0, 0);
    QCOMPARE(timed, timing);
    QCOMPARE(form->ListBox8->Items().Count(), 0);  // Find Solution never ran
    QCOMPARE(StateOf(*form), (Buttons{true, true, timing.last() == "Purge invalid combos"}));
  }

  // However large a size is asked for, by the program or by the window system, the window
  // stays within what the screens can show (and never below its design size).
  void aHugeResizeRequestIsBounded_data() {
    QTest::addColumn<bool>("byTheWindowSystem");
    QTest::addRow("the program resizes the window") << false;
    QTest::addRow("the window system resizes it") << true;
  }
  void aHugeResizeRequestIsBounded() {
    QFETCH(bool, byTheWindowSystem);
    const auto form = ShownForm();
    QRect screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens |= screen->geometry();
    const QSize bound = screens.size().expandedTo(QSize(1234, 691));
    QCOMPARE(form->maximumSize(), bound);
    if (byTheWindowSystem) {
      form->windowHandle()->resize(32767, 32767);
      QTRY_VERIFY(form->size() != QSize(1234, 691));
    } else {
      form->resize(32767, 32767);
    }
    QCOMPARE(form->size(), bound);
    QCOMPARE(form->windowHandle()->size(), bound);
    QApplication::processEvents();
    QCOMPARE(form->size(), bound);
    QCOMPARE(form->StaticText1->geometry().bottom(), bound.height() - 1);
  }

  // Below the page's design size the solver page scrolls, so every control can be reached; the
  // controls keep their parent, places and sizes.
  void solverPageScrollsBelowItsDesignSize() {
    const auto form = ShownForm();
    form->PageControl1->SetCurrentPage(form->TabSheet2);
    QCOMPARE(form->PageControl1->CurrentPage(), form->TabSheet2);
    QCOMPARE(form->PageControl1->Page(1), form->TabSheet2);
    form->resize(1000, 560);
    QApplication::processEvents();
    auto* area = qobject_cast<QScrollArea*>(form->TabSheet2->parentWidget()->parentWidget());
    QVERIFY(area != nullptr);
    // The page control's own names give the page; the inherited ones keep naming what the tab
    // widget holds, whatever the pointer's static type.
    QCOMPARE(form->PageControl1->IndexOfPage(form->TabSheet2), 1);
    QCOMPARE(form->PageControl1->currentWidget(), area);
    QCOMPARE(form->PageControl1->indexOf(area), 1);
    QVERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    QCOMPARE(form->TabSheet2->size(), QSize(1226, 633));
    QCOMPARE(form->ComboBtn->parentWidget(), form->TabSheet2);
    QCOMPARE(form->ComboBtn->geometry(), QRect(1087, 50, 114, 33));
    const auto inView = [&](QWidget* control) {
      const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
      return area->viewport()->rect().contains(shown);
    };
    QVERIFY(!inView(form->ComboBtn));
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    QVERIFY(inView(form->ComboBtn));
    // Tabbing to a control out of view scrolls it into view: a memo's caret, a button whole.
    area->horizontalScrollBar()->setValue(0);
    form->PageControl1->tabBar()->setFocus();
    for (int i = 0; i < 10; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Memo1);
    const QRect caret = form->Memo1->cursorRect();
    QVERIFY(area->viewport()->rect().contains(
        QRect(form->Memo1->viewport()->mapTo(area->viewport(), caret.topLeft()), caret.size())));
  }

  // On a screen narrower than the window, Shift+Tab from the page selector lands on the timing
  // memo at the far right, and the page scrolls to it.
  void focusFromTheSelectorScrollsThePage() {
    const auto form = ShownForm();
    form->PageControl1->SetCurrentPage(form->TabSheet2);
    form->resize(900, 500);
    QApplication::processEvents();
    auto* area = qobject_cast<QScrollArea*>(form->TabSheet2->parentWidget()->parentWidget());
    QVERIFY(area != nullptr);
    form->PageControl1->tabBar()->setFocus();
    QTest::keyClick(form->PageControl1->tabBar(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form->Memo1);
    // The memo's caret comes into view, as on Tab within the page.
    const QRect caret = form->Memo1->cursorRect();
    QVERIFY(area->viewport()->rect().contains(
        QRect(form->Memo1->viewport()->mapTo(area->viewport(), caret.topLeft()), caret.size())));
  }

  // At the design size or larger the page fills the page area without scroll bars.
  void solverPageDoesNotScrollAtDesignSize() {
    const auto form = ShownForm();
    form->PageControl1->SetCurrentPage(form->TabSheet2);
    auto* area = qobject_cast<QScrollArea*>(form->TabSheet2->parentWidget()->parentWidget());
    QVERIFY(area != nullptr);
    for (const QSize size : {QSize(1234, 691), QSize(1600, 900)}) {
      form->resize(size);
      QApplication::processEvents();
      QVERIFY(!area->horizontalScrollBar()->isVisible());
      QVERIFY(!area->verticalScrollBar()->isVisible());
      QCOMPARE(form->TabSheet2->size(), area->viewport()->size());
      QCOMPARE(form->TabSheet2->pos(), QPoint(0, 0));
    }
  }
};

int main(int argc, char** argv) { return RunWindowTest<TestTForm1>(argc, argv); }

#include "tst_TForm1.moc"
