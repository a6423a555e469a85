// The printed sheet as a PDF file, read back with poppler's pdfinfo and pdftotext: three pages of
// the page size asked, the words and the dice's letters as text; puzzles it must refuse; the page
// size a locale gets; the faces page 3 draws.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "sheet/PuzzleSheet.h"
#include "solver/SolutionCount.h"

using namespace sheet;

namespace {

// The output of `program` run on `arguments`; fails the test when it does not run cleanly.
QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning().noquote() << program << "failed:" << process.errorString()
                         << process.readAllStandardError();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// "Pages:           3" -> "3".
QString InfoField(const QString& info, const QString& field) {
  const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                QRegularExpression::MultilineOption);
  return line.match(info).captured(1).trimmed();
}

// The words of a page's text: runs of non-blanks.
QSet<QString> TextWords(const QString& text) {
  const QStringList words =
      text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  return QSet<QString>(words.begin(), words.end());
}

// The text of one page; with `layout`, its lines as they stand on the page.
QString PageText(const QString& pdf, int page, bool layout = false) {
  QStringList arguments = {
      QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf,
      QStringLiteral("-")};
  if (layout) arguments.prepend(QStringLiteral("-layout"));
  return Run(QStringLiteral("pdftotext"), arguments);
}

// Every word that throws one letter of each of `dice`, die 1 first: 6^4 words whose only
// solution is `dice`, since they put every two letters of different dice in a word together.
solver::TPuzzle EveryThrow(const std::array<std::string, solver::DieCount>& dice) {
  std::string text;
  for (char a : dice[0])
    for (char b : dice[1])
      for (char c : dice[2])
        for (char d : dice[3]) text += std::string{a, b, c, d, ' '};
  return solver::CheckPuzzle(text).Puzzle;
}

}  // namespace

