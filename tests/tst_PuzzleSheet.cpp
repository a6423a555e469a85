// The printed sheet as a PDF file, read back with poppler's tools: pdfinfo for the pages and their
// size, pdftotext -bbox for where every word stands, pdftoppm for the lines as drawn. The answer
// table's letters stand in their die's column, the written solution is all there, nothing leaves
// the margins, the nets are upright, apart and of one shape, turned lookalike letters are
// underlined; puzzles it must refuse; the page size a locale gets; the faces page 3 draws.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <queue>

#include "sheet/DiceNet.h"
#include "sheet/PuzzleSheet.h"
#include "solver/SolutionCount.h"
#include "tests/PdfPages.h"
#include "text/ExplanationText.h"

using namespace sheet;

namespace {

using TDice = std::array<std::string, solver::DieCount>;

using namespace pdf;

bool IsLetter(const TWord& word) {
  return word.Text.size() == 1 && word.Text.front() >= 'A' && word.Text.front() <= 'Z';
}

// Whether two words stand on one line: their boxes' middles at one height.
bool SameLine(const TWord& a, const TWord& b) {
  return std::abs(a.Box.center().y() - b.Box.center().y()) < a.Box.height() / 3;
}

// The word right of words[at] on its line; words[at] itself when there is none.
const TWord& WordAfter(const QList<TWord>& words, qsizetype at) {
  const TWord* next = &words[at];
  for (const TWord& word : words)
    if (SameLine(word, words[at]) && word.Box.left() > words[at].Box.right() &&
        (next == &words[at] || word.Box.left() < next->Box.left()))
      next = &word;
  return *next;
}

// The die of `dice` (from 0) that holds `letter`; dice.size() for none.
std::size_t DieOf(const std::array<std::string, 4>& dice, const QString& letter) {
  const char c = letter.toLatin1().front();
  return static_cast<std::size_t>(
      std::find_if(dice.begin(), dice.end(),
                   [c](const std::string& die) { return die.find(c) != std::string::npos; }) -
      dice.begin());
}

// Page `page` (from 1) of `pdf` in grey at `dpi`.
QImage PageImage(const QString& pdf, int page, int dpi) {
  QTemporaryDir dir;
  const QString prefix = dir.filePath(QStringLiteral("page"));
  Run(QStringLiteral("pdftoppm"),
      {"-singlefile", "-gray", "-png", "-r", QString::number(dpi), "-f", QString::number(page),
       "-l", QString::number(page), pdf, prefix});
  return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// Lighter than the grey of the tabs, darker than a thin line's antialiased edge.
constexpr int Dark = 192;
bool IsDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < Dark; }

// The boxes, in points, of the connected drawings of `image` (at `dpi`) at least `least` points
// wide and high: a net is one, its outline joining every line of it; no letter is that large.
QList<QRectF> Drawings(const QImage& image, int dpi, double least) {
  const int width = image.width(), height = image.height();
  std::vector<bool> seen(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  auto index = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
  const double scale = 72.0 / dpi;
  QList<QRectF> boxes;
  for (int y0 = 0; y0 < height; ++y0)
    for (int x0 = 0; x0 < width; ++x0) {
      if (seen[index(x0, y0)] || !IsDark(image, x0, y0)) continue;
      int left = x0, right = x0, top = y0, bottom = y0;
      std::queue<QPoint> open;
      open.push({x0, y0});
      seen[index(x0, y0)] = true;
      while (!open.empty()) {
        const QPoint p = open.front();
        open.pop();
        left = std::min(left, p.x()), right = std::max(right, p.x());
        top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int x = p.x() + dx, y = p.y() + dy;
            if (x < 0 || y < 0 || x >= width || y >= height || seen[index(x, y)] ||
                !IsDark(image, x, y))
              continue;
            seen[index(x, y)] = true;
            open.push({x, y});
          }
      }
      const QRectF box(left * scale, top * scale, (right - left + 1) * scale,
                       (bottom - top + 1) * scale);
      if (box.width() >= least && box.height() >= least) boxes.append(box);
    }
  return boxes;
}

// Whether the letter in `box` (points) of `image` (at `dpi`) is underlined: looking up from the
// bottom of its font box, the first ink is a bar across most of the letter with a clear row above
// it. A letter's own foot (E, L, Z) has ink straight above it; a round foot is narrow.
bool Underlined(const QImage& image, int dpi, const QRectF& box) {
  const double scale = dpi / 72.0;
  const int left = static_cast<int>(box.left() * scale),
            right = static_cast<int>(box.right() * scale);
  const int top = static_cast<int>(box.top() * scale),
            bottom = static_cast<int>(box.bottom() * scale);
  auto inkIn = [&](int y) {
    int ink = 0;
    for (int x = left; x <= right; ++x) ink += IsDark(image, x, y) ? 1 : 0;
    return ink;
  };
  int y = bottom;
  while (y > top && inkIn(y) == 0) --y;
  if (inkIn(y) * 2 < right - left) return false;
  while (y > top && inkIn(y) > 0) --y;
  const int clear = y;
  while (y > top && inkIn(y) == 0) --y;
  return clear > top && y < clear && y > top;
}

// Every word that throws one letter of each of `dice`, die 1 first: 6^4 words whose only
// solution is `dice`, since they put every two letters of different dice in a word together.
solver::TPuzzle EveryThrow(const TDice& dice) {
  std::string text;
  for (char a : dice[0])
    for (char b : dice[1])
      for (char c : dice[2])
        for (char d : dice[3]) text += std::string{a, b, c, d, ' '};
  return solver::CheckPuzzle(text).Puzzle;
}

// A puzzle, its explanation and the dice its sheet must show.
struct TFixture {
  solver::TPuzzle Puzzle;
  solver::TExplanation Explanation;
  TDice Dice;
};

const TDice& BuiltInDice() {
  static const TDice dice = *solver::FirstListedDice(solver::BuiltInPuzzle());
  return dice;
}

// The fixtures by name:
//   built-in       the sixteen words
//   free, short    the built-in dice with words of one to four letters that leave C and Q in no
//                  word, V and X on no die; its explanation as the solver gives one that is
//                  solved: the dice named after TILE, then the solution
//   many words     every throw of the built-in dice: the answer table goes on over pages
//   long solution  the built-in words with their steps four times over: the written solution
//                  goes on over pages
TFixture Fixture(const QString& name) {
  if (name == QLatin1String("free, short")) {
    std::vector<std::string> words = {"I", "AM", "ZIG"};
    for (std::string_view word : solver::PuzzleWords)
      if (word != "QUIZ" && word != "ZERO" && word != "CLAY") words.emplace_back(word);
    TFixture fixture{solver::PuzzleOfWords(words, solver::LetterMask("VX")), {}, BuiltInDice()};
    solver::TExplanation& explanation = fixture.Explanation;
    explanation.Steps.push_back({.Claims = {{'T', 1}, {'I', 2}, {'L', 3}, {'E', 4}},
                                 .Rule = solver::TRule::NamedDice,
                                 .Word = "TILE"});
    explanation.Outcome = solver::TExplanation::TOutcome::Solved;
    for (std::size_t die = 0; die < fixture.Dice.size(); ++die)
      explanation.Dice[die] = solver::LetterMask(fixture.Dice[die]);
    explanation.Solutions = 1;
    explanation.Level = solver::TLevel::Easy;
    return fixture;
  }
  TFixture fixture{
      name == QLatin1String("many words") ? EveryThrow(BuiltInDice()) : solver::BuiltInPuzzle(),
      {},
      BuiltInDice()};
  fixture.Explanation = solver::Explain(fixture.Puzzle);
  if (name == QLatin1String("long solution")) {
    const std::vector<solver::TStep> steps = fixture.Explanation.Steps;
    for (int copy = 1; copy < 4; ++copy)
      fixture.Explanation.Steps.insert(fixture.Explanation.Steps.end(), steps.begin(), steps.end());
  }
  return fixture;
}

// A fixture's sheet written in a temporary folder and read back.
struct TSheet {
  QTemporaryDir Dir;
  QString Pdf;
  QString Problem;
  QList<TPage> Pages;

