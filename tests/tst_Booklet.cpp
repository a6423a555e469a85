// Booklets of many puzzles written as PDF and read back with poppler's tools (pdfinfo for the
// pages, pdftotext -bbox for where every word stands): the pages in order and numbered, every
// puzzle with its words, clues and origin in its half of its page, every answer with its dice and
// its written solution, the dice to make on request, nothing in the margins; puzzles it must
// refuse; a stop that leaves no file; puzzles made from consecutive seeds.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <chrono>
#include <thread>

#include "sheet/Booklet.h"
#include "sheet/BookletMaker.h"
#include "solver/SolutionCount.h"
#include "solver/WordSource.h"
#include "tests/PdfPages.h"
#include "text/ExplanationText.h"
#include "text/PuzzleFile.h"

using namespace sheet;

namespace {

using namespace pdf;

// Every page of `pdf`, its words in reading order.
QList<TPage> ReadPagesInOrder(const QString& pdf) {
  QList<TPage> pages = ReadPages(pdf);
  for (TPage& page : pages) ReadingOrder(page.Words);
  return pages;
}

// Where `words`, one after another, first stand in `texts` from `from` on; -1 for nowhere.
qsizetype Find(const QStringList& texts, const QStringList& words, qsizetype from = 0) {
  for (qsizetype at = from; at + words.size() <= texts.size(); ++at)
    if (texts.mid(at, words.size()) == words) return at;
  return -1;
}

// The puzzle file `name` of the examples.
TBookletPuzzle Example(const QString& name) {
  const text::TPuzzleFileRead read =
      text::ReadPuzzleFile(QStringLiteral(QUILLOR_EXAMPLES_DIR "/") + name);
  if (!read.Ok) qWarning().noquote() << read.Problem;
  return {read.Puzzle, solver::Explain(read.Puzzle), name};
}

// Every word that throws one letter of each of the built-in dice: 6^4 words, far more than
// half a page holds, whose only solution is those dice.
TBookletPuzzle EveryThrow() {
  const TDice dice = *solver::FirstListedDice(solver::BuiltInPuzzle());
  std::string text;
  for (char a : dice[0])
    for (char b : dice[1])
      for (char c : dice[2])
        for (char d : dice[3]) text += std::string{a, b, c, d, ' '};
  const solver::TPuzzle puzzle = solver::CheckPuzzle(text).Puzzle;
  return {puzzle, solver::Explain(puzzle), QStringLiteral("every throw")};
}

// The fixtures by name:
//   examples      the five example puzzles with one solution, two to a page
//   large puzzle  the easy example, every throw of the built-in dice (pages of its own), the
//                 hard example after it on a new page
std::vector<TBookletPuzzle> Fixture(const QString& name) {
  if (name == QLatin1String("large puzzle"))
    return {Example("easy.quillor"), EveryThrow(), Example("hard.quillor")};
  return {Example("built-in.quillor"), Example("easy.quillor"), Example("medium.quillor"),
          Example("hard.quillor"), Example("expert.quillor")};
}

// A booklet written in a temporary folder and read back.
struct TBooklet {
  QTemporaryDir Dir;
  QString Pdf;
  TBookletResult Result;
  QList<TPage> Pages;
  TBooklet(const std::vector<TBookletPuzzle>& puzzles, QPageSize::PageSizeId size, bool nets,
           std::stop_token stop = {})
      : Pdf(Dir.filePath(QStringLiteral("booklet.pdf"))) {
    TBookletOptions options;
    options.PageSize = QPageSize(size);
    options.Nets = nets;
    options.Source = QStringLiteral("the examples");
    Result = WriteBookletPdf(Pdf, puzzles, options, std::move(stop));
    if (Result.Outcome == TBookletResult::TOutcome::Done) Pages = ReadPagesInOrder(Pdf);
  }
  // The page (from 0) whose words `words` open a line at the left margin, from page `from` on;
  // Pages.size() for none.
  qsizetype PageOpening(const QStringList& words, qsizetype from = 0) const {
    for (qsizetype page = from; page < Pages.size(); ++page) {
      const QStringList texts = Pages[page].Texts();
      const qsizetype at = Find(texts, words);
      if (at >= 0 && Pages[page].Words[at].Box.left() < MarginPoints + BoxSlackPoints) return page;
    }
    return Pages.size();
  }
};

void AddBookletRows() {
  QTest::addColumn<QString>("fixture");
  QTest::addColumn<QPageSize::PageSizeId>("size");
  QTest::addColumn<bool>("nets");
  QTest::addRow("examples, A4") << "examples" << QPageSize::A4 << false;
  QTest::addRow("examples, Letter, nets") << "examples" << QPageSize::Letter << true;
  QTest::addRow("large puzzle, A4, nets") << "large puzzle" << QPageSize::A4 << true;
}

QStringList Split(const QString& line) { return line.split(' ', Qt::SkipEmptyParts); }

QStringList Numbered(const char* heading, std::size_t number) {
  return Split(QString::fromLatin1(heading).arg(number));
}

}  // namespace

