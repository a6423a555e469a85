// The solver page's lines made from the solver's values: the two letter lists, combo lines and
// the solution listing.

#include <QTest>

#include "combo/UcomboV2.h"
#include "solver/CandidateSets.h"
#include "tests/BuiltInLetterLines.h"
#include "window/SolverLines.h"

using namespace solver;

class TestSolverLines : public QObject {
  Q_OBJECT

 private slots:
  void letterLists_data() {
    QTest::addColumn<QString>("notAllowed");
    QTest::addColumn<QString>("allowed");
    for (const auto& row : BuiltInLetterLines)
      QTest::addRow("letter %c", row[0][0]) << row[0] << row[1];
  }
  // Each NOT-allowed line lists its letters in order of first appearance (W of E at BREW, not
  // FLEW), each ALLOWED line alphabetically.
  void letterLists() {
    QFETCH(QString, notAllowed);
    QFETCH(QString, allowed);
    const int n = LetterIndex(notAllowed.toLatin1()[0]);
    const std::vector<std::string> unShared = window::NotAllowedLines(BuiltInPuzzle());
    const std::vector<std::string> shared = window::AllowedLines(Relate(BuiltInPuzzle()));
    QCOMPARE(unShared.size(), std::size_t(LetterCount));
    QCOMPARE(shared.size(), std::size_t(LetterCount));
    QCOMPARE(QString::fromStdString(unShared[std::size_t(n)]), notAllowed);
    QCOMPARE(QString::fromStdString(shared[std::size_t(n)]), allowed);
  }

  // A puzzle of one's own: the letters in the order its words give them, and its own letters
  // allowed.
  void ownPuzzleLetterLines() {
    const TPuzzle own = CheckPuzzle("DCBA EFGH IJKL MNOP QRST UVWY").Puzzle;
    // DCBA gives A its neighbours in the word's own order; sorted, the line would read A:BCD.
    QCOMPARE(window::NotAllowedLines(own)[0], std::string("A:DCB"));
    QCOMPARE(window::NotAllowedLines(own)[23], std::string("X:"));
    QCOMPARE(window::AllowedLines(Relate(own))[0], std::string("A:EFGHIJKLMNOPQRSTUVWY"));
    // X is in no word, so it conflicts with nothing and all 24 letters in use are allowed beside
    // it. Z is absent because this puzzle does not use it either.
    QCOMPARE(window::AllowedLines(Relate(own))[23], std::string("X:ABCDEFGHIJKLMNOPQRSTUVWY"));
  }

  // A free letter (V below, and E of the one-letter word) shares no word: its NOT-allowed line
  // lists none, its ALLOWED line the other 23 letters of the dice. Q, on no die, is allowed
  // beside none of them and allows all 24.
  void freeLetterLines() {
    const TPuzzle own =
        CheckPuzzle(
            "without: Q X\nBITE BREW CLAY FLEW HELM JUMP JURY MUTE NIGH POST RAGE TILE TREK "
            "TROD ZERO E")
            .Puzzle;
    QVERIFY(IsUsable(own));
    const std::vector<std::string> notAllowed = window::NotAllowedLines(own);
    const std::vector<std::string> allowed = window::AllowedLines(Relate(own));
    QCOMPARE(notAllowed[std::size_t(LetterIndex('V'))], std::string("V:"));
    QCOMPARE(allowed[std::size_t(LetterIndex('V'))], std::string("V:ABCDEFGHIJKLMNOPRSTUWYZ"));
    QCOMPARE(allowed[std::size_t(LetterIndex('Q'))], std::string("Q:ABCDEFGHIJKLMNOPRSTUVWYZ"));
    // U, out of QUIZ, is allowed beside I and Z now, and beside V.
    QCOMPARE(allowed[std::size_t(LetterIndex('U'))], std::string("U:ABCDFGHIKLNOSVWZ"));
    QCOMPARE(notAllowed[std::size_t(LetterIndex('E'))], std::string("E:BITRWFLHMUAGKZO"));
  }

  void tileLines() {
    const TPuzzle& puzzle = BuiltInPuzzle();
    const TRelations relations = Relate(puzzle);
    UcomboV2::TComboSet combos{};
    TDiceSets dice;
    for (std::size_t d = 0; d < DieCount; ++d) {
      const char letter = "TILE"[d];
      dice[d] = CandidateSets(letter, relations.Allowed[std::size_t(LetterIndex(letter))], combos);
    }
    const std::vector<std::string> die1 = window::ComboLines('T', dice[0]);
    QCOMPARE(die1.front(), std::string("TACFGH"));
    QCOMPARE(die1[1], std::string("TACFGJ"));
    QCOMPARE(die1.back(), std::string("TNQWYZ"));
    QCOMPARE(window::ComboLines('E', dice[3]).back(), std::string("ENPQSY"));
    // Clean changes the sets in place, so the lines of the full sets have to be checked before
    // this point.
    for (auto& sets : dice) Clean(sets, relations);
    const std::optional<TChoice> choice = FindSolution(dice, puzzle.Words, puzzle.Letters);
    QVERIFY(choice);
    const std::vector<std::string> expected = {"TAHJWZ (Combo #6)",
                                               "ICFMRS (Combo #41)",
                                               "LBGKOU (Combo #47)",
                                               "EDNPQY (Combo #8)",
                                               "",
                                               "Solution with sorted face letters",
                                               "AHJTWZ (Combo #6)",
                                               "CFIMRS (Combo #41)",
                                               "BGKLOU (Combo #47)",
                                               "DENPQY (Combo #8)"};
    QCOMPARE(window::SolutionListing("TILE", *choice), expected);
    // Four dice, a blank line and the heading take places 0 to 5, so the sorted line of die d is
    // at 6 + d.
    for (int d = 0; d < DieCount; ++d) {
      QCOMPARE(window::SortedSolutionLine(*choice, d), expected[std::size_t(6 + d)]);
    }
  }
};

QTEST_GUILESS_MAIN(TestSolverLines)
#include "tst_SolverLines.moc"