class TestPuzzleSheet : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext and pdfinfo (poppler-utils) are needed to read the sheet back");
  }

  void builtInWordsGiveThreePages_data() {
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::addColumn<QString>("pdfinfoSize");
    QTest::addRow("A4") << QPageSize::A4 << QStringLiteral("595 x 842 pts (A4)");
    QTest::addRow("Letter") << QPageSize::Letter << QStringLiteral("612 x 792 pts (letter)");
  }
  void builtInWordsGiveThreePages() {
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(QString, pdfinfoSize);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    TSheetOptions options;
    options.PageSize = QPageSize(size);
    const solver::TPuzzle& puzzle = solver::BuiltInPuzzle();
    QCOMPARE(WritePuzzlePdf(pdf, puzzle, options), QString());

    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    QCOMPARE(InfoField(info, QStringLiteral("Pages")), QStringLiteral("3"));
    QCOMPARE(InfoField(info, QStringLiteral("Page size")), pdfinfoSize);
    QCOMPARE(InfoField(info, QStringLiteral("Title")), QStringLiteral("Letter Dice Puzzle"));
    QCOMPARE(InfoField(info, QStringLiteral("Creator")), QStringLiteral("Quillor"));

    const QString puzzlePage = PageText(pdf, 1);
    QVERIFY2(puzzlePage.contains(QStringLiteral("Level: Easy")), qPrintable(puzzlePage));
    const QSet<QString> puzzleWords = TextWords(puzzlePage);
    const QSet<QString> answerWords = TextWords(PageText(pdf, 2));
    for (const std::string& word : puzzle.Words) {
      QVERIFY2(puzzleWords.contains(QString::fromStdString(word)), word.c_str());
      QVERIFY2(answerWords.contains(QString::fromStdString(word)), word.c_str());
    }
    // The answer's dice, a letter a face, and the same letters on the nets of page 3.
    const QString netsPage = PageText(pdf, 3);
    QVERIFY2(netsPage.contains(QStringLiteral("each face is 30 mm wide")), qPrintable(netsPage));
    const QSet<QString> netLetters = TextWords(netsPage);
    const auto dice = solver::FirstListedDice(puzzle);
    QVERIFY(dice);
    // The answer's lines with their blanks squeezed: "Die 1 A H J T W Z".
    const QString answerLines =
        PageText(pdf, 2, true)
            .replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    int number = 0;
    for (const std::string& die : *dice) {
      const QString letters =
          QStringLiteral("Die %1 ").arg(++number) +
          QString::fromStdString(die).split(QString(), Qt::SkipEmptyParts).join(' ');
      QVERIFY2(answerLines.contains(letters), qPrintable(letters));
      for (const char letter : die) QVERIFY(netLetters.contains(QString(QLatin1Char(letter))));
    }
  }

  // More words than pages 1 and 2 hold: they go on, and every word is on the sheet twice.
  void manyWordsContinueOnFurtherPages() {
    const auto dice = solver::FirstListedDice(solver::BuiltInPuzzle());
    QVERIFY(dice);
    const solver::TPuzzle puzzle = EveryThrow(*dice);
    QCOMPARE(solver::CountSolutions(puzzle), 1u);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("many.pdf"));
    QCOMPARE(WritePuzzlePdf(pdf, puzzle, {}), QString());
    const int pages =
        InfoField(Run(QStringLiteral("pdfinfo"), {pdf}), QStringLiteral("Pages")).toInt();
    QVERIFY2(pages > 3, qPrintable(QString::number(pages)));
    const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const std::string& word : puzzle.Words)
      QVERIFY2(text.count(QString::fromStdString(word)) >= 2, word.c_str());
    QVERIFY(PageText(pdf, pages).contains(QStringLiteral("Dice to Make")));
  }

  void puzzlesWithoutOneSolutionAreRefused_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("message");
    QTest::addRow("six disjoint words, several solutions")
        << QStringLiteral("ABCD EFGH IJKL MNOP QRST UVWX")
        << QStringLiteral("This puzzle has %1 solutions; a sheet needs a puzzle with exactly one.")
               .arg(QLocale().toString(qulonglong{7962624}));
    QTest::addRow("no solution")
        << QStringLiteral("ABCD ABCE DEFG HIJK LMNO PQRS TUVW WXAB")
        << QStringLiteral("This puzzle has no solution; a sheet needs a puzzle with exactly one.");
    QTest::addRow("not a puzzle of 24 letters") << QStringLiteral("ABCD")
                                                << QStringLiteral(
                                                       "These words are not a puzzle for four dice "
                                                       "of 24 letters.");
  }
  void puzzlesWithoutOneSolutionAreRefused() {
    QFETCH(QString, words);
    QFETCH(QString, message);
    solver::TPuzzle puzzle = solver::CheckPuzzle(words.toStdString()).Puzzle;
    if (puzzle.Words.empty()) puzzle.Words = {words.toStdString()};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("refused.pdf"));
    QCOMPARE(WritePuzzlePdf(pdf, puzzle, {}), message);
    QVERIFY(!QFile::exists(pdf));
  }

  void unwritablePathIsNamed() {
    const QString path = QStringLiteral("/nonexistent-folder/sheet.pdf");
    const QString problem = WritePuzzlePdf(path, solver::BuiltInPuzzle(), {});
    QVERIFY2(problem.startsWith(QStringLiteral("Cannot write ") + path + ':'), qPrintable(problem));
  }

  void pageSizeFollowsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::addRow("United States") << QStringLiteral("en_US") << QPageSize::Letter;
    QTest::addRow("Canada, English") << QStringLiteral("en_CA") << QPageSize::Letter;
    QTest::addRow("Canada, French") << QStringLiteral("fr_CA") << QPageSize::Letter;
    QTest::addRow("Mexico") << QStringLiteral("es_MX") << QPageSize::Letter;
    QTest::addRow("Philippines") << QStringLiteral("en_PH") << QPageSize::Letter;
    QTest::addRow("United Kingdom") << QStringLiteral("en_GB") << QPageSize::A4;
    QTest::addRow("Germany") << QStringLiteral("de_DE") << QPageSize::A4;
    QTest::addRow("Spain") << QStringLiteral("es_ES") << QPageSize::A4;
    QTest::addRow("Japan") << QStringLiteral("ja_JP") << QPageSize::A4;
    QTest::addRow("C locale") << QStringLiteral("C") << QPageSize::A4;
  }
  void pageSizeFollowsTheLocale() {
    QFETCH(QString, locale);
    QFETCH(QPageSize::PageSizeId, size);
    QCOMPARE(DefaultPageSize(QLocale(locale)).id(), size);
  }

  // Faces of the size asked where the page holds them, upright first; smaller only where it
  // cannot, turned where that gives the larger face.
  void netFacesFitThePage_data() {
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("face");
    QTest::addColumn<bool>("across");
    QTest::addRow("A4, 30 mm upright") << QPageSize::A4 << 30.0 << 30.0 << false;
    QTest::addRow("Letter, 30 mm across") << QPageSize::Letter << 30.0 << 30.0 << true;
    QTest::addRow("A4, 20 mm upright") << QPageSize::A4 << 20.0 << 20.0 << false;
    QTest::addRow("A4, 40 mm shrunk") << QPageSize::A4 << 40.0 << 31.3 << false;
    QTest::addRow("Letter, 32 mm shrunk across") << QPageSize::Letter << 32.0 << 30.3 << true;
    QTest::addRow("A5, 30 mm shrunk") << QPageSize::A5 << 30.0 << 20.9 << false;
  }
  void netFacesFitThePage() {
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(double, asked);
    QFETCH(double, face);
    QFETCH(bool, across);
    const QSizeF paint =
        DefaultPageLayout(QPageSize(size)).paintRect(QPageLayout::Millimeter).size();
    const TNetLayout layout = NetLayout(paint, asked);
    QCOMPARE(layout.FaceMillimetres, face);
    QCOMPARE(layout.Across, across);
  }
};

QTEST_MAIN(TestPuzzleSheet)
#include "tst_PuzzleSheet.moc"