class TestBooklet : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    for (const char* tool : {"pdfinfo", "pdftotext"})
      if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed to read the booklet back");
  }

  // pdfinfo's pages, each of the size asked; every page's number at its foot, in order, below
  // everything else on it; the title page first.
  void pagesNumberedInOrder_data() { AddBookletRows(); }
  void pagesNumberedInOrder() {
    QFETCH(QString, fixture);
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(bool, nets);
    const TBooklet booklet(Fixture(fixture), size, nets);
    QCOMPARE(booklet.Result.Problem, QString());
    const QString info = Run(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "999", booklet.Pdf});
    const int pages = InfoField(info, QStringLiteral("Pages")).toInt();
    QCOMPARE(pages, booklet.Pages.size());
    QCOMPARE(InfoField(info, QStringLiteral("Title")), QStringLiteral("Letter Dice Puzzles"));
    QCOMPARE(InfoField(info, QStringLiteral("Creator")), QStringLiteral("Quillor"));
    const QSizeF points = QPageSize(size).size(QPageSize::Point);
    for (int page = 0; page < pages; ++page) {
      const TPage& read = booklet.Pages[page];
      QCOMPARE(read.Size.toSize(), points.toSize());
      // The lowest line of the page, left to right.
      double lowest = 0;
      for (const TWord& word : read.Words) lowest = std::max(lowest, word.Box.top());
      QList<TWord> foot;
      for (const TWord& word : read.Words)
        if (word.Box.bottom() > lowest) foot << word;
      std::sort(foot.begin(), foot.end(),
                [](const TWord& a, const TWord& b) { return a.Box.left() < b.Box.left(); });
      QStringList said;
      for (const TWord& word : foot) said << word.Text;
      QCOMPARE(said.join(' '), QStringLiteral("Page %1").arg(page + 1));
    }
    const QStringList title = booklet.Pages.front().Texts();
    QVERIFY(Find(title, Split("Letter Dice Puzzles")) >= 0);
    const auto count = static_cast<qsizetype>(Fixture(fixture).size());
    QVERIFY(Find(title, Split(QStringLiteral("%1 puzzles").arg(count))) >= 0);
    QVERIFY(Find(title, Split("Source: the examples")) >= 0);
  }

  // Puzzle k under its heading with its level, its origin, the letters on no die and the word
  // to start with, each of its words once on its page before the next heading; two to a page,
  // the odd ones in the upper half; a puzzle too large for half a page on pages of its own.
  void everyPuzzleOnItsPage_data() { AddBookletRows(); }
  void everyPuzzleOnItsPage() {
    QFETCH(QString, fixture);
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(bool, nets);
    const std::vector<TBookletPuzzle> puzzles = Fixture(fixture);
    const TBooklet booklet(puzzles, size, nets);
    QCOMPARE(booklet.Result.Problem, QString());
    const bool large = fixture == QLatin1String("large puzzle");
    qsizetype page = 0;
    for (std::size_t k = 1; k <= puzzles.size(); ++k) {
      const TBookletPuzzle& puzzle = puzzles[k - 1];
      const QStringList heading = Numbered("Puzzle %1", k);
      page = booklet.PageOpening(heading, page);
      QVERIFY2(page < booklet.Pages.size(), qPrintable(heading.join(' ')));
      const qsizetype expected = large ? (k == 1   ? 1
                                          : k == 2 ? 2
                                                   : booklet.Pages.size())
                                       : 1 + static_cast<qsizetype>((k - 1) / 2);
      if (!large || k < 3) QCOMPARE(page, expected);
      // The words of its page and of any page that goes on from it, up to the next heading.
      QStringList texts = booklet.Pages[page].Texts();
      const qsizetype at = Find(texts, heading);
      const TWord& head = booklet.Pages[page].Words[at];
      const double middle = booklet.Pages[page].Size.height() / 2;
      if (!large) QCOMPARE(head.Box.top() < middle, k % 2 == 1);
      for (qsizetype more = page + 1;
           more < booklet.Pages.size() && booklet.Pages[more].Texts().startsWith("Words,"); ++more)
        texts += booklet.Pages[more].Texts();
      texts = texts.mid(at);
      const qsizetype next = Find(texts, Numbered("Puzzle %1", k + 1));
      if (next >= 0) texts = texts.first(next);
      QVERIFY(Find(texts, Split(text::LevelLine(puzzle.Explanation))) >= 0);
      QVERIFY(Find(texts, Split(puzzle.Origin)) >= 0);
      const QString start = QString::fromStdString(puzzle.Explanation.Steps.front().Word);
      QVERIFY2(Find(texts, {"Start", "with", start + ':'}) >= 0, qPrintable(start));
      if (puzzle.Origin == QLatin1String("built-in.quillor"))
        QVERIFY(Find(texts, Split("V and X are on no die.")) >= 0);
      for (const std::string& word : puzzle.Puzzle.Words)
        QCOMPARE(texts.count(QString::fromStdString(word)), 1);
    }
  }

  // After the puzzles, every answer in order: its heading, its origin, each die's line (Die k
  // and its six letters) and every line of its written solution.
  void everyAnswerInOrder_data() { AddBookletRows(); }
  void everyAnswerInOrder() {
    QFETCH(QString, fixture);
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(bool, nets);
    const std::vector<TBookletPuzzle> puzzles = Fixture(fixture);
    const TBooklet booklet(puzzles, size, nets);
    QCOMPARE(booklet.Result.Problem, QString());
    qsizetype first = 0;
    while (first < booklet.Pages.size() && !booklet.Pages[first].Texts().contains("Answers"))
      ++first;
    QVERIFY(first < booklet.Pages.size());
    QVERIFY(first > booklet.PageOpening(Numbered("Puzzle %1", puzzles.size())));
    QStringList texts;
    // The answers read on across pages: each page's number at its foot and the heading of a
    // page that continues them are left out, so a step that runs on to the next page reads whole.
    for (qsizetype page = first; page < booklet.Pages.size(); ++page) {
      QStringList words = booklet.Pages[page].Texts();
      if (words.size() >= 2 && words[words.size() - 2] == "Page") words.resize(words.size() - 2);
      if (page > first && words.size() >= 2 && words[0] == "Answers," && words[1] == "continued")
        words.remove(0, 2);
      texts += words;
    }
    qsizetype from = 0;
    for (std::size_t k = 1; k <= puzzles.size(); ++k) {
      const TBookletPuzzle& puzzle = puzzles[k - 1];
      QList<QStringList> expected = {Numbered("Answer to puzzle %1", k), Split(puzzle.Origin)};
      const TDice dice = *SheetDice(puzzle.Puzzle, puzzle.Explanation);
      for (std::size_t die = 0; die < dice.size(); ++die) {
        QStringList line = Numbered("Die %1", die + 1);
        for (const char letter : dice[die]) line << QString(QLatin1Char(letter));
        expected << line;
      }
      for (const QString& line : text::ExplanationLines(puzzle.Explanation))
        expected << Split(line);
      for (const QStringList& words : expected) {
        const qsizetype at = Find(texts, words, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("puzzle %1: %2").arg(k).arg(words.join(' '))));
        from = at + words.size();
      }
    }
  }

  // With nets, the last pages are each puzzle's dice to make, its 24 letters on them; without,
  // the booklet ends with the answers.
  void netsPagesOnRequest_data() { AddBookletRows(); }
  void netsPagesOnRequest() {
    QFETCH(QString, fixture);
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(bool, nets);
    const std::vector<TBookletPuzzle> puzzles = Fixture(fixture);
    const TBooklet booklet(puzzles, size, nets);
    QCOMPARE(booklet.Result.Problem, QString());
    const auto count = static_cast<qsizetype>(puzzles.size());
    for (qsizetype k = 1; k <= count; ++k) {
      const qsizetype page = booklet.Pages.size() - count + k - 1;
      const QStringList texts = booklet.Pages[page].Texts();
      const bool heading = Find(texts, Numbered("Dice of puzzle %1", k)) >= 0;
      QCOMPARE(heading, nets);
      if (!nets) continue;
      QString letters;
      for (const QString& text : texts)
        if (text.size() == 1 && text.front().isUpper()) letters += text;
      std::sort(letters.begin(), letters.end());
      const TDice dice = *SheetDice(puzzles[k - 1].Puzzle, puzzles[k - 1].Explanation);
      QString expected = QString::fromStdString(dice[0] + dice[1] + dice[2] + dice[3]);
      std::sort(expected.begin(), expected.end());
      QCOMPARE(letters, expected);
    }
  }

  void everyWordInsideTheMargins_data() { AddBookletRows(); }
  void everyWordInsideTheMargins() {
    QFETCH(QString, fixture);
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(bool, nets);
    const TBooklet booklet(Fixture(fixture), size, nets);
    QCOMPARE(booklet.Result.Problem, QString());
    for (qsizetype page = 0; page < booklet.Pages.size(); ++page) {
      const QRectF inside = InsideMargins(booklet.Pages[page].Size);
      for (const TWord& word : booklet.Pages[page].Words)
        QVERIFY2(inside.contains(word.Box),
                 qPrintable(QStringLiteral("page %1: %2").arg(page + 1).arg(word.Text)));
    }
  }

  // A booklet with a puzzle that has not exactly one solution, or with none, is refused before
  // anything is drawn, the puzzle named by its number and origin; no file is written.
  void puzzlesWithoutOneSolutionAreRefused_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("message");
    QTest::addRow("several solutions, second")
        << QStringList{"easy.quillor", "six-disjoint.quillor"}
        << QStringLiteral(
               "Puzzle 2, six-disjoint.quillor: This puzzle has %1 solutions; a sheet "
               "needs a puzzle with exactly one.")
               .arg(QLocale().toString(qulonglong{7962624}));
    QTest::addRow("no solution, first")
        << QStringList{"no-solution.quillor", "easy.quillor"}
        << "Puzzle 1, no-solution.quillor: This puzzle has no solution; a sheet needs a puzzle "
           "with exactly one.";
    QTest::addRow("no puzzle") << QStringList{} << "A booklet needs at least one puzzle.";
  }
  void puzzlesWithoutOneSolutionAreRefused() {
    QFETCH(QStringList, files);
    QFETCH(QString, message);
    std::vector<TBookletPuzzle> puzzles;
    for (const QString& file : files) puzzles.push_back(Example(file));
    const TBooklet booklet(puzzles, QPageSize::A4, false);
    QCOMPARE(booklet.Result.Outcome, TBookletResult::TOutcome::Refused);
    QCOMPARE(booklet.Result.Problem, message);
    QVERIFY(!QFile::exists(booklet.Pdf));
  }

  // A stop asked before or while the booklet is drawn: the outcome Stopped, and the file that
  // was there stays as it was.
  void aStoppedBookletWritesNoFile_data() {
    QTest::addColumn<bool>("before");
    QTest::addRow("stopped before") << true;
    QTest::addRow("stopped while drawing") << false;
  }
  void aStoppedBookletWritesNoFile() {
    QFETCH(bool, before);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("booklet.pdf"));
    {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("old");
    }
    // So many puzzles that drawing them takes seconds.
    const std::vector<TBookletPuzzle> puzzles(before ? 2 : 2000, Example("hard.quillor"));
    std::stop_source stop;
    if (before) stop.request_stop();
    TBookletResult result;
    std::thread drawing(
        [&] { result = WriteBookletPdf(path, puzzles, TBookletOptions{}, stop.get_token()); });
    if (!before) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      stop.request_stop();
    }
    drawing.join();
    QCOMPARE(result.Outcome, TBookletResult::TOutcome::Stopped);
    QVERIFY(result.Pdf.isEmpty());
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
  }

  // Puzzles made one a seed from the seed on, as --make --number makes them, each explained and
  // named by its made-comment line; the source names the list and the seeds. A stop gives up.
  void puzzlesMadeFromConsecutiveSeeds() {
    const std::optional<std::vector<std::string>> words =
        solver::ReadWordList("/usr/share/dict/american-english");
    if (!words) QSKIP("american-english (package wamerican) is not installed");
    const solver::TMakeRequest request{solver::TLevel::Hard, 1};
    const TBookletMade made = MakeBookletPuzzles(*words, request, 41, 3, "american-english", false);
    QCOMPARE(made.Failed.Problem, solver::TMadePuzzle::TProblem::None);
    QCOMPARE(made.Puzzles.size(), std::size_t{3});
    QCOMPARE(made.Source, QStringLiteral("american-english, seeds 41 to 43"));
    for (std::uint32_t i = 0; i < 3; ++i) {
      const solver::TMadePuzzle one = solver::MakePuzzle(*words, request, 41 + i);
      const TBookletPuzzle& puzzle = made.Puzzles[i];
      QCOMPARE(puzzle.Puzzle.Words, one.Puzzle.Words);
      QCOMPARE(puzzle.Origin, QStringLiteral("Hard, seed %1, from american-english").arg(41 + i));
      QCOMPARE(puzzle.Explanation.Solutions, std::uint64_t{1});
    }
    std::stop_source stop;
    stop.request_stop();
    const TBookletMade stopped =
        MakeBookletPuzzles(*words, request, 41, 3, "american-english", false, stop.get_token());
    QCOMPARE(stopped.Failed.Problem, solver::TMadePuzzle::TProblem::Stopped);
    QVERIFY(stopped.Puzzles.empty());
  }
};

QTEST_MAIN(TestBooklet)
#include "tst_Booklet.moc"