  TSheet(const TFixture& fixture, QPageSize::PageSizeId size)
      : Pdf(Dir.filePath(QStringLiteral("sheet.pdf"))) {
    TSheetOptions options;
    options.PageSize = QPageSize(size);
    Problem = WritePuzzlePdf(Pdf, fixture.Puzzle, fixture.Explanation, options);
    if (Problem.isEmpty()) Pages = ReadPages(Pdf);
  }
  // The first page of the answer (from 0): the one headed "Answer" after the puzzle's.
  qsizetype AnswerPage() const {
    for (qsizetype page = 1; page < Pages.size(); ++page)
      if (!Pages[page].Words.isEmpty() && Pages[page].Words.front().Text == QLatin1String("Answer"))
        return page;
    return Pages.size();
  }
  // The words of the answer's pages: all from its first to the dice to make.
  QList<TWord> AnswerWords() const {
    QList<TWord> words;
    for (qsizetype page = AnswerPage(); page + 1 < Pages.size(); ++page) words += Pages[page].Words;
    return words;
  }
};

void AddFixtureRows() {
  QTest::addColumn<QString>("fixture");
  QTest::addColumn<QPageSize::PageSizeId>("size");
  for (const char* name : {"built-in", "free, short", "many words", "long solution"})
    for (const auto& [sizeName, size] :
         {std::pair{"A4", QPageSize::A4}, std::pair{"Letter", QPageSize::Letter}})
      QTest::addRow("%s, %s", name, sizeName) << QString::fromLatin1(name) << size;
}

}  // namespace

