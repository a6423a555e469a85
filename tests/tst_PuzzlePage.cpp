// The page "  Your Puzzle" on the offscreen platform: the live check, putting a puzzle in use,
// the built-in words, opening and saving through the file-dialog seam, what a failed open or
// save leaves, the start with a file, the dice drawn for a count, making a puzzle or making one
// unique from a word source, and the PDF.

#include <sys/resource.h>
#include <sys/stat.h>

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <bit>
#include <csignal>
#include <cstring>
#include <random>

#include "combo/UcomboV2.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "solver/Explanation.h"
#include "solver/Puzzle.h"
#include "solver/SolutionCount.h"
#include "tests/BoxRecorder.h"
#include "tests/OffscreenScreen.h"
#include "tests/TestHelpers.h"
#include "tests/WindowTestMain.h"
#include "widgets/Application.h"
#include "widgets/Fonts.h"
#include "window/DieNet.h"
#include "window/PuzzlePage.h"
#include "window/U_Quillor2.h"

using U_Quillor2::TForm1;
using window::TPuzzlePage;

Q_DECLARE_METATYPE(platform::TUnsavedAnswer)
Q_DECLARE_METATYPE(platform::TOverwriteAnswer)

namespace {

const char* const SixDisjointWords =
    "ABCD EFGH, IJKL; MNOP\nqrst  # lower case is read as upper\nUVWX\n";
const std::vector<std::string> SixDisjoint = {"ABCD", "EFGH", "IJKL", "MNOP", "QRST", "UVWX"};
// The built-in words and one more whose H and A stand on one die there: no dice throw them all.
const char* const NoSolutionWords =
    "BITE BREW CLAY FLEW HELM JUMP JURY MUTE NIGH POST QUIZ RAGE TILE TREK TROD ZERO HACK";

// Types `text` into the memo in place of what it holds, as a person does, and lets the check
// that follows the typing run.
void Retype(TPuzzlePage& page, const QString& text) {
  page.PuzzleMemo->setFocus();
  page.PuzzleMemo->selectAll();
  QTest::keyClick(page.PuzzleMemo, Qt::Key_Delete);
  const QStringList lines = text.split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) QTest::keyClick(page.PuzzleMemo, Qt::Key_Return);
    QTest::keyClicks(page.PuzzleMemo, lines[i]);
  }
  QCoreApplication::processEvents();
}

QString Memo(const TPuzzlePage& page) { return page.PuzzleMemo->toPlainText(); }

std::vector<std::string> InUse(const TForm1& form) { return form.PuzzleInUse().Words; }

std::vector<std::string> BuiltIn() { return solver::BuiltInPuzzle().Words; }

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// Answers every file dialog with `path`, noting what was asked.
struct FileDialogAnswer {
  explicit FileDialogAnswer(const QString& path)
      : hook([this, path](const platform::TFileQuestion& question) {
          asked.push_back(question);
          return path;
        }) {}
  std::vector<platform::TFileQuestion> asked;
  platform::ScopedFileDialogHook hook;
};

// 800 lower-case entries of four different letters drawn by a fixed seed, one a line: enough for
// a puzzle of any level, and for letters to add to a puzzle of six disjoint words.
QByteArray FixtureWordList() {
  std::mt19937 random(2024);
  QByteArray list;
  for (int i = 0; i < 800; ++i) {
    std::string word;
    while (word.size() < 4) {
      const char letter = static_cast<char>('a' + random() % 26);
      if (word.find(letter) == std::string::npos) word += letter;
    }
    list += QByteArray::fromStdString(word) + '\n';
  }
  return list;
}

// A dictionary folder holding the fixture list as "test-words", shown on `page` as its source.
struct FixtureDictionary {
  explicit FixtureDictionary(TPuzzlePage& page) {
    WriteFile(folder.filePath("test-words"), FixtureWordList());
    page.UseDictionaryFolder(folder.path());
  }
  QTemporaryDir folder;
};

// Puts the six disjoint words in use from the page, as a person does, and brings the page back
// to the front.
void PutSixDisjointInUse(TForm1& form) {
  TPuzzlePage& page = *form.TabSheet3;
  Retype(page, SixDisjointWords);
  QTest::mouseClick(page.UsePuzzleBtn, Qt::LeftButton);
  form.PageControl1->SetCurrentPage(&page);
}

std::uint64_t MemoSolutions(TPuzzlePage& page) {
  const solver::TPuzzleCheck& check = page.MemoCheck();
  return check.Usable ? solver::CountSolutions(check.Puzzle) : 0;
}

}  // namespace

class TestPuzzlePage : public QObject {
  Q_OBJECT

 private slots:
  // The page is the third, after the solver; it opens holding the puzzle in use, checked.
  void pageAndControls() {
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    QCOMPARE(form->PageControl1->IndexOfPage(&page), 2);
    QCOMPARE(form->PageControl1->tabText(2), QString("  Your Puzzle"));
    const std::pair<QWidget*, const char*> named[] = {
        {page.PuzzleMemo, "PuzzleMemo"},       {page.PuzzleCheckLabel, "PuzzleCheckLabel"},
        {page.UsePuzzleBtn, "UsePuzzleBtn"},   {page.BuiltInBtn, "BuiltInBtn"},
        {page.OpenPuzzleBtn, "OpenPuzzleBtn"}, {page.SavePuzzleBtn, "SavePuzzleBtn"},
        {page.CountBtn, "CountBtn"},           {page.CountLabel, "CountLabel"},
        {page.LevelBox, "LevelBox"},           {page.WordSourceBox, "WordSourceBox"},
        {page.SeedEdit, "SeedEdit"},           {page.MakePuzzleBtn, "MakePuzzleBtn"},
        {page.MakeUniqueBtn, "MakeUniqueBtn"}, {page.ExportPdfBtn, "ExportPdfBtn"},
        {page.PrintBtn, "PrintBtn"},           {page.DiceView, "DiceView"}};
    for (const auto& [control, name] : named) {
      QCOMPARE(control->objectName(), QString(name));
      QCOMPARE(page.findChild<QWidget*>(name), control);
    }
    QCOMPARE(page.UsePuzzleBtn->text(), QString("&Use These Words"));
    QCOMPARE(page.BuiltInBtn->text(), QString("&Built-in Words"));
    QCOMPARE(page.OpenPuzzleBtn->text(), QString("&Open..."));
    QCOMPARE(page.SavePuzzleBtn->text(), QString("&Save..."));
    QCOMPARE(page.CountBtn->text(), QString("Cou&nt Solutions"));
    QCOMPARE(page.PuzzleMemo->accessibleName(), QString("Puzzle words"));
    QCOMPARE(Memo(page).toStdString(), solver::PuzzleText(solver::BuiltInPuzzle()));
    QCOMPARE(page.PuzzleCheckLabel->text(), QString("16 words, 24 letters"));
    QVERIFY(page.UsePuzzleBtn->isEnabled());
    // Every control of the page lies inside the page at the window's design size.
    for (const auto& [control, name] : named) {
      const QRect onPage(control->mapTo(&page, QPoint(0, 0)), control->size());
      QVERIFY2(page.rect().contains(onPage), name);
    }
  }

