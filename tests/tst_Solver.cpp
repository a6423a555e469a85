// The solver's values, without a window: letter masks, the letter relations, the order of
// promise, candidate sets, cleaning, the search and the count, for the built-in words and for
// puzzles of one's own.

#include <QTest>
#include <algorithm>
#include <bit>
#include <set>

#include "combo/UcomboV2.h"
#include "solver/CandidateSets.h"
#include "solver/Relations.h"
#include "solver/Search.h"
#include "solver/SolutionCount.h"
#include "tests/BuiltInLetterLines.h"

using namespace solver;

namespace {

using TLetters = std::array<std::string, DieCount>;

// The steps for `word` on `puzzle`: each die's sets as made, then cleaned, then the search.
struct TSteps {
  TSteps(const TPuzzle& puzzle, const std::string& word) : relations(Relate(puzzle)) {
    for (std::size_t d = 0; d < DieCount; ++d) {
      const char letter = word[d];
      made[d] = CandidateSets(letter, relations.Allowed[std::size_t(LetterIndex(letter))], combos);
      cleaned[d] = made[d];
      Clean(cleaned[d], relations);
    }
    choice = FindSolution(cleaned, puzzle.Words, puzzle.Letters);
  }
  QList<int> Counts(const TDiceSets& dice) const {
    return {int(dice[0].size()), int(dice[1].size()), int(dice[2].size()), int(dice[3].size())};
  }
  TRelations relations;
  UcomboV2::TComboSet combos{};
  TDiceSets made, cleaned;
  std::optional<TChoice> choice;
};

TPuzzle PuzzleOf(const char* words) { return CheckPuzzle(words).Puzzle; }

QStringList LettersOfChoice(const TChoice& choice) {
  QStringList dice;
  for (TLetterMask set : choice.Sets) dice << QString::fromStdString(LettersOf(set));
  return dice;
}

}  // namespace

class TestSolver : public QObject {
  Q_OBJECT

