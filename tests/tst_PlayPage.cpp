// The page "  Play": built when first shown; letters placed by keys, clicks and drops; a die
// that is full; undo and redo; marks and Mark Partners; conflicts in words; Check, Show Mistakes
// and the hint; the solved game and its best time; each puzzle's game kept between runs, a
// damaged file ignored; the clock paused behind another page. On an X server (QT_QPA_PLATFORM=xcb)
// the built-in puzzle is solved with real keys alone.

#include <QDropEvent>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "solver/Explanation.h"
#include "solver/PositionHint.h"
#include "tests/TestHelpers.h"
#include "tests/WindowTestMain.h"
#include "text/ExplanationText.h"
#include "window/PlayPage.h"
#include "window/PlayProgress.h"
#include "window/StepByStepPage.h"
#include "window/U_Quillor2.h"

using namespace solver;
using U_Quillor2::TForm1;
using window::TPlayPage;

namespace {

// The built-in answer, die by die, and a numbering of its dice other than the answer's.
const std::array<const char*, DieCount> Answer = {"AHJTWZ", "CFIMRS", "BGKLOU", "DENPQY"};
constexpr std::array<int, DieCount> Renumbered = {3, 1, 4, 2};

// The keys that put every letter of the answer on its renumbered die: "A3H3...".
QString AnswerKeys() {
  QString keys;
  for (std::size_t d = 0; d < DieCount; ++d) {
    for (const char* c = Answer[d]; *c != 0; ++c) {
      keys += QLatin1Char(*c);
      keys += QString::number(Renumbered[d]);
    }
  }
  return keys;
}

// A page of its own, shown, its games kept in `folder`.
std::unique_ptr<TPlayPage> ShownPage(const QString& folder,
                                     const TPuzzle& puzzle = BuiltInPuzzle()) {
  auto page = std::make_unique<TPlayPage>(nullptr, puzzle, folder);
  page->show();
  if (!QTest::qWaitForWindowExposed(page.get())) qWarning("page not exposed");
  return page;
}

void Drop(QWidget* target, char letter) {
  QMimeData data;
  data.setData(window::TPlayTile::LetterMime, QByteArray(1, letter));
  const QPoint middle(target->width() / 2, target->height() / 2);
  QDragEnterEvent enter(middle, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(middle, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

}  // namespace

class TestPlayPage : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;

 private slots:
  void init() { QSettings(QStringLiteral("Quillor"), QStringLiteral("Quillor")).clear(); }
  void cleanup() {
    QDir(folder_.path()).removeRecursively();
    QDir().mkpath(folder_.path());
  }

  // The page is the window's last; it builds its controls only when first shown.
  void builtWhenFirstShown() {
    const auto form = ShownForm();
    TPlayPage* page = form->TabSheet5;
    QCOMPARE(form->PageControl1->Page(form->PageControl1->count() - 1), page);
    QCOMPARE(form->PageControl1->tabText(form->PageControl1->count() - 1), QString("  Play"));
    QVERIFY(!page->Built());
    QVERIFY(page->Dice[0] == nullptr);
    form->PageControl1->SetCurrentPage(page);
    QVERIFY(page->Built());
    QCOMPARE(page->Tray->Tiles().size(), std::size_t{24});
    QCOMPARE(page->WordList->count(), 16);
    QCOMPARE(page->SolutionsLabel->text(), QString());  // one solution: nothing to say
  }

  // A letter typed, then a die's number: it goes there; 0 and Delete take it off; the focus may
  // be on any control of the page. A seventh letter is refused, and the page says why.
  void keysPlaceAndTakeOff() {
    const auto page = ShownPage(folder_.path());
    QTest::keyClicks(page.get(), "t2");
    QCOMPARE(page->Position().DieOf('T'), 2);
    QCOMPARE(page->Dice[1]->Faces[0]->Letter(), 'T');
    QCOMPARE(page->Tray->Tile('T')->accessibleName(), QString("T, on die 2"));
    page->Grid->setFocus();
    QTest::keyClicks(page->Grid, "t0");
    QCOMPARE(page->Position().DieOf('T'), 0);
    page->CheckBtn->setFocus();
    QTest::keyClicks(page->CheckBtn, "q4");
    QCOMPARE(page->Position().DieOf('Q'), 4);
    QCOMPARE(page->CheckBtn->accessibleDescription(), QString("Q on die 4"));  // announced
    page->Tray->Tile('Q')->setFocus();
    QTest::keyClick(page->Tray->Tile('Q'), Qt::Key_Delete);
    QCOMPARE(page->Position().DieOf('Q'), 0);
    QTest::keyClicks(page.get(), "a1h1j1t1w1z1");
    QTest::keyClicks(page.get(), "c1");
    QCOMPARE(page->Position().DieOf('C'), 0);
    QVERIFY(page->MessageLabel->text().startsWith("Die 1 holds six letters already"));
    QTest::keyClicks(page.get(), "v");
    QCOMPARE(page->MessageLabel->text(), QString("V is not a letter of this puzzle"));
  }

  // A click on a tray letter then on a die's face; a drop on a die, and on the tray to take it
  // off; a face's letter clicked and then another die moves it.
  void clicksAndDrops() {
    const auto page = ShownPage(folder_.path());
    QTest::mouseClick(page->Tray->Tile('B'), Qt::LeftButton);
    QCOMPARE(page->Selected(), 'B');
    QTest::mouseClick(page->Dice[2]->Faces[4], Qt::LeftButton);
    QCOMPARE(page->Position().DieOf('B'), 3);
    QCOMPARE(page->Dice[2]->Faces[0]->accessibleName(), QString("Die 3, face 1: B"));
    QTest::mouseClick(page->Dice[2]->Faces[0], Qt::LeftButton);
    QCOMPARE(page->Selected(), 'B');
    QTest::mouseClick(page->Dice[0]->Faces[0], Qt::LeftButton);
    QCOMPARE(page->Position().DieOf('B'), 1);
    Drop(page->Dice[3], 'K');
    QCOMPARE(page->Position().DieOf('K'), 4);
    Drop(page->Tray, 'K');
    QCOMPARE(page->Position().DieOf('K'), 0);
  }

  // Ctrl+Z and Ctrl+Shift+Z, and the buttons, cover placements, removals and marks; Restart
  // clears the position, and Undo brings it back.
  void undoRedoAndRestart() {
    const auto page = ShownPage(folder_.path());
    QTest::keyClicks(page.get(), "b3");
    QTest::mouseClick(page->Grid->viewport(), Qt::LeftButton, {},
                      page->Grid->visualItemRect(page->Grid->item(1, 0)).center());  // A, die 2
    QVERIFY(page->Position().IsMarked('A', 2));
    QTest::keyClicks(page.get(), "b0");
    QTest::keyClick(page.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(page->Position().DieOf('B'), 3);
    QTest::keyClick(page.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!page->Position().IsMarked('A', 2));
    page->UndoBtn->click();
    QVERIFY(page->Position().Empty());
    QVERIFY(!page->UndoBtn->isEnabled());
    QTest::keyClick(page.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    page->RedoBtn->click();
    QVERIFY(page->Position().IsMarked('A', 2));
    page->RestartBtn->click();
    QVERIFY(page->Position().Empty());
    page->UndoBtn->click();
    QCOMPARE(page->Position().DieOf('B'), 3);
  }

  // Marks by the keyboard on the grid; Mark Partners marks what the placed letters rule out and
  // no more; conflicts show in the words and in a line a screen reader reads.
  void marksPartnersAndConflicts() {
    const auto page = ShownPage(folder_.path());
    page->Grid->setFocus();
    page->Grid->setCurrentCell(3, page->Grid->columnCount() - 1);  // Z, die 4
    QTest::keyClick(page->Grid, Qt::Key_Space);
    QVERIFY(page->Position().IsMarked('Z', 4));
    QCOMPARE(page->Grid->item(3, page->Grid->columnCount() - 1)->data(Qt::AccessibleTextRole),
             QVariant("Z not on die 4"));
    QTest::keyClicks(page.get(), "z4");
    QCOMPARE(page->ConflictLabel->text(), QString("Z is on die 4, marked not on it"));
    QTest::keyClicks(page.get(), "z0q1");
    page->PartnersBtn->click();
    // Q shares QUIZ with U, I and Z.
    for (char partner : {'U', 'I', 'Z'}) QVERIFY(page->Position().IsMarked(partner, 1));
    QVERIFY(!page->Position().IsMarked('A', 1));
    page->PartnersBtn->click();
    QCOMPARE(page->MessageLabel->text(), QString("Nothing new to mark"));
    QTest::keyClicks(page.get(), "u1");
    const int quiz = 10;
    QCOMPARE(page->WordList->item(quiz)->text(), QString("QUIZ  Q1 U1"));
    QVERIFY(page->WordList->item(quiz)
                ->data(Qt::AccessibleTextRole)
                .toString()
                .contains("QUIZ has Q and U on die 1"));
    QVERIFY(page->WordList->item(quiz)->data(Qt::ForegroundRole).isValid());
    QVERIFY(page->ConflictLabel->text().contains("QUIZ has Q and U on die 1"));
  }

  // Check, Show Mistakes and Hint from a position with a wrong letter, then from a right one:
  // the hint first points, then gives the step in the words of Step by Step.
  void checkMistakesAndHint() {
    const auto page = ShownPage(folder_.path());
    QTest::keyClicks(page.get(), "t2i4l1e3");
    page->CheckBtn->click();
    QCOMPARE(page->MessageLabel->text(), QString("Everything so far agrees with a solution"));
    page->HintBtn->click();
    const THint hint = NextHint(BuiltInPuzzle(), Explain(BuiltInPuzzle()), page->Position());
    QCOMPARE(hint.Kind, THint::TKind::Step);
    QVERIFY(page->MessageLabel->text().startsWith("Look at "));
    page->HintBtn->click();
    QCOMPARE(page->MessageLabel->text(), text::StepLine(hint.Number, hint.Step));
    QCOMPARE(page->Hints(), 2);

    QTest::keyClicks(page.get(), "a4");  // A belongs with T, on die 2
    page->CheckBtn->click();
    QCOMPARE(page->MessageLabel->text(), QString("1 letter wrong"));
    page->HintBtn->click();
    QVERIFY(page->MessageLabel->text().startsWith("1 letter wrong first"));
    page->MistakesBtn->click();
    QVERIFY(page->Tray->Tile('A')->Wrong());
    QVERIFY(!page->Tray->Tile('T')->Wrong());
    QTest::keyClicks(page.get(), "a2");
    QVERIFY(!page->Tray->Tile('A')->Wrong());  // the marks go with the next change
  }

  // The whole answer, its dice renumbered: solved, with the time, the hints and the level; the
  // clock stops; a solve without hints is a best time.
  void solvedWithBestTime() {
    const auto page = ShownPage(folder_.path());
    QVERIFY(page->ClockRunning());
    QTest::keyClicks(page.get(), AnswerKeys());
    QVERIFY(page->Solved());
    QVERIFY(!page->ClockRunning());
    QVERIFY(page->MessageLabel->text().startsWith("Solved in 0:0"));
    QVERIFY(page->MessageLabel->text().endsWith("without a hint. Level: Easy"));
    QVERIFY(page->BestLabel->text().startsWith("Best time at Easy: 0:0"));
    QVERIFY(QSettings(QStringLiteral("Quillor"), QStringLiteral("Quillor"))
                .contains("Play/BestSeconds/0"));
  }

  // A game is back after the page is gone (the program closed), and after another puzzle was in
  // use; a damaged file or one of another puzzle is ignored with a note, and the game starts anew.
  void gamesKeptBetweenRuns() {
    {
      const auto page = ShownPage(folder_.path());
      QTest::keyClicks(page.get(), "t2q4");
      page->Grid->setCurrentCell(0, 0);
      QTest::keyClick(page->Grid, Qt::Key_Space);  // A not on die 1
      page->HintBtn->click();
    }
    const auto page = ShownPage(folder_.path());
    QCOMPARE(page->Position().DieOf('T'), 2);
    QCOMPARE(page->Position().DieOf('Q'), 4);
    QVERIFY(page->Position().IsMarked('A', 1));
    QCOMPARE(page->Hints(), 1);

    const TPuzzle own = CheckPuzzle("ABCD EFGH IJKL MNOP QRST UVWX").Puzzle;
    page->SetPuzzle(own);
    QVERIFY(page->Position().Empty());
    QCOMPARE(page->SolutionsLabel->text(),
             QString("This puzzle has 7,962,624 solutions: any one counts"));
    QTest::keyClicks(page.get(), "a1");
    page->SetPuzzle(BuiltInPuzzle());
    QCOMPARE(page->Position().DieOf('T'), 2);
    page->SetPuzzle(own);
    QCOMPARE(page->Position().DieOf('A'), 1);
  }

  // %W stands for the built-in words, %L for their letters.
  void damagedFilesIgnored_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("note");
    const QString game =
        "{\"format\":\"quillor-play-1\",\"words\":[%W],\"letters\":\"%L\","
        "\"dice\":\"%D\",\"marks\":\"%M\",\"seconds\":5,\"hints\":0,\"solved\":false}";
    const QString nowhere(LetterCount, QLatin1Char('0'));
    QTest::addRow("not JSON") << "{\"format\": \"quillor-pl"
                              << "it is not a saved game";
    QTest::addRow("another puzzle")
        << QString(game).replace("[%W]", "[\"ABCD\"]").replace("%D", nowhere).replace("%M", nowhere)
        << "it is the game of another puzzle";
    QTest::addRow("seven letters on a die")
        << QString(game).replace("%D", "1111111" + nowhere.mid(7)).replace("%M", nowhere)
        << "it is damaged";
    QTest::addRow("a mark not a digit")
        << QString(game).replace("%D", nowhere).replace("%M", "G" + nowhere.mid(1))
        << "it is damaged";
  }
  void damagedFilesIgnored() {
    QFETCH(QString, content);
    QFETCH(QString, note);
    QStringList words;
    for (const std::string& word : BuiltInPuzzle().Words)
      words << '"' + QString::fromStdString(word) + '"';
    content.replace("%W", words.join(','))
        .replace("%L", QString::fromStdString(LettersOf(BuiltInPuzzle().Letters)));
    const window::TPlayProgress progress(folder_.path());
    QDir().mkpath(folder_.path());
    QFile file(progress.FileOf(BuiltInPuzzle()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
    file.close();
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("ignoring the saved game .*: " + note + "$"));
    const auto page = ShownPage(folder_.path());
    QVERIFY(page->Position().Empty());
    QCOMPARE(page->Seconds(), 0);
    QTest::keyClicks(page.get(), "t2");
    QCOMPARE(page->Position().DieOf('T'), 2);
  }

  // The clock stops while another page is in front, and goes on when the page is back.
  void clockPausesBehindAnotherPage() {
    const auto form = ShownForm(&TForm1::TabSheet5);
    TPlayPage* page = form->TabSheet5;
    QVERIFY(page->ClockRunning());
    form->PageControl1->SetCurrentPage(form->TabSheet4);
    QVERIFY(!page->ClockRunning());
    form->PageControl1->SetCurrentPage(page);
    QVERIFY(page->ClockRunning());
    page->ClockBtn->click();
    QVERIFY(page->ClockLabel->isHidden());
    QCOMPARE(page->ClockBtn->text(), QString("Show C&lock"));
  }

  // On a real X server: the built-in puzzle solved with real keys alone, through the page
  // selector's focus and the page's controls, its dice numbered otherwise than the answer.
  void solvedByRealKeys() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    const auto form = ShownForm(&TForm1::TabSheet5);
    TPlayPage* page = form->TabSheet5;
    page->Grid->setFocus();
    QStringList keys{"--delay", "20"};
    for (QChar c : AnswerKeys()) keys << QString(c.toLower());
    keys.prepend("key");
    QCOMPARE(QProcess::execute("xdotool", keys), 0);
    QTRY_VERIFY_WITH_TIMEOUT(page->Solved(), 10000);
    QVERIFY(page->MessageLabel->text().startsWith("Solved in "));
    for (std::size_t d = 0; d < DieCount; ++d) {
      QCOMPARE(page->Position().OnDie(Renumbered[d]), LetterMask(Answer[d]));
    }
  }
};

int main(int argc, char** argv) { return RunWindowTest<TestPlayPage>(argc, argv); }
#include "tst_PlayPage.moc"