class TestPuzzleSheet : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"})
      if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
        QSKIP("pdfinfo, pdftotext and pdftoppm (poppler-utils) are needed to read the sheet back");
  }

  // The pages as pdfinfo counts them, each of the size asked: the puzzle first, the dice to make
  // last, the answer on every page between.
  void pagesInOrderAndOfTheSizeAsked_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::addColumn<QString>("pdfinfoSize");
    QTest::addRow("built-in, A4") << "built-in" << QPageSize::A4 << "595 x 842 pts (A4)";
    QTest::addRow("built-in, Letter")
        << "built-in" << QPageSize::Letter << "612 x 792 pts (letter)";
    QTest::addRow("many words, A4") << "many words" << QPageSize::A4 << "595 x 842 pts (A4)";
    QTest::addRow("long solution, Letter")
        << "long solution" << QPageSize::Letter << "612 x 792 pts (letter)";
  }
  void pagesInOrderAndOfTheSizeAsked() {
    QFETCH(QString, fixture);
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(QString, pdfinfoSize);
    const TSheet sheet(Fixture(fixture), size);
    QCOMPARE(sheet.Problem, QString());
    const QString info = Run(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "999", sheet.Pdf});
    const int pages = InfoField(info, QStringLiteral("Pages")).toInt();
    QCOMPARE(pages, sheet.Pages.size());
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    for (int page = 1; page <= pages; ++page)
      QCOMPARE(InfoField(info, QStringLiteral("Page\\s+%1 size").arg(page)), pdfinfoSize);
    QCOMPARE(InfoField(info, QStringLiteral("Title")), QStringLiteral("Letter Dice Puzzle"));
    QCOMPARE(InfoField(info, QStringLiteral("Creator")), QStringLiteral("Quillor"));

    auto opens = [&](int page, const QString& text) {
      const QList<TWord>& words = sheet.Pages[page - 1].Words;
      return !words.isEmpty() && words.front().Text.startsWith(text);
    };
    QVERIFY(opens(1, QStringLiteral("Letter")));
    const int answer = static_cast<int>(sheet.AnswerPage()) + 1;
    QVERIFY(answer < pages);
    for (int page = 2; page < answer; ++page) QVERIFY(opens(page, QStringLiteral("Words,")));
    for (int page = answer; page < pages; ++page)
      QVERIFY2(opens(page, QStringLiteral("Answer")), qPrintable(QString::number(page)));
    QVERIFY(opens(pages, QStringLiteral("Dice")));
  }

  // Page 1 names the level, the letters on no die, those in no word and the word to start with.
  void puzzlePageNamesWhatHelps_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("built-in") << "built-in"
                              << QStringList{"Level: Easy", "V and X are on no die.",
                                             "Start with TILE:"};
    QTest::addRow("free, short") << "free, short"
                                 << QStringList{"V and X are on no die.",
                                                "C and Q are in no word: they go on the faces",
                                                "Start with TILE:"};
  }
  void puzzlePageNamesWhatHelps() {
    QFETCH(QString, fixture);
    QFETCH(QStringList, lines);
    const TFixture values = Fixture(fixture);
    const TSheet sheet(values, QPageSize::A4);
    QCOMPARE(sheet.Problem, QString());
    QStringList texts;
    for (const TWord& word : sheet.Pages.front().Words) texts << word.Text;
    const QString text = texts.join(' ');
    for (const QString& line : lines) QVERIFY2(text.contains(line), qPrintable(line));
    // Every word once, whatever its length.
    for (const std::string& word : values.Puzzle.Words)
      QCOMPARE(texts.count(QString::fromStdString(word)), 1);
  }

  // The dice lines read Die k and its six letters; each table row's letters stand each in the
  // column of the die that holds it, one for each letter of the word; every word has its row.
  void answerReadsBackInItsColumns_data() { AddFixtureRows(); }
  void answerReadsBackInItsColumns() {
    QFETCH(QString, fixture);
    QFETCH(QPageSize::PageSizeId, size);
    const TFixture values = Fixture(fixture);
    const TSheet sheet(values, size);
    QCOMPARE(sheet.Problem, QString());

    // The dice lines: "Die", its number and six letters, on page 2.
    const QList<TWord>& first = sheet.Pages[sheet.AnswerPage()].Words;
    int diceLines = 0;
    for (qsizetype i = 0; i < first.size(); ++i) {
      if (first[i].Text != QLatin1String("Die")) continue;
      QList<TWord> letters;
      for (const TWord& word : first)
        if (IsLetter(word) && SameLine(word, first[i]) && word.Box.left() > first[i].Box.left())
          letters.append(word);
      if (letters.isEmpty()) continue;  // the table's head
      std::sort(letters.begin(), letters.end(),
                [](const TWord& a, const TWord& b) { return a.Box.left() < b.Box.left(); });
      QString read;
      for (const TWord& letter : letters) read += letter.Text;
      const int die = WordAfter(first, i).Text.toInt();
      QCOMPARE(die, ++diceLines);
      QCOMPARE(read, QString::fromStdString(values.Dice[static_cast<std::size_t>(die - 1)]));
    }
    QCOMPARE(diceLines, solver::DieCount);

    // The table: every head "Word Die 1 ... Die 4" opens a block; its rows are the puzzle's
    // words below it that start where the head does, above the written solution.
    QSet<QString> puzzleWords;
    for (const std::string& word : values.Puzzle.Words) puzzleWords << QString::fromStdString(word);
    QHash<QString, int> rowsOf;
    for (qsizetype page = sheet.AnswerPage(); page + 1 < sheet.Pages.size(); ++page) {
      const QList<TWord>& words = sheet.Pages[page].Words;
      double end = sheet.Pages[page].Size.height();
      for (const TWord& word : words)
        if (word.Text == QLatin1String("solution,")) end = std::min(end, word.Box.top());
      for (const TWord& head : words) {
        if (head.Text != QLatin1String("Word")) continue;
        std::array<double, solver::DieCount> columns{};  // the middles of the heads "Die k"
        for (qsizetype i = 0; i < words.size(); ++i) {
          const TWord& number = WordAfter(words, i);
          const int die = number.Text.toInt();
          if (words[i].Text == QLatin1String("Die") && SameLine(words[i], head) &&
              words[i].Box.left() > head.Box.left() && die >= 1 && die <= solver::DieCount &&
              columns[static_cast<std::size_t>(die - 1)] == 0)
            columns[static_cast<std::size_t>(die - 1)] =
                (words[i].Box.left() + number.Box.right()) / 2;
        }
        for (const double column : columns) QVERIFY(column > head.Box.left());
        const double halfCell = (columns[1] - columns[0]) / 2;
        for (const TWord& row : words) {
          if (!puzzleWords.contains(row.Text) ||
              std::abs(row.Box.left() - head.Box.left()) > BoxSlackPoints ||
              row.Box.top() <= head.Box.top() || row.Box.top() >= end)
            continue;
          ++rowsOf[row.Text];
          QString letters;
          for (const TWord& letter : words) {
            if (!IsLetter(letter) || !SameLine(letter, row) ||
                letter.Box.left() < row.Box.right() ||
                letter.Box.center().x() > columns.back() + halfCell)
              continue;
            letters += letter.Text;
            const std::size_t die = DieOf(values.Dice, letter.Text);
            QVERIFY2(die < values.Dice.size(), qPrintable(letter.Text));
            QVERIFY2(std::abs(letter.Box.center().x() - columns[die]) < halfCell,
                     qPrintable(row.Text + ": " + letter.Text));
          }
          std::sort(letters.begin(), letters.end());
          QString expected = row.Text;
          std::sort(expected.begin(), expected.end());
          QCOMPARE(letters, expected);
        }
      }
    }
    for (const std::string& word : values.Puzzle.Words)
      QCOMPARE(rowsOf.value(QString::fromStdString(word)), 1);
    QCOMPARE(rowsOf.size(), static_cast<qsizetype>(values.Puzzle.Words.size()));
  }

  // Every line of the written solution, word for word and in order, on the answer's pages.
  void writtenSolutionIsAllThere_data() { AddFixtureRows(); }
  void writtenSolutionIsAllThere() {
    QFETCH(QString, fixture);
    QFETCH(QPageSize::PageSizeId, size);
    const TFixture values = Fixture(fixture);
    const TSheet sheet(values, size);
    QCOMPARE(sheet.Problem, QString());
    QStringList read;
    for (const TWord& word : sheet.AnswerWords()) read << word.Text;
    qsizetype from = 0;
    for (const QString& line : text::ExplanationLines(values.Explanation)) {
      const QStringList words = line.split(' ', Qt::SkipEmptyParts);
      qsizetype at = from;
      for (; at + words.size() <= read.size(); ++at)
        if (read.mid(at, words.size()) == words) break;
      QVERIFY2(at + words.size() <= read.size(),
               qPrintable(line + " | " + read.mid(from, 40).join(' ')));
      from = at + words.size();
    }
  }

  // No word of any page stands in the margins.
  void everyWordInsideTheMargins_data() { AddFixtureRows(); }
  void everyWordInsideTheMargins() {
    QFETCH(QString, fixture);
    QFETCH(QPageSize::PageSizeId, size);
    const TSheet sheet(Fixture(fixture), size);
    QCOMPARE(sheet.Problem, QString());
    for (qsizetype page = 0; page < sheet.Pages.size(); ++page) {
      const QRectF inside = InsideMargins(sheet.Pages[page].Size);
      for (const TWord& word : sheet.Pages[page].Words)
        QVERIFY2(inside.contains(word.Box),
                 qPrintable(QStringLiteral("page %1: %2").arg(page + 1).arg(word.Text)));
    }
  }

  // The blank dice of page 1 and the nets of the last page: four each, inside the margins, none
  // over another, upright crosses of one shape (three faces by four, and a tab below on those to
  // make); the letters on the nets stand upright, each inside a net, and the page's heading
  // reads across.
  void netsUprightApartAndOfOneShape_data() {
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::addRow("A4") << QPageSize::A4;
    QTest::addRow("Letter") << QPageSize::Letter;
    QTest::addRow("A5") << QPageSize::A5;
  }
  void netsUprightApartAndOfOneShape() {
    QFETCH(QPageSize::PageSizeId, size);
    const TSheet sheet(Fixture("built-in"), size);
    QCOMPARE(sheet.Problem, QString());
    constexpr int Dpi = 100;
    const QSizeF page = sheet.Pages.front().Size;
    const QRectF inside = InsideMargins(page);
    const int last = static_cast<int>(sheet.Pages.size());
    for (const auto& [number, rows] : {std::pair{1, BlankNetRows}, std::pair{last, NetRows}}) {
      // A net is at least 30 mm across, a letter less than 20 mm.
      const QList<QRectF> nets =
          Drawings(PageImage(sheet.Pdf, number, Dpi), Dpi, 25 * PointsPerMillimetre);
      QCOMPARE(nets.size(), solver::DieCount);
      for (qsizetype i = 0; i < nets.size(); ++i) {
        QVERIFY2(inside.contains(nets[i]), qPrintable(QString::number(number)));
        QVERIFY(std::abs(nets[i].height() / nets[i].width() - rows / NetColumns) < 0.05);
        for (qsizetype j = i + 1; j < nets.size(); ++j) QVERIFY(!nets[i].intersects(nets[j]));
      }
      if (number != last) continue;
      int letters = 0;
      for (const TWord& word : sheet.Pages.back().Words) {
        if (word.Text == QLatin1String("Make")) QVERIFY(word.Box.width() > word.Box.height());
        if (!IsLetter(word)) continue;
        ++letters;
        QVERIFY2(word.Box.height() > word.Box.width(), qPrintable(word.Text));
        QVERIFY(std::any_of(nets.begin(), nets.end(),
                            [&](const QRectF& net) { return net.contains(word.Box.center()); }));
      }
      QCOMPARE(letters, solver::DieLetterCount);
    }
  }

  // M, N, W and Z are underlined on the nets, no other letter is.
  void turnedLookalikesUnderlined() {
    const TSheet sheet(Fixture("built-in"), QPageSize::A4);
    QCOMPARE(sheet.Problem, QString());
    constexpr int Dpi = 150;
    const QImage image = PageImage(sheet.Pdf, static_cast<int>(sheet.Pages.size()), Dpi);
    int underlined = 0;
    for (const TWord& word : sheet.Pages.back().Words) {
      if (!IsLetter(word)) continue;
      const bool lookalike =
          TurnedLookalikes.find(word.Text.toLatin1().front()) != std::string_view::npos;
      QCOMPARE(Underlined(image, Dpi, word.Box), lookalike);
      underlined += lookalike ? 1 : 0;
    }
    QCOMPARE(underlined, static_cast<int>(TurnedLookalikes.size()));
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
    QCOMPARE(problem, "\"" + path + "\" could not be saved: No such file or directory.");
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

  // Faces of the size asked where the page holds them upright, A4 and Letter alike; smaller
  // only where it cannot.
  void netFacesFitThePage_data() {
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("face");
    QTest::addRow("A4, 30 mm") << QPageSize::A4 << 30.0 << 30.0;
    QTest::addRow("Letter, 30 mm") << QPageSize::Letter << 30.0 << 30.0;
    QTest::addRow("A4, 20 mm") << QPageSize::A4 << 20.0 << 20.0;
    QTest::addRow("A4, 40 mm shrunk to the width") << QPageSize::A4 << 40.0 << 31.6;
    QTest::addRow("Letter, 32 mm shrunk to the height") << QPageSize::Letter << 32.0 << 30.8;
    QTest::addRow("A5, 30 mm shrunk") << QPageSize::A5 << 30.0 << 21.3;
  }
  void netFacesFitThePage() {
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(double, asked);
    QFETCH(double, face);
    const QSizeF paint =
        DefaultPageLayout(QPageSize(size)).paintRect(QPageLayout::Millimeter).size();
    QCOMPARE(NetFaceMillimetres(paint, asked), face);
  }
};

QTEST_MAIN(TestPuzzleSheet)
#include "tst_PuzzleSheet.moc"