  // The check follows the typing; "Use These Words" is on only while it passes, and puts the
  // words in use with the solver page in front, as it is after start.
  void theCheckFollowsTypingAndUsePutsTheWordsInUse() {
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    Retype(page, "ABCD EFGH IJKL MNOP QRST UVW");
    QCOMPARE(page.PuzzleCheckLabel->text(),
             QString("The words use 23 letters; name the two letters on no die with a line such as "
                     "'without: Q X'"));
    QVERIFY(!page.UsePuzzleBtn->isEnabled());
    QVERIFY(!page.CountBtn->isEnabled());
    QVERIFY(page.SavePuzzleBtn->isEnabled());  // a draft is saved as it stands
    QTest::keyClick(page.PuzzleMemo, Qt::Key_X);
    QCoreApplication::processEvents();
    QCOMPARE(page.PuzzleCheckLabel->text(), QString("6 words, 24 letters"));
    QVERIFY(page.UsePuzzleBtn->isEnabled());
    QCOMPARE(InUse(*form), BuiltIn());  // typing alone changes nothing in use

    QTest::mouseClick(page.UsePuzzleBtn, Qt::LeftButton);
    QCOMPARE(InUse(*form), SixDisjoint);
    QCOMPARE(form->PageControl1->CurrentPage(), form->TabSheet2);
    QCOMPARE(Lines(form->WordListBox), SixDisjoint);
    QCOMPARE(form->ComboBox1->count(), 6);
    QCOMPARE(form->ComboBox1->currentIndex(), -1);
    QVERIFY(!form->ComboBtn->isEnabled());
  }

  // "Built-in Words" puts the built-in table in use and back into the memo, as one step that
  // Undo takes back in the memo.
  void builtInWordsComeBack() {
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    Retype(page, SixDisjointWords);
    QTest::mouseClick(page.UsePuzzleBtn, Qt::LeftButton);
    QCOMPARE(InUse(*form), SixDisjoint);
    form->PageControl1->SetCurrentPage(&page);
    Retype(page, "FOOD");
    QTest::mouseClick(page.BuiltInBtn, Qt::LeftButton);
    QCOMPARE(InUse(*form), BuiltIn());
    QCOMPARE(Lines(form->WordListBox), BuiltIn());
    QCOMPARE(Memo(page).toStdString(), solver::PuzzleText(solver::BuiltInPuzzle()));
    QCOMPARE(page.PuzzleCheckLabel->text(), QString("16 words, 24 letters"));
    QCOMPARE(form->PageControl1->CurrentPage(), &page);
    page.PuzzleMemo->undo();
    QCOMPARE(Memo(page), QString("FOOD"));
  }

  // Save writes the memo's text as it stands, comments and layout included, as UTF-8 with a
  // last line break; a puzzle file is suggested, its extension given to a bare name. Open reads
  // a file as written by hand (comments, CR LF, a byte-order mark) into the memo, offers the
  // examples, and changes nothing in use. Both start in the folder used last, in the next run
  // too.
  void saveAndOpenRoundTrip() {
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    QTemporaryDir folder;
    const QString path = folder.filePath("six.quillor");
    Retype(page, QString(SixDisjointWords).chopped(1));
    QVERIFY(page.HasUnsavedChanges());
    {
      const FileDialogAnswer answer(path);
      QTest::mouseClick(page.SavePuzzleBtn, Qt::LeftButton);
      QCOMPARE(answer.asked.size(), std::size_t{1});
      QCOMPARE(answer.asked[0].Kind, platform::TFileDialog::Save);
      QCOMPARE(answer.asked[0].Filter,
               QString("Quillor puzzles (*.quillor);;Text files (*.txt);;All files (*)"));
      QCOMPARE(QFileInfo(answer.asked[0].Path).fileName(), QString("puzzle.quillor"));
      QCOMPARE(answer.asked[0].DefaultSuffix, QString("quillor"));
    }
    QCOMPARE(FileBytes(path), QByteArray(SixDisjointWords));
    QVERIFY(!page.HasUnsavedChanges());

    Retype(page, "QUIZ");
    {
      const FileDialogAnswer answer(path);
      QTest::mouseClick(page.OpenPuzzleBtn, Qt::LeftButton);
      QCOMPARE(answer.asked.at(0).Kind, platform::TFileDialog::Open);
      QCOMPARE(answer.asked.at(0).Path, folder.path());  // the folder of the last save
      QVERIFY(answer.asked.at(0).Filter.startsWith("Quillor puzzles (*.quillor);;"));
      QCOMPARE(answer.asked.at(0).Places.size(), 1);
      QVERIFY(QFileInfo::exists(answer.asked.at(0).Places[0] + "/built-in.quillor"));
    }
    QCOMPARE(Memo(page), QString(SixDisjointWords));
    QCOMPARE(page.PuzzleCheckLabel->text(), QString("6 words, 24 letters"));
    QCOMPARE(InUse(*form), BuiltIn());
    QVERIFY(!page.HasUnsavedChanges());
    {
      // The next run's dialogs start there too, and Save suggests the file last saved.
      const auto next = ShownForm(&TForm1::TabSheet3);
      const FileDialogAnswer answer{QString()};
      QTest::mouseClick(next->TabSheet3->SavePuzzleBtn, Qt::LeftButton);
      QCOMPARE(answer.asked.at(0).Path, folder.filePath("puzzle.quillor"));
      QTest::mouseClick(page.SavePuzzleBtn, Qt::LeftButton);
      QCOMPARE(answer.asked.at(1).Path, path);
    }

    const QString byHand = folder.filePath("by hand.txt");
    WriteFile(byHand, "\xEF\xBB\xBF# Sechs W\xC3\xB6rter\r\nabcd efgh\r\nijkl mnop qrst uvwx\r\n");
    {
      const FileDialogAnswer answer(byHand);
      QTest::mouseClick(page.OpenPuzzleBtn, Qt::LeftButton);
    }
    QCOMPARE(Memo(page),
             QString::fromUtf8("# Sechs W\xC3\xB6rter\nabcd efgh\nijkl mnop qrst uvwx\n"));
    QCOMPARE(page.PuzzleCheckLabel->text(), QString("6 words, 24 letters"));

    // Cancelling either dialog does nothing.
    const FileDialogAnswer cancel{QString()};
    BoxRecorder warnings(platform::TBox::Warning);
    QTest::mouseClick(page.OpenPuzzleBtn, Qt::LeftButton);
    QTest::mouseClick(page.SavePuzzleBtn, Qt::LeftButton);
    QCOMPARE(cancel.asked.size(), std::size_t{2});
    QVERIFY(warnings.texts.empty());
    QCOMPARE(FileBytes(path), QByteArray(SixDisjointWords));
  }