 private slots:
  void letterMask_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<TLetterMask>("mask");
    QTest::addRow("A is bit 0") << "A" << 0x00000001u;
    QTest::addRow("Z is bit 25") << "Z" << 0x02000000u;
    QTest::addRow("a word") << "BITE" << 0x00080112u;
    QTest::addRow("empty text") << "" << 0u;
    QTest::addRow("a repeated letter sets its bit once") << "AA" << 1u;
    QTest::addRow("die AHJTWZ") << "TAHJWZ" << 0x02480281u;
    QTest::addRow("die CFIMRS") << "ICFMRS" << 0x00061124u;
    QTest::addRow("die BGKLOU") << "LBGKOU" << 0x00104C42u;
    QTest::addRow("die DENPQY") << "EDNPQY" << 0x0101A018u;
    QTest::addRow("letters in another order") << "ZWJHAT" << 0x02480281u;
    std::string all;
    for (std::string_view word : PuzzleWords) all += word;
    QTest::addRow("all words together") << QString::fromStdString(all) << AllLettersMask;
  }
  void letterMask() {
    QFETCH(QString, text);
    QFETCH(TLetterMask, mask);
    QCOMPARE(LetterMask(text.toStdString()), mask);
    QCOMPARE(LetterMask(LettersOf(mask)), mask);
  }

  // Each letter's relations as masks: the letters it shares a word with, and the rest of the
  // die letters less itself.
  void relations_data() {
    QTest::addColumn<int>("letter");
    QTest::addColumn<QString>("notAllowed");
    QTest::addColumn<QString>("allowed");
    for (const auto& row : BuiltInLetterLines) {
      QTest::addRow("letter %c", row[0][0])
          << LetterIndex(row[0][0]) << QString(row[0] + 2) << QString(row[1] + 2);
    }
  }
  void relations() {
    QFETCH(int, letter);
    QFETCH(QString, notAllowed);
    QFETCH(QString, allowed);
    const TRelations relations = Relate(BuiltInPuzzle());
    QCOMPARE(relations.NotAllowed[std::size_t(letter)], LetterMask(notAllowed.toStdString()));
    QCOMPARE(relations.Allowed[std::size_t(letter)], LetterMask(allowed.toStdString()));
  }

  // The relation is symmetric and never holds a letter itself, for any puzzle.
  void relationsAreSymmetric() {
    for (const char* words :
         {"BITE BREW CLAY FLEW HELM JUMP JURY MUTE NIGH POST QUIZ RAGE TILE "
          "TREK TROD ZERO",
          "ABCD EFGH IJKL MNOP QRST UVWX", "ABCD ABEF CDEF GHIJ KLMN OPQR STUV"}) {
      const TRelations relations = Relate(PuzzleOf(words));
      for (int a = 0; a < LetterCount; ++a) {
        QVERIFY((relations.NotAllowed[std::size_t(a)] >> a & 1) == 0);
        QVERIFY((relations.Allowed[std::size_t(a)] >> a & 1) == 0);
        QCOMPARE(relations.NotAllowed[std::size_t(a)] & relations.Allowed[std::size_t(a)], 0u);
        for (int b = 0; b < LetterCount; ++b) {
          QCOMPARE(relations.NotAllowed[std::size_t(a)] >> b & 1,
                   relations.NotAllowed[std::size_t(b)] >> a & 1);
        }
      }
    }
  }

  void startingWordOrder() {
    const TPuzzle& puzzle = BuiltInPuzzle();
    const std::vector<std::string> expected = {"TILE", "MUTE", "TREK", "BITE", "ZERO", "RAGE",
                                               "BREW", "HELM", "TROD", "JURY", "FLEW", "QUIZ",
                                               "JUMP", "POST", "CLAY", "NIGH"};
    QCOMPARE(StartingWordOrder(puzzle, Relate(puzzle)), expected);
    QCOMPARE(Promise("TILE", Relate(puzzle)), 45);
    QCOMPARE(Promise("NIGH", Relate(puzzle)), 67);
  }

  // Only a word of four letters names the dice: the order leaves the shorter ones out.
  void startingWordOrderHasOnlyFullWords() {
    const TPuzzle own = PuzzleOf("without: Q Z\nA BC DEF GHIJ KLMN");
    const std::vector<std::string> order = StartingWordOrder(own, Relate(own));
    QCOMPARE(order, (std::vector<std::string>{"GHIJ", "KLMN"}));
  }

  // Puzzle -> starting word -> candidate sets made and left per die -> chosen sets and their
  // numbers -> the count of solutions.
  void steps_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("made");
    QTest::addColumn<QList<int>>("cleaned");
    QTest::addColumn<QStringList>("dice");  // the chosen sets' letters; empty for none
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<quint64>("count");
    const QString builtIn = QString::fromStdString(PuzzleText(BuiltInPuzzle()));
    QTest::addRow("built-in words from TILE")
        << builtIn << "TILE" << QList<int>{462, 1287, 1287, 56} << QList<int>{20, 62, 97, 9}
        << QStringList{"AHJTWZ", "CFIMRS", "BGKLOU", "DENPQY"} << QList<int>{6, 41, 47, 8}
        << quint64{1};
    QTest::addRow("built-in words from CLAY")
        << builtIn << "CLAY" << QList<int>{15504, 1287, 6188, 6188} << QList<int>{}
        << QStringList{"CFIMRS", "BGKLOU", "AHJTWZ", "DENPQY"} << QList<int>{493, 47, 381, 155}
        << quint64{1};
    QTest::addRow("built-in words from NIGH") << builtIn << "NIGH" << QList<int>{} << QList<int>{}
                                              << QStringList{"DENPQY", "CFIMRS", "BGKLOU", "AHJTWZ"}
                                              << QList<int>{491, 41, 183, 119} << quint64{1};
    // Six words of disjoint letters: a clean set holds one letter of each of the other five
    // words (4^5 sets), so set k + 1 takes letter k's base-4 digits from those words.
    QTest::addRow("six disjoint words")
        << "ABCD EFGH IJKL MNOP QRST UVWX"
        << "ABCD" << QList<int>{15504, 15504, 15504, 15504} << QList<int>{1024, 1024, 1024, 1024}
        << QStringList{"AEIMQU", "BFJNRV", "CGKOSW", "DHLPTX"} << QList<int>{1, 342, 683, 1024}
        << quint64{7962624};
    // V stands in no word: it is allowed beside every letter (I's 16 letters make 4,368 sets),
    // and the search puts it on the face the words leave, where Q was.
    QString lessQuiz = "without: Q X\n" + builtIn;
    lessQuiz.remove("QUIZ\n");
    QTest::addRow("built-in words less QUIZ, without: Q X, from TILE")
        << lessQuiz << "TILE" << QList<int>{462, 4368, 1287, 56} << QList<int>{51, 481, 187, 9}
        << QStringList{"AHJTWZ", "CFIMRS", "BGKLOU", "DENPVY"} << QList<int>{10, 239, 62, 8}
        << quint64{1};
    QTest::addRow("built-in words and AB CUP A, from TILE")
        << builtIn + "AB CUP A"
        << "TILE" << QList<int>{462, 1287, 1287, 56} << QList<int>{20, 60, 97, 8}
        << QStringList{"AHJTWZ", "CFIMRS", "BGKLOU", "DENPQY"} << QList<int>{6, 39, 47, 7}
        << quint64{1};
    // ABCD and ABEF put C, D, E and F on the two dice that A and B leave, so CDEF cannot be
    // thrown: every step runs and the search finds nothing.
    QTest::addRow("no solution") << "ABCD ABEF CDEF GHIJ KLMN OPQR STUV WXGK"
                                 << "ABCD" << QList<int>{} << QList<int>{} << QStringList{}
                                 << QList<int>{} << quint64{0};
  }
  void steps() {
    QFETCH(QString, words);
    QFETCH(QString, start);
    QFETCH(QList<int>, made);
    QFETCH(QList<int>, cleaned);
    QFETCH(QStringList, dice);
    QFETCH(QList<int>, numbers);
    QFETCH(quint64, count);
    const TPuzzleCheck check = CheckPuzzle(words.toStdString());
    QVERIFY(check.Usable);
    const TSteps steps(check.Puzzle, start.toStdString());
    if (!made.isEmpty()) QCOMPARE(steps.Counts(steps.made), made);
    if (!cleaned.isEmpty()) QCOMPARE(steps.Counts(steps.cleaned), cleaned);
    QCOMPARE(steps.choice.has_value(), !dice.isEmpty());
    if (steps.choice) {
      QCOMPARE(LettersOfChoice(*steps.choice), dice);
      QCOMPARE(QList<int>(steps.choice->Numbers.begin(), steps.choice->Numbers.end()), numbers);
      for (std::size_t d = 0; d < DieCount; ++d) {
        QCOMPARE(steps.cleaned[d][std::size_t(steps.choice->Numbers[d] - 1)],
                 steps.choice->Sets[d]);
      }
    }
    QCOMPARE(CountSolutions(check.Puzzle), count);
    QCOMPARE(FirstListedDice(check.Puzzle).has_value(), count > 0);
  }

  // Every starting word of the built-in puzzle finds the same four dice, each in the place of
  // the die that holds the word's letter.
  void everyStartingWordIsSolved_data() {
    QTest::addColumn<QString>("word");
    for (std::string_view word : PuzzleWords) {
      QTest::addRow("%s", std::string(word).c_str()) << QString::fromLatin1(word.data(), 4);
    }
  }
  void everyStartingWordIsSolved() {
    QFETCH(QString, word);
    const TSteps steps(BuiltInPuzzle(), word.toStdString());
    QVERIFY(steps.choice);
    const QStringList dice = {"AHJTWZ", "CFIMRS", "BGKLOU", "DENPQY"};
    const QStringList chosen = LettersOfChoice(*steps.choice);
    for (int d = 0; d < DieCount; ++d) {
      QVERIFY(chosen[d].contains(word[d]));
      QVERIFY(dice.contains(chosen[d]));
    }
    QCOMPARE(FirstListedDice(BuiltInPuzzle()),
             (std::optional<TLetters>{{"AHJTWZ", "CFIMRS", "BGKLOU", "DENPQY"}}));
  }

  // A die's sets: the starting letter with each choice of five of its ALLOWED letters, in
  // lexicographic order of the choices, each set once.
  void candidateSets() {
    const TSteps steps(BuiltInPuzzle(), "TILE");
    const TCandidateSets& die1 = steps.made[0];
    QCOMPARE(die1.front(), LetterMask("TACFGH"));
    QCOMPARE(die1[1], LetterMask("TACFGJ"));
    QCOMPARE(die1.back(), LetterMask("TNQWYZ"));
    QCOMPARE(steps.made[3].front(), LetterMask("ECDJNP"));
    QCOMPARE(steps.made[3].back(), LetterMask("ENPQSY"));
    for (std::size_t d = 0; d < DieCount; ++d) {
      const TCandidateSets& sets = steps.made[d];
      QCOMPARE(std::set<TLetterMask>(sets.begin(), sets.end()).size(), sets.size());
      for (TLetterMask set : sets) {
        QCOMPARE(std::popcount(set), FacesPerDie);
        QVERIFY(set & LetterBit("TILE"[d]));
      }
    }
    QCOMPARE(steps.cleaned[0].front(), LetterMask("TAFHJQ"));
    QCOMPARE(steps.cleaned[0][5], LetterMask("TAHJWZ"));
    QCOMPARE(steps.cleaned[0].back(), LetterMask("TCJNWZ"));
    QCOMPARE(steps.cleaned[3].front(), LetterMask("ECDJNQ"));
    QCOMPARE(steps.cleaned[3].back(), LetterMask("EDNQSY"));
  }

  void fewerThanFiveAllowedLettersGiveNoSets() {
    UcomboV2::TComboSet combos{};
    for (const char* allowed : {"", "A", "ABCD"}) {
      QVERIFY(CandidateSets('Z', LetterMask(allowed), combos).empty());
    }
    QCOMPARE(CandidateSets('Z', LetterMask("ABCDE"), combos), TCandidateSets{LetterMask("ZABCDE")});
  }

  void isValidCombo_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<bool>("valid");
    QTest::addRow("a solution die") << "TAHJWZ" << true;
    QTest::addRow("A and C share CLAY") << "TACFGH" << false;
    QTest::addRow("only the fifth and sixth conflict (QUIZ)") << "ADHJQZ" << false;
    QTest::addRow("only the first and last conflict (QUIZ)") << "QADHJZ" << false;
  }
  void isValidCombo() {
    QFETCH(QString, combo);
    QFETCH(bool, valid);
    QCOMPARE(IsValidCombo(LetterMask(combo.toStdString()), Relate(BuiltInPuzzle())), valid);
  }

  // Cleaning keeps the order of the sets it keeps and reports the count left only for removed
  // sets at indices that are multiples of 256; cleaning again removes nothing.
  void cleaningReportsAtMultiplesOf256() {
    const TRelations relations = Relate(BuiltInPuzzle());
    TCandidateSets sets;
    for (int i = 0; i < 600; ++i) sets.push_back(LetterMask(i % 2 == 0 ? "TACFGH" : "TAHJWZ"));
    std::vector<int> reports;
    Clean(sets, relations, [&](int setsLeft) { reports.push_back(setsLeft); });
    QCOMPARE(sets, TCandidateSets(300, LetterMask("TAHJWZ")));
    QCOMPARE(reports, (std::vector<int>{600 - 44, 600 - 172, 300}));
    reports.clear();
    Clean(sets, relations, [&](int setsLeft) { reports.push_back(setsLeft); });
    QCOMPARE(sets.size(), std::size_t{300});
    QVERIFY(reports.empty());
  }

  void anEmptyDieFindsNothing() {
    TSteps steps(BuiltInPuzzle(), "TILE");
    steps.cleaned[2].clear();
    QVERIFY(!FindSolution(steps.cleaned, BuiltInPuzzle().Words, AllLettersMask));
  }

  // The word count is exact: a letter found on two dice counts twice and fails the word as a
  // missing one does; letters are counted, not dice, one hit for each letter of the word.
  void theWordCheckWantsAHitPerLetter_data() {
    QTest::addColumn<QString>("die4");
    QTest::addColumn<QString>("extraWord");
    QTest::addColumn<bool>("passes");
    QTest::addRow("each letter on one die") << "EDNPQY"
                                            << "" << true;
    QTest::addRow("four letters on one die still count four") << "EDNPQY"
                                                              << "AHJT" << true;
    QTest::addRow("T on dice 1 and 4: TILE and others count five") << "EDNPQYT"
                                                                   << "" << false;
    QTest::addRow("Y on no die: CLAY and JURY count three") << "EDNPQV"
                                                            << "" << false;
    QTest::addRow("V of HAVE on no die") << "EDNPQY"
                                         << "HAVE" << false;
    QTest::addRow("a word of three letters, three hits") << "EDNPQY"
                                                         << "TIE" << true;
    QTest::addRow("a word of one letter") << "EDNPQY"
                                          << "A" << true;
    QTest::addRow("V of AV on no die") << "EDNPQY"
                                       << "AV" << false;
    QTest::addRow("a word of five letters, five hits") << "EDNPQY"
                                                       << "TILES" << false;
  }
  void theWordCheckWantsAHitPerLetter() {
    QFETCH(QString, die4);
    QFETCH(QString, extraWord);
    QFETCH(bool, passes);
    std::vector<std::string> words = BuiltInPuzzle().Words;
    if (!extraWord.isEmpty()) words.push_back(extraWord.toStdString());
    const std::array<TLetterMask, DieCount> sets = {LetterMask("TAHJWZ"), LetterMask("ICFMRS"),
                                                    LetterMask("LBGKOU"),
                                                    LetterMask(die4.toStdString())};
    QCOMPARE(CanThrowAllWords(sets, words), passes);
  }

  // A word no choice can throw leaves no solution, though the cleaned sets still cover.
  void wordsNoChoiceCanThrowLeaveNoSolution_data() {
    QTest::addColumn<QString>("word");
    QTest::addRow("a letter on no die") << "HAVE";
    QTest::addRow("a letter on no die, in a short word") << "AV";
    QTest::addRow("five letters") << "TILES";
  }
  void wordsNoChoiceCanThrowLeaveNoSolution() {
    QFETCH(QString, word);
    const TSteps steps(BuiltInPuzzle(), "TILE");
    std::vector<std::string> words = BuiltInPuzzle().Words;
    words.push_back(word.toStdString());
    QVERIFY(!FindSolution(steps.cleaned, words, AllLettersMask));
  }

  // A cover holds the puzzle's letters and nothing else: a set that also holds V is passed over
  // and the set after it is taken.
  void aCoverHoldsNoLetterBeyondTheDice_data() {
    QTest::addColumn<int>("die");
    QTest::addRow("V on die 1") << 0;
    QTest::addRow("V on die 4") << 3;
  }
  void aCoverHoldsNoLetterBeyondTheDice() {
    QFETCH(int, die);
    const std::array<std::string, DieCount> solution = {"TAHJWZ", "ICFMRS", "LBGKOU", "EDNPQY"};
    TDiceSets dice;
    for (std::size_t d = 0; d < DieCount; ++d) {
      if (int(d) == die) dice[d].push_back(LetterMask(solution[d] + "V"));
      dice[d].push_back(LetterMask(solution[d]));
    }
    const std::optional<TChoice> choice = FindSolution(dice, BuiltInPuzzle().Words, AllLettersMask);
    QVERIFY(choice);
    QCOMPARE(choice->Numbers[std::size_t(die)], 2);
  }
};

QTEST_GUILESS_MAIN(TestSolver)
#include "tst_Solver.moc"
