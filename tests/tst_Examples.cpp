// The example puzzles installed with the program, read from the source tree as the program opens
// a file: each usable, with the number of solutions and the level its name promises, and no word
// to spare where it is made of as few words as it can be.

#include <QDir>
#include <QTest>
#include <optional>
#include <string>

#include "solver/Explanation.h"
#include "solver/Puzzle.h"
#include "solver/PuzzleMaker.h"
#include "solver/SolutionCount.h"
#include "text/PuzzleFile.h"

using namespace solver;

namespace {

struct TExample {
  const char* File;
  std::uint64_t Solutions;
  std::optional<TLevel> Level;  // none for a puzzle without exactly one solution
  // Whether every word is needed: without any one, the puzzle is unusable or has another count
  // of solutions or another level.
  bool Minimal;
};

// Every file of examples/, and nothing else is there.
const TExample Examples[] = {
    {"built-in.quillor", 1, TLevel::Easy, false},
    {"six-disjoint.quillor", 7'962'624, std::nullopt, true},
    {"easy.quillor", 1, TLevel::Easy, true},
    {"medium.quillor", 1, TLevel::Medium, true},
    {"hard.quillor", 1, TLevel::Hard, true},
    {"expert.quillor", 1, TLevel::Expert, true},
    {"no-solution.quillor", 0, std::nullopt, true},
};

QString LevelColumn(const std::optional<TLevel>& level) {
  return level ? QString::fromUtf8(LevelName(*level).data(), qsizetype(LevelName(*level).size()))
               : QStringLiteral("none");
}

QString Path(const QString& file) { return QStringLiteral(QUILLOR_EXAMPLES_DIR "/") + file; }

// The count of solutions and the level, as the name of an example gives them.
struct TKind {
  std::uint64_t Solutions = 0;
  std::optional<TLevel> Level;
  bool operator==(const TKind&) const = default;
};

TKind KindOf(const TPuzzle& puzzle) {
  const std::uint64_t solutions = CountSolutions(puzzle);
  if (solutions != 1) return {solutions, std::nullopt};
  return {solutions, Explain(puzzle).Level};
}

}  // namespace

class TestExamples : public QObject {
  Q_OBJECT

 private slots:
  void folderHoldsTheExamplesOnly() {
    QStringList expected;
    for (const TExample& example : Examples) expected << QString::fromLatin1(example.File);
    expected.sort();
    const QStringList found =
        QDir(QStringLiteral(QUILLOR_EXAMPLES_DIR))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    QCOMPARE(found, expected);
  }

  void exampleIsWhatItsNameSays_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<qulonglong>("solutions");
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("minimal");
    for (const TExample& example : Examples) {
      QTest::addRow("%s", example.File)
          << QString::fromLatin1(example.File) << qulonglong(example.Solutions)
          << LevelColumn(example.Level) << example.Minimal;
    }
  }

  void exampleIsWhatItsNameSays() {
    QFETCH(QString, file);
    QFETCH(qulonglong, solutions);
    QFETCH(QString, level);
    QFETCH(bool, minimal);
    const text::TPuzzleFileRead read = text::ReadPuzzleFile(Path(file));
    QVERIFY2(read.Ok, qPrintable(read.Problem));
    // It says what it is in a comment first.
    QVERIFY(read.Text.startsWith(QStringLiteral("# Example: ")));
    const TKind kind = KindOf(read.Puzzle);
    QCOMPARE(qulonglong(kind.Solutions), solutions);
    QCOMPARE(LevelColumn(kind.Level), level);
    if (file == QStringLiteral("built-in.quillor")) {
      QCOMPARE(read.Puzzle.Words, BuiltInPuzzle().Words);
    }
    if (!minimal) return;
    for (std::size_t i = 0; i < read.Puzzle.Words.size(); ++i) {
      std::vector<std::string> words = read.Puzzle.Words;
      const std::string dropped = words[i];
      words.erase(words.begin() + std::ptrdiff_t(i));
      const TPuzzle less = PuzzleOfWords(words);
      QVERIFY2(!IsUsable(less) || !(KindOf(less) == kind),
               qPrintable(QStringLiteral("%1 is not needed").arg(QString::fromStdString(dropped))));
    }
  }
};

QTEST_GUILESS_MAIN(TestExamples)
#include "tst_Examples.moc"