  // A draft that is not yet a puzzle is saved as it stands, with a warning that says what is
  // wrong; opened again, it is in the memo with its check, nothing in use changed, no box.
  // A file changed on disk since it was opened or saved here is not overwritten unasked; a file
  // as it was, another file, or one gone since is saved without a question.
  void aFileChangedOnDiskIsAskedAbout_data() {
    QTest::addColumn<QByteArray>("outside");  // written to the file behind the page's back
    QTest::addColumn<bool>("otherFile");      // saved to another file instead
    QTest::addColumn<bool>("asked");
    QTest::addColumn<platform::TOverwriteAnswer>("answer");
    using A = platform::TOverwriteAnswer;
    QTest::addRow("changed, overwritten") << QByteArray("ABCD\n") << false << true << A::Overwrite;
    QTest::addRow("changed, cancelled") << QByteArray("ABCD\n") << false << true << A::Cancel;
    QTest::addRow("rewritten as it was") << QByteArray("(same)") << false << false << A::Cancel;
    QTest::addRow("removed") << QByteArray("(removed)") << false << false << A::Cancel;
    QTest::addRow("changed, saved elsewhere") << QByteArray("ABCD\n") << true << false << A::Cancel;
  }
  void aFileChangedOnDiskIsAskedAbout() {
    QFETCH(QByteArray, outside);
    QFETCH(bool, otherFile);
    QFETCH(bool, asked);
    QFETCH(platform::TOverwriteAnswer, answer);
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    QTemporaryDir folder;
    const QString path = folder.filePath("six.quillor");
    WriteFile(path, SixDisjointWords);
    {
      const FileDialogAnswer answer(path);
      QTest::mouseClick(page.OpenPuzzleBtn, Qt::LeftButton);
    }
    if (outside == "(removed)") {
      QVERIFY(QFile::remove(path));
    } else {
      WriteFile(path, outside == "(same)" ? QByteArray(SixDisjointWords) : outside);
    }
    Retype(page, "BITE BREW CLAY FLEW HELM JUMP JURY MUTE NIGH POST QUIZ RAGE TILE TREK TROD ZERO");
    std::vector<std::string> questions;
    const platform::ScopedOverwriteHook hook([&](const std::string& text) {
      questions.push_back(text);
      return answer;
    });
    const QString target = otherFile ? folder.filePath("other.quillor") : path;
    const FileDialogAnswer where(target);
    QTest::mouseClick(page.SavePuzzleBtn, Qt::LeftButton);
    QCOMPARE(questions.size(), std::size_t(asked ? 1 : 0));
    if (asked) {
      QCOMPARE(questions[0], ("\"" + path +
                              "\" has changed on disk since it was opened or saved here. Overwrite "
                              "it with the words in the box?")
                                 .toStdString());
    }
    const bool written = !asked || answer == platform::TOverwriteAnswer::Overwrite;
    QCOMPARE(FileBytes(target).startsWith("BITE BREW"), written);
    if (!written) QCOMPARE(FileBytes(path), outside);
    QCOMPARE(page.HasUnsavedChanges(), !written);
    // Once saved, the file is as the page wrote it: the next save asks nothing.
    if (written) {
      questions.clear();
      QTest::mouseClick(page.SavePuzzleBtn, Qt::LeftButton);
      QVERIFY(questions.empty());
    }
  }

  void aDraftIsSavedAndOpened_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("check");
    QTest::addRow("half done") << QByteArray("# for Monday\nTILE, TREK\n")
                               << "The words use 6 letters; name the two letters on no die with a "
                                  "line such as 'without: Q X'";
    QTest::addRow("a letter twice") << QByteArray("FOOD\n") << "FOOD: a letter appears twice";
    QTest::addRow("empty") << QByteArray() << "No words";
    QTest::addRow("exactly 1 MiB of no puzzle")
        << QByteArray(1024 * 1024, 'A')
        << "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA...: a word has at most four letters";
  }
  void aDraftIsSavedAndOpened() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, check);
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    PutSixDisjointInUse(*form);
    QTemporaryDir folder;
    const QString path = folder.filePath("draft.quillor");
    const bool small = bytes.size() < 1000;
    if (small) {
      page.PuzzleMemo->setPlainText(QString::fromUtf8(bytes).chopped(bytes.isEmpty() ? 0 : 1));
      const FileDialogAnswer answer(path);
      const BoxRecorder warnings(platform::TBox::Warning);
      QTest::mouseClick(page.SavePuzzleBtn, Qt::LeftButton);
      QCOMPARE(warnings.texts,
               std::vector<std::string>{
                   ("\"" + path + "\" is saved, but it is not yet a usable puzzle: " + check)
                       .toStdString()});
      QCOMPARE(FileBytes(path), bytes);
    } else {
      WriteFile(path, bytes);
    }
    Retype(page, "QUIZ");
    const FileDialogAnswer answer(path);
    const BoxRecorder warnings(platform::TBox::Warning);
    QTest::mouseClick(page.OpenPuzzleBtn, Qt::LeftButton);
    QCOMPARE(warnings.texts, std::vector<std::string>{});
    QCOMPARE(Memo(page).toUtf8(), bytes);
    QCOMPARE(page.PuzzleCheckLabel->text(), check);
    QVERIFY(!page.UsePuzzleBtn->isEnabled());
    QCOMPARE(page.CountLabel->text(), QString());
    QVERIFY(!page.HasUnsavedChanges());
    QCOMPARE(InUse(*form), SixDisjoint);
  }

  // A file that cannot be read as text is reported in a warning box that names it and says why;
  // the memo and the puzzle in use keep what they had.
  void aFailedOpenLeavesEverythingAsItWas_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // nothing is written for "(none)"; "(fifo)": a pipe
    QTest::addColumn<QString>("why");
    QTest::addRow("missing") << "missing.txt" << QByteArray("(none)")
                             << "could not be read: No such file or directory.";
    QTest::addRow("a folder") << "" << QByteArray("(none)") << "could not be read: it is a folder.";
    QTest::addRow("a named pipe with no writer, not waited for")
        << "pipe" << QByteArray("(fifo)") << "could not be read: it is a named pipe, not a file.";
    QTest::addRow("over 1 MiB") << "big.txt" << QByteArray(1024 * 1024 + 1, 'A')
                                << "is larger than 1 MiB, too large for a word list.";
    QTest::addRow("Latin-1, not UTF-8")
        << "latin1.txt" << QByteArray("BITE BREW\nF\xDCR\n") << "is not UTF-8 text.";
    QTest::addRow("a NUL byte") << "nul.txt" << QByteArray("BITE\0BREW", 9) << "is not UTF-8 text.";
  }
  void aFailedOpenLeavesEverythingAsItWas() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    PutSixDisjointInUse(*form);
    Retype(page, "TILE TREK # half done");
    QTemporaryDir folder;
    const QString path = name.isEmpty() ? folder.path() : folder.filePath(name);
    if (bytes == "(fifo)") {
      QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (bytes != "(none)") {
      WriteFile(path, bytes);
    }

    const FileDialogAnswer answer(path);
    const BoxRecorder warnings(platform::TBox::Warning);
    QTest::mouseClick(page.OpenPuzzleBtn, Qt::LeftButton);
    QCOMPARE(warnings.texts.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(warnings.texts[0]), "\"" + path + "\" " + why);
    QCOMPARE(Memo(page), QString("TILE TREK # half done"));
    QCOMPARE(page.PuzzleCheckLabel->text(),
             QString("The words use 6 letters; name the two letters on no die with a line such as "
                     "'without: Q X'"));
    QCOMPARE(InUse(*form), SixDisjoint);
    QCOMPARE(Lines(form->WordListBox), SixDisjoint);
  }

  // A failed save says so, and a file that was there before stays whole: a missing folder, and
  // a write cut short as on a full disk (a file-size limit, which holds for root too).
  void aFailedSaveLeavesTheOldFileWhole_data() {
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("why");
    QTest::addRow("folder missing") << false << "could not be saved: ";
    QTest::addRow("disk full") << true << "could not be saved: ";
  }
  void aFailedSaveLeavesTheOldFileWhole() {
    QFETCH(bool, diskFull);
    QFETCH(QString, why);
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    QTemporaryDir folder;
    const QByteArray old =
        "TILE\nTREK\n# the old file, long enough that a limit of a few bytes cuts it\n";
    const QString path = diskFull ? folder.filePath("old.txt") : folder.filePath("gone/new.txt");
    if (diskFull) WriteFile(path, old);

    const FileDialogAnswer answer(path);
    const BoxRecorder warnings(platform::TBox::Warning);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (diskFull) {
      rlimit cut = saved;
      cut.rlim_cur = 16;  // bytes: the new text is 80
      setrlimit(RLIMIT_FSIZE, &cut);
    }
    QTest::mouseClick(page.SavePuzzleBtn, Qt::LeftButton);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(warnings.texts.size(), std::size_t{1});
    QVERIFY2(QString::fromStdString(warnings.texts[0]).startsWith("\"" + path + "\" " + why),
             warnings.texts[0].c_str());
    if (diskFull) {
      QCOMPARE(FileBytes(path), old);
      QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"old.txt"});
    } else {
      QVERIFY(!QFile::exists(path));
    }
  }

  // At start with a file: the file opened, put in use, this page in front; a draft is opened on
  // this page unused; a file that cannot be read leaves the built-in puzzle and the
  // introduction, and says why.
  void startingWithAFile() {
    QTemporaryDir folder;
    const QString good = folder.filePath("six.txt");
    WriteFile(good, SixDisjointWords);
    {
      const auto form = std::make_unique<TForm1>();
      QCOMPARE(form->OpenAtStart(good), QString());
      form->show();
      QCOMPARE(form->PageControl1->CurrentPage(), form->TabSheet3);
      QCOMPARE(InUse(*form), SixDisjoint);
      QCOMPARE(Lines(form->WordListBox), SixDisjoint);
      QCOMPARE(Memo(*form->TabSheet3), QString(SixDisjointWords));
    }
    {
      const QString draft = folder.filePath("draft.quillor");
      WriteFile(draft, "TILE TREK\n");
      const auto form = std::make_unique<TForm1>();
      QCOMPARE(form->OpenAtStart(draft), QString());
      form->show();
      QCOMPARE(form->PageControl1->CurrentPage(), form->TabSheet3);
      QCOMPARE(Memo(*form->TabSheet3), QString("TILE TREK\n"));
      QCOMPARE(form->TabSheet3->PuzzleCheckLabel->text(),
               QString("The words use 6 letters; name the two letters on no die with a line such "
                       "as 'without: Q X'"));
      QCOMPARE(InUse(*form), BuiltIn());
    }
    const auto form = std::make_unique<TForm1>();
    QCOMPARE(
        form->OpenAtStart(folder.filePath("none.txt")),
        "\"" + folder.filePath("none.txt") + "\" could not be read: No such file or directory.");
    form->show();
    QCOMPARE(form->PageControl1->CurrentPage(), form->TabSheet1);
    QCOMPARE(InUse(*form), BuiltIn());
    QCOMPARE(Lines(form->WordListBox), BuiltIn());
  }

  // A paste of 100,000 words or of 1 MiB of junk is checked as it lands, and the check goes on
  // following the typing after it.
  void aLargePasteKeepsTheCheckLive_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pasted");  // the check after the paste
    QTest::addColumn<QString>("typed");   // the check after typing "Z" on a line of its own
    // Qt's layout of a long line without a blank, wrapped at words, takes a time that grows
    // with the square of its length; such text is wrapped anywhere.
    QTest::addColumn<bool>("wrapsAnywhere");
    QString words;
    int made = 0;
    for (char a = 'A'; a <= 'X'; ++a)
      for (char b = 'A'; b <= 'X'; ++b)
        for (char c = 'A'; c <= 'X'; ++c)
          for (char d = 'A'; d <= 'X' && made < 100'000; ++d) {
            if (a == b || a == c || a == d || b == c || b == d || c == d) continue;
            for (const char letter : {a, b, c, d}) words += QChar(letter);
            words += QChar('\n');
            ++made;
          }
    QTest::addRow("100,000 words") << words << "100000 words, 24 letters"
                                   << "The words use 25 letters; four dice need 24" << false;
    QString junk(1024 * 1024, QChar('~'));
    junk[0] = QChar(0xFF);
    QTest::addRow("1 MiB of junk")
        << junk
        << QString::fromUtf8("\xC3\xBF") + QString(38, QChar('~')) + "...: only the letters A to Z"
        << QString::fromUtf8("\xC3\xBF") + QString(38, QChar('~')) + "...: only the letters A to Z"
        << true;
  }
  void aLargePasteKeepsTheCheckLive() {
    QFETCH(QString, text);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(bool, wrapsAnywhere);
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    QApplication::clipboard()->setText(text);
    page.PuzzleMemo->setFocus();
    page.PuzzleMemo->selectAll();
    QTest::keyClick(page.PuzzleMemo, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(page.PuzzleCheckLabel->text(), pasted);
    QTest::keyClick(page.PuzzleMemo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(page.PuzzleMemo, Qt::Key_Return);
    QTest::keyClick(page.PuzzleMemo, Qt::Key_Z);
    QCoreApplication::processEvents();
    QCOMPARE(page.PuzzleCheckLabel->text(), typed);
    QCOMPARE(page.PuzzleMemo->wordWrapMode() == QTextOption::WrapAnywhere, wrapsAnywhere);
    QCOMPARE(InUse(*form), BuiltIn());
    QTest::mouseClick(page.BuiltInBtn, Qt::LeftButton);
    QCOMPARE(page.PuzzleMemo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  }

  // The count and the dice follow the memo, whether or not its words are in use: the dice the
  // solver page lists first are drawn, and the description reads them as text.
  void countAndDice_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("description");
    QTest::addRow("the built-in words")
        << QString::fromStdString(solver::PuzzleText(solver::BuiltInPuzzle()))
        << "Exactly one solution"
        << "Die 1: A H J T W Z; Die 2: C F I M R S; Die 3: B G K L O U; Die 4: D E N P Q Y";
    QTest::addRow("six words with no letter shared, grouped as en_US groups")
        << SixDisjointWords << "7,962,624 solutions"
        << "Die 1: A E I M Q U; Die 2: B F J N R V; Die 3: C G K O S W; Die 4: D H L P T X";
    QTest::addRow("no dice throw them all") << NoSolutionWords << "No solution"
                                            << "";
    // V, in no word, takes the face Q left; AB leaves dice 2 and 4 out.
    QString lessQuiz = "without: Q X\n" +
                       QString::fromStdString(solver::PuzzleText(solver::BuiltInPuzzle())) + "AB\n";
    lessQuiz.remove("QUIZ\n");
    QTest::addRow("a free letter and a short word")
        << lessQuiz << "Exactly one solution"
        << "Die 1: A H J T W Z; Die 2: C F I M R S; Die 3: B G K L O U; Die 4: D E N P V Y; by "
           "elimination: V on die 4";
  }
  void countAndDice() {
    QFETCH(QString, words);
    QFETCH(QString, count);
    QFETCH(QString, description);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    Retype(page, words);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(page.CountLabel->text(), count);
    QCOMPARE(InUse(*form), BuiltIn());
    QCOMPARE(page.DiceView->accessibleDescription(), description);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(page.DiceView);
    QCOMPARE(view->text(QAccessible::Description), description);
    const QStringList dice =
        description.isEmpty() ? QStringList{"", "", "", ""} : description.split("; ");
    for (int die = 0; die < 4; ++die) {
      QCOMPARE(page.DiceView->Net(die)->accessibleName(), QString("Die %1").arg(die + 1));
      QCOMPARE("Die " + QString::number(die + 1) + ": " +
                   page.DiceView->Net(die)->accessibleDescription(),
               dice[die].isEmpty() ? QString("Die %1: ").arg(die + 1) : dice[die]);
    }
    // The table: a row for every word, the letter each die shows for it (none where a short
    // word leaves the die out), then the free letters on their dice.
    const QTableWidget* table = page.DiceView->Table();
    const solver::TPuzzle memoPuzzle = solver::CheckPuzzle(words.toStdString()).Puzzle;
    const std::vector<std::string>& memoWords = memoPuzzle.Words;
    const std::string free = solver::LettersOf(solver::FreeLetters(memoPuzzle));
    QCOMPARE(table->rowCount(),
             description.isEmpty() ? 0 : int(memoWords.size()) + (free.empty() ? 0 : 1));
    if (!description.isEmpty() && !free.empty()) {
      const int last = table->rowCount() - 1;
      QCOMPARE(table->verticalHeaderItem(last)->text(), QString("by elimination"));
      QString letters;
      for (int die = 0; die < 4; ++die) {
        const QString shown = table->item(last, die)->text();
        for (QChar letter : shown) {
          QVERIFY(page.DiceView->Dice()[std::size_t(die)].find(letter.toLatin1()) !=
                  std::string::npos);
        }
        letters += shown;
      }
      std::string sortedFree = letters.toStdString();
      std::sort(sortedFree.begin(), sortedFree.end());
      QCOMPARE(sortedFree, free);
    }
    for (int row = 0; row < int(memoWords.size()) && row < table->rowCount(); ++row) {
      const QString word = table->verticalHeaderItem(row)->text();
      QCOMPARE(word.toStdString(), memoWords[std::size_t(row)]);
      QString letters;
      for (int die = 0; die < 4; ++die) {
        const QString shown = table->item(row, die)->text();
        QVERIFY(shown.size() <= 1);
        if (shown.isEmpty()) continue;
        QVERIFY(page.DiceView->Dice()[std::size_t(die)].find(shown[0].toLatin1()) !=
                std::string::npos);
        letters += shown;
      }
      std::string sorted = letters.toStdString(), expected = word.toStdString();
      std::sort(sorted.begin(), sorted.end());
      std::sort(expected.begin(), expected.end());
      QCOMPARE(sorted, expected);
    }
    // A blank changes no word: the count stays. A word that spoils the puzzle (a letter twice)
    // takes both away,
    // and "Count Solutions" brings them back once it is gone.
    QTest::keyClick(page.PuzzleMemo, Qt::Key_Space);
    QCoreApplication::processEvents();
    QCOMPARE(page.CountLabel->text(), count);
    QTest::keyClicks(page.PuzzleMemo, "QQ");
    QCoreApplication::processEvents();
    QCOMPARE(page.CountLabel->text(), QString());
    QCOMPARE(page.DiceView->accessibleDescription(), QString());
    QTest::keyClick(page.PuzzleMemo, Qt::Key_Backspace);
    QTest::keyClick(page.PuzzleMemo, Qt::Key_Backspace);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCoreApplication::processEvents();
    QTest::mouseClick(page.CountBtn, Qt::LeftButton);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(page.CountLabel->text(), count);
    QCOMPARE(page.DiceView->accessibleDescription(), description);
  }

  // "Word source" lists the dictionary's lists by name and the memo's words; with no list it
  // names the package to install. A fixed seed makes a puzzle of one solution from the memo's
  // words, with its comment line; undo brings the words back; an empty seed shows the one used.
  void makePuzzleFromTheBoxAndFromAList() {
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    const QTemporaryDir empty;
    page.UseDictionaryFolder(empty.path());
    QCOMPARE(page.WordSourceBox->count(), 2);
    QVERIFY(page.WordSourceBox->itemText(0).contains("wamerican"));
    QCOMPARE(page.WordSourceBox->currentText(), QString("Words in the box"));

    const QString words = QString::fromLatin1(FixtureWordList()).toUpper();
    page.PuzzleMemo->setPlainText(words);
    page.LevelBox->setCurrentIndex(static_cast<int>(solver::TLevel::Medium));
    page.SeedEdit->setText("4711");
    const BoxRecorder warnings(platform::TBox::Warning);
    QTest::mouseClick(page.MakePuzzleBtn, Qt::LeftButton);
    QCOMPARE(warnings.texts, std::vector<std::string>{});
    const QStringList lines = Memo(page).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), QString("# Medium, seed 4711, from words in the box"));
    for (const QString& word : lines.mid(1))
      QVERIFY2(words.contains(word + '\n'), qPrintable(word));
    QCOMPARE(MemoSolutions(page), std::uint64_t{1});
    QVERIFY(page.ExportPdfBtn->isEnabled() && page.PrintBtn->isEnabled());
    QVERIFY(!page.MakeUniqueBtn->isEnabled());
    page.PuzzleMemo->undo();
    QCOMPARE(Memo(page), words);

    const FixtureDictionary dictionary(page);
    QCOMPARE(page.WordSourceBox->count(), 2);
    QCOMPARE(page.WordSourceBox->currentText(), QString("Test Words"));
    page.SeedEdit->clear();
    QTest::mouseClick(page.MakePuzzleBtn, Qt::LeftButton);
    QCOMPARE(warnings.texts, std::vector<std::string>{});
    QVERIFY(!page.SeedEdit->text().isEmpty());
    QCOMPARE(Memo(page).section('\n', 0, 0),
             QString("# Medium, seed %1, from test-words").arg(page.SeedEdit->text()));
    QCOMPARE(MemoSolutions(page), std::uint64_t{1});
  }

  // "Common words only" is on for a list whose small list is installed, and the made words are
  // all in it; off and greyed, its tip naming the package, for a list without one and for the
  // box's words; the choice comes back with the list. The source box shows its names whole.
  // Return in the seed makes the puzzle; two letters by elimination give the line "without:".
  void makePuzzleFromCommonWordsOfAList() {
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    const QByteArray all = FixtureWordList();
    QByteArray small;
    QStringList common;
    const QList<QByteArray> entries = all.split('\n');
    for (qsizetype i = 0; i < entries.size(); ++i) {
      if (i % 4 == 3 || entries[i].isEmpty()) continue;
      small += entries[i] + '\n';
      common << QString::fromLatin1(entries[i]).toUpper();
    }
    QTemporaryDir folder;
    WriteFile(folder.filePath("american-english"), all);
    WriteFile(folder.filePath("american-english-small"), small);
    WriteFile(folder.filePath("british-english"), all);
    page.UseDictionaryFolder(folder.path());
    QCOMPARE(page.WordSourceBox->currentText(), QString("American English"));
    for (int i = 0; i < page.WordSourceBox->count(); ++i) {
      const QString name = page.WordSourceBox->itemText(i);
      QVERIFY2(
          page.WordSourceBox->width() > page.WordSourceBox->fontMetrics().horizontalAdvance(name),
          qPrintable(name));
    }
    QVERIFY(page.CommonWordsBox->isEnabled() && page.CommonWordsBox->isChecked());

    page.SeedEdit->setText("4711");
    page.FreeLettersBox->setCurrentIndex(2);
    const BoxRecorder warnings(platform::TBox::Warning);
    QTest::keyClick(page.SeedEdit, Qt::Key_Return);
    QCOMPARE(warnings.texts, std::vector<std::string>{});
    const QStringList lines = Memo(page).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), QString("# Medium, seed 4711, from american-english, common words"));
    QVERIFY2(lines.value(1).startsWith("without: "), qPrintable(lines.value(1)));
    for (const QString& word : lines.mid(2)) QVERIFY2(common.contains(word), qPrintable(word));
    QVERIFY(page.MemoCheck().Usable);
    QCOMPARE(std::popcount(solver::FreeLetters(page.MemoCheck().Puzzle)), 2);
    page.FreeLettersBox->setCurrentIndex(0);

    page.CommonWordsBox->setChecked(false);
    page.WordSourceBox->setCurrentText("British English");
    QVERIFY(!page.CommonWordsBox->isEnabled() && !page.CommonWordsBox->isChecked());
    QVERIFY2(page.CommonWordsBox->toolTip().contains("wbritish-small"),
             qPrintable(page.CommonWordsBox->toolTip()));
    page.WordSourceBox->setCurrentText("Words in the box");
    QVERIFY(!page.CommonWordsBox->isEnabled());
    page.WordSourceBox->setCurrentText("American English");
    QVERIFY(page.CommonWordsBox->isEnabled() && !page.CommonWordsBox->isChecked());
    page.CommonWordsBox->setChecked(true);
    page.WordSourceBox->setCurrentText("Words in the box");
    page.WordSourceBox->setCurrentText("American English");
    QVERIFY(page.CommonWordsBox->isChecked());
  }

  // Too few words say so, and the memo stays as it was.
  void makePuzzleFromTooFewWordsSaysSo() {
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    page.WordSourceBox->setCurrentIndex(page.WordSourceBox->count() - 1);
    Retype(page, SixDisjointWords);
    const BoxRecorder warnings(platform::TBox::Warning);
    QTest::mouseClick(page.MakePuzzleBtn, Qt::LeftButton);
    QCOMPARE(warnings.texts.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(warnings.texts[0]).startsWith("Too few words"));
    QCOMPARE(Memo(page), QString(SixDisjointWords));
  }

  // A make that runs long (no dice fit a list whose every word holds one letter) shows its box,
  // and Stop there ends it: the memo stays as it was, and nothing is said.
  void aLongMakeCanBeStopped() {
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    QTemporaryDir folder;
    QByteArray list;
    for (const QByteArray& word : FixtureWordList().split('\n'))
      if (word.size() == 4) list += (word.contains('a') ? word : "a" + word.left(3)) + '\n';
    WriteFile(folder.filePath("every-word-holds-a"), list);
    page.UseDictionaryFolder(folder.path());
    Retype(page, "TILE TREK");
    const QString before = Memo(page);
    page.SeedEdit->setText("1");
    QString label;
    QTimer stopper;
    connect(&stopper, &QTimer::timeout, &page, [&] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() != "BusyBox" || !widget->isVisible()) continue;
        label = widget->findChild<QLabel*>("BusyLabel")->text();
        QTest::mouseClick(widget->findChild<QPushButton*>("StopBtn"), Qt::LeftButton);
        stopper.stop();
      }
    });
    stopper.start(20);
    const BoxRecorder warnings(platform::TBox::Warning);
    QTest::mouseClick(page.MakePuzzleBtn, Qt::LeftButton);
    QCOMPARE(label, QString("Making a puzzle of level Medium..."));
    QCOMPARE(warnings.texts, std::vector<std::string>{});
    QCOMPARE(Memo(page), before);
  }

  // Make Unique keeps the user's text and adds source words until one solution is left, says
  // which, and one undo takes them back; print and PDF wait for the one solution.
  void makeUniqueAddsWords() {
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    const FixtureDictionary dictionary(page);
    Retype(page, SixDisjointWords);
    QVERIFY(MemoSolutions(page) > 1);
    QVERIFY(!page.ExportPdfBtn->isEnabled() && !page.PrintBtn->isEnabled());
    const BoxRecorder messages;
    QTest::mouseClick(page.MakeUniqueBtn, Qt::LeftButton);
    QCOMPARE(messages.texts.size(), std::size_t{1});
    const QString said = QString::fromStdString(messages.texts[0]);
    QVERIFY2(said.startsWith("Letters that can stand on more than one die: ") &&
                 said.contains("Added: "),
             qPrintable(said));
    QVERIFY(Memo(page).startsWith(SixDisjointWords));
    const QStringList added =
        Memo(page).mid(int(std::strlen(SixDisjointWords))).split('\n', Qt::SkipEmptyParts);
    QVERIFY(!added.isEmpty());
    QVERIFY2(said.endsWith("Added: " + added.join(", ") + "."), qPrintable(said));
    QCOMPARE(MemoSolutions(page), std::uint64_t{1});
    QVERIFY(page.ExportPdfBtn->isEnabled());
    page.PuzzleMemo->undo();
    QCOMPARE(Memo(page), QString(SixDisjointWords));
  }

  // "Export PDF..." asks for a PDF file and writes the sheet there: three pages or more, as the
  // written solution needs.
  void exportPdfWritesThreePages() {
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    const FixtureDictionary dictionary(page);
    page.SeedEdit->setText("7");
    QTest::mouseClick(page.MakePuzzleBtn, Qt::LeftButton);
    QCOMPARE(MemoSolutions(page), std::uint64_t{1});
    const QTemporaryDir folder;
    const QString path = folder.filePath("sheet.pdf");
    FileDialogAnswer answer(path);
    const BoxRecorder warnings(platform::TBox::Warning);
    QTest::mouseClick(page.ExportPdfBtn, Qt::LeftButton);
    QCOMPARE(warnings.texts, std::vector<std::string>{});
    QCOMPARE(answer.asked.size(), std::size_t{1});
    QCOMPARE(answer.asked[0].Kind, platform::TFileDialog::Save);
    QCOMPARE(answer.asked[0].Filter, QString("PDF files (*.pdf)"));
    QVERIFY(FileBytes(path).startsWith("%PDF"));
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfinfo.isEmpty()) QSKIP("pdfinfo is not installed: the pages are not counted");
    QProcess info;
    info.start(pdfinfo, {path});
    QVERIFY(info.waitForFinished());
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                .contains(QRegularExpression("\\nPages:\\s+([3-9]|\\d\\d+)\\n")));
  }

  // A named pipe chosen for the PDF is refused as "Save..." refuses it, and stays a pipe.
  void exportPdfRefusesANamedPipe() {
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    Retype(page, QString::fromStdString(solver::PuzzleText(solver::BuiltInPuzzle())));
    const QTemporaryDir folder;
    const QString path = folder.filePath("sheet.pdf");
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    const FileDialogAnswer answer(path);
    const BoxRecorder warnings(platform::TBox::Warning);
    QTest::mouseClick(page.ExportPdfBtn, Qt::LeftButton);
    QCOMPARE(warnings.texts,
             std::vector<std::string>{platform::WriteTextFile(path, "BITE\n").toStdString()});
    QVERIFY(warnings.texts[0].find("named pipe") != std::string::npos);
    QVERIFY(QFileInfo(path).isFile() == false && QFileInfo::exists(path));
  }

  // "Print..." opens the print preview with the sheet's pages drawn, three or more.
  void printShowsThreePagesInItsPreview() {
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    Retype(page, QString::fromStdString(solver::PuzzleText(solver::BuiltInPuzzle())));
    QVERIFY(page.PrintBtn->isEnabled());
    int pages = -1;
    QTimer closer;
    connect(&closer, &QTimer::timeout, &page, [&] {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      if (preview == nullptr) return;
      auto* widget = preview->findChild<QPrintPreviewWidget*>();
      if (widget == nullptr || widget->pageCount() == 0) return;
      pages = widget->pageCount();
      closer.stop();
      preview->reject();
    });
    closer.start(20);
    const BoxRecorder warnings(platform::TBox::Warning);
    QTest::mouseClick(page.PrintBtn, Qt::LeftButton);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    QCOMPARE(warnings.texts, std::vector<std::string>{});
  }

  // Unsaved changes are asked about before they are lost: closing the window, opening a file,
  // the built-in words, making a puzzle. Save saves them first (a cancelled save keeps them and
  // stops), Discard lets them go, Cancel keeps them and does nothing.
  void unsavedChangesAreAskedAbout_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<platform::TUnsavedAnswer>("answer");
    QTest::addColumn<bool>("saveChosen");  // the save dialog is answered, not cancelled
    QTest::addColumn<bool>("done");        // the action went ahead
    using Answer = platform::TUnsavedAnswer;
    for (const char* action : {"close", "open", "built-in", "make"}) {
      QTest::addRow("%s, saved", action) << action << Answer::Save << true << true;
      QTest::addRow("%s, save cancelled", action) << action << Answer::Save << false << false;
      QTest::addRow("%s, discarded", action) << action << Answer::Discard << false << true;
      QTest::addRow("%s, cancelled", action) << action << Answer::Cancel << false << false;
    }
  }
  void unsavedChangesAreAskedAbout() {
    QFETCH(QString, action);
    QFETCH(platform::TUnsavedAnswer, answer);
    QFETCH(bool, saveChosen);
    QFETCH(bool, done);
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    const FixtureDictionary dictionary(page);
    QTemporaryDir folder;
    const QString opened = folder.filePath("six.quillor");
    const QString saved = folder.filePath("draft.quillor");
    WriteFile(opened, SixDisjointWords);
    Retype(page, "TILE TREK");
    std::vector<std::string> asked;
    const platform::ScopedUnsavedHook hook([&](const std::string& text) {
      asked.push_back(text);
      return answer;
    });
    const platform::ScopedFileDialogHook files([&](const platform::TFileQuestion& question) {
      if (question.Kind == platform::TFileDialog::Open) return opened;
      return saveChosen ? saved : QString();
    });
    const BoxRecorder warnings(platform::TBox::Warning);  // the draft saved says what it lacks
    bool closed = false;
    if (action == "close") closed = form->close();
    if (action == "open") QTest::mouseClick(page.OpenPuzzleBtn, Qt::LeftButton);
    if (action == "built-in") QTest::mouseClick(page.BuiltInBtn, Qt::LeftButton);
    if (action == "make") QTest::mouseClick(page.MakePuzzleBtn, Qt::LeftButton);
    QCOMPARE(asked, std::vector<std::string>{
                        "The puzzle words have changes that are not saved. Save them first?"});
    QCOMPARE(FileBytes(saved), saveChosen ? QByteArray("TILE TREK\n") : QByteArray("(unreadable)"));
    const QString memo = Memo(page);
    if (action == "close") QCOMPARE(closed, done);
    if (action == "open") QCOMPARE(memo == SixDisjointWords, done);
    if (action == "built-in")
      QCOMPARE(memo.toStdString() == solver::PuzzleText(solver::BuiltInPuzzle()), done);
    if (action == "make") QCOMPARE(memo.startsWith("# Medium, seed "), done);
    if (!done) QCOMPARE(memo, QString("TILE TREK"));
    if (action == "open" || action == "built-in") QCOMPARE(page.HasUnsavedChanges(), !done);
  }

  // Only changes are asked about: the words at start, the built-in words, an opened file, and
  // undoing back to any of them count as saved.
  void savedWordsAreNotAskedAbout() {
    const auto form = ShownForm(&TForm1::TabSheet3);
    TPuzzlePage& page = *form->TabSheet3;
    std::vector<std::string> asked;
    const platform::ScopedUnsavedHook hook([&](const std::string& text) {
      asked.push_back(text);
      return platform::TUnsavedAnswer::Cancel;
    });
    QVERIFY(!page.HasUnsavedChanges());
    QTest::keyClicks(page.PuzzleMemo, "X");
    QVERIFY(page.HasUnsavedChanges());
    page.PuzzleMemo->undo();
    QVERIFY(!page.HasUnsavedChanges());
    QTest::mouseClick(page.BuiltInBtn, Qt::LeftButton);
    QTemporaryDir folder;
    WriteFile(folder.filePath("six.quillor"), SixDisjointWords);
    const FileDialogAnswer answer(folder.filePath("six.quillor"));
    QTest::mouseClick(page.OpenPuzzleBtn, Qt::LeftButton);
    QCOMPARE(Memo(page), QString(SixDisjointWords));
    QVERIFY(form->close());
    QCOMPARE(asked, std::vector<std::string>{});
  }

  // A file dropped on the memo, or anywhere on the window, opens as "Open..." opens it, its
  // page in front; a dropped text is still typed in.
  void aDroppedFileOpens() {
    const auto form = ShownForm(&TForm1::TabSheet1);
    TPuzzlePage& page = *form->TabSheet3;
    QTemporaryDir folder;
    WriteFile(folder.filePath("six.quillor"), SixDisjointWords);
    WriteFile(folder.filePath("draft.quillor"), "TILE TREK\n");
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(folder.filePath("six.quillor"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
    QCOMPARE(form->PageControl1->CurrentPage(), &page);
    QCOMPARE(Memo(page), QString(SixDisjointWords));
    QCOMPARE(InUse(*form), BuiltIn());

    file.setUrls({QUrl::fromLocalFile(folder.filePath("draft.quillor"))});
    // A drop goes where the drag entered last, as Qt's drag manager has it.
    QDragEnterEvent overMemo(QPoint(10, 10), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page.PuzzleMemo->viewport(), &overMemo);
    QVERIFY(overMemo.isAccepted());
    QDropEvent onMemo(QPointF(10, 10), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page.PuzzleMemo->viewport(), &onMemo);
    QCOMPARE(Memo(page), QString("TILE TREK\n"));
    QVERIFY(!page.HasUnsavedChanges());

    QMimeData text;
    text.setText("QUIZ ");
    page.PuzzleMemo->moveCursor(QTextCursor::Start);
    QDragEnterEvent overText(page.PuzzleMemo->cursorRect().center(), Qt::CopyAction, &text,
                             Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page.PuzzleMemo->viewport(), &overText);
    QDropEvent typed(page.PuzzleMemo->cursorRect().center(), Qt::CopyAction, &text, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(page.PuzzleMemo->viewport(), &typed);
    QCOMPARE(Memo(page), QString("QUIZ TILE TREK\n"));
  }

  // The dice grow with the font, so a larger desktop font or a screen's scale keeps the letters
  // on their faces.
  void theDiceFollowTheFont() {
    const auto form = ShownForm(&TForm1::TabSheet3);
    window::TDieNet* net = form->TabSheet3->DiceView->Net(0);
    const QSize before = net->sizeHint();
    QFont larger = form->TabSheet3->DiceView->font();
    larger.setPixelSize(28);
    form->TabSheet3->DiceView->setFont(larger);
    QVERIFY(net->sizeHint().width() > before.width() * 3 / 2);
    QVERIFY(net->sizeHint().height() > before.height() * 3 / 2);
  }
};

int main(int argc, char** argv) { return RunWindowTest<TestPuzzlePage>(argc, argv); }

#include "tst_PuzzlePage.moc"
