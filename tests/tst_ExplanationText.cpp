// The explanation's lines in the user's language: the built-in words' whole explanation, the
// reason of every rule, the last lines and the level line, and German.

#include <QTest>

#include "solver/Explanation.h"
#include "widgets/Translations.h"
#include "text/ExplanationText.h"

using namespace solver;
using TKind = TContradiction::TKind;
using TOutcome = TExplanation::TOutcome;

Q_DECLARE_METATYPE(solver::TStep)
Q_DECLARE_METATYPE(solver::TExplanation)

namespace {

TStep Trial(TContradiction contradiction, int depth = 1) {
  return TStep{.Claims = {{'A', 3, false}},
               .Rule = TRule::Trial,
               .Supposition = TClaim{'A', 3, true},
               .Contradiction = std::move(contradiction),
               .Depth = depth};
}

TExplanation NoSolution(TContradiction contradiction) {
  return TExplanation{.Outcome = TOutcome::NoSolution, .Contradiction = std::move(contradiction)};
}

const TContradiction WithoutDie{.Kind = TKind::LetterWithoutDie, .Letter = 'X'};
const TContradiction Overfull{.Kind = TKind::DieOverfull, .Die = 2};
const TContradiction Short{.Kind = TKind::DieShort, .Die = 2};
const TContradiction WordWithoutDie{.Kind = TKind::WordWithoutDie, .Die = 3, .Word = "CLAY"};
const TContradiction WordOnOneDie{.Kind = TKind::WordOnOneDie, .Die = 3, .Word = "CLAY"};
const TContradiction DiceOverfull{
    .Kind = TKind::DiceOverfull, .Letters = LetterMask("ABC"), .Dice = 0b0011, .FreeFaces = 2};

}  // namespace

class TestExplanationText : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { widgets::InstallTranslations(QLocale::c()); }

  void builtInWords() {
    const TExplanation explanation = Explain(BuiltInPuzzle());
    const QStringList expected = {
        "1. T on die 1, I on die 2, L on die 3, E on die 4: the dice are named after TILE",
        "2. B not on die 1, D not on die 1, K not on die 1, M not on die 1, O not on die 1, P not "
        "on die 1, R not on die 1, S not on die 1, U not on die 1: partners of T on die 1",
        "3. B not on die 2, G not on die 2, H not on die 2, N not on die 2, Q not on die 2, U not "
        "on die 2, Z not on die 2: partners of I on die 2",
        "4. A not on die 3, C not on die 3, F not on die 3, H not on die 3, M not on die 3, W not "
        "on die 3, Y not on die 3: partners of L on die 3",
        "5. A not on die 4, B not on die 4, F not on die 4, G not on die 4, H not on die 4, K not "
        "on die 4, M not on die 4, O not on die 4, R not on die 4, U not on die 4, W not on die 4, "
        "Z not on die 4: partners of E on die 4",
        "6. B on die 3: the only die left for B",
        "7. R not on die 3: partners of B on die 3",
        "8. H on die 1: the only die left for H",
        "9. G not on die 1, N not on die 1: partners of H on die 1",
        "10. G on die 3: the only die left for G",
        "11. N not on die 3: partners of G on die 3",
        "12. M on die 2: the only die left for M",
        "13. J not on die 2, P not on die 2: partners of M on die 2",
        "14. N on die 4: the only die left for N",
        "15. R on die 2: the only die left for R",
        "16. A not on die 2, D not on die 2, K not on die 2, O not on die 2, W not on die 2, Y not "
        "on die 2: partners of R on die 2",
        "17. A on die 1: the only die left for A",
        "18. C not on die 1, Y not on die 1: partners of A on die 1",
        "19. K on die 3: the only die left for K",
        "20. O on die 3: the only die left for O",
        "21. D not on die 3, P not on die 3, S not on die 3, Z not on die 3: partners of O on die "
        "3",
        "22. D on die 4: the only die left for D",
        "23. P on die 4: the only die left for P",
        "24. J not on die 4, S not on die 4: partners of P on die 4",
        "25. S on die 2: the only die left for S",
        "26. U on die 3: the only die left for U",
        "27. J not on die 3, Q not on die 3: die 3 is full",
        "28. J on die 1: the only die left for J",
        "29. W on die 1: the only die left for W",
        "30. F not on die 1: partners of W on die 1",
        "31. F on die 2: the only die left for F",
        "32. Y on die 4: the only die left for Y",
        "33. C not on die 4: partners of Y on die 4",
        "34. C on die 2: the only die left for C",
        "35. Z on die 1: the only die left for Z",
        "36. Q not on die 1: die 1 is full",
        "37. Q on die 4: the only die left for Q",
        "Solved: 1 = AHJTWZ, 2 = CFIMRS, 3 = BGKLOU, 4 = DENPQY",
    };
    QCOMPARE(text::ExplanationLines(explanation), expected);
    QCOMPARE(text::LevelLine(explanation), "Level: Easy");
    QCOMPARE(text::StepLine(1, explanation.Steps.front()), expected.front());
  }

  void reasons_data() {
    QTest::addColumn<TStep>("step");
    QTest::addColumn<QString>("reason");
    QTest::addRow("the only place in a word") << TStep{.Claims = {{'F', 3, true}},
                                                       .Rule = TRule::OnlyPlaceInWord,
                                                       .Word = "ZTFA",
                                                       .Letters = LetterMask("F"),
                                                       .Dice = 0b0100}
                                              << "the only letter of ZTFA that can go on die 3";
    QTest::addRow("a die's count, one letter")
        << TStep{.Rule = TRule::CountOnDie, .Letters = LetterMask("A"), .Dice = 0b1000}
        << "die 4 has one free face and only A can go on it";
    QTest::addRow("a die's count, two letters")
        << TStep{.Rule = TRule::CountOnDie, .Letters = LetterMask("AB"), .Dice = 0b1000}
        << "die 4 has 2 free faces and only A and B can go on it";
    QTest::addRow("tied letters") << TStep{.Rule = TRule::TiedLetters,
                                           .Word = "CLAY",
                                           .Letters = LetterMask("AC"),
                                           .Dice = 0b0011}
                                  << "A and C of CLAY can only go on dice 1 and 2";
    QTest::addRow("tied dice, one letter")
        << TStep{.Rule = TRule::TiedDice, .Letters = LetterMask("K"), .Dice = 0b0101}
        << "K can only go on dice 1 and 3, which have one free face";
    QTest::addRow("tied dice, three letters")
        << TStep{.Rule = TRule::TiedDice, .Letters = LetterMask("KBA"), .Dice = 0b1100}
        << "A, B and K can only go on dice 3 and 4, which have 3 free faces";
    QTest::addRow("one word fills a die")
        << TStep{.Rule = TRule::WordsFillDie, .Words = {"CLAY"}, .Dice = 0b0010}
        << "die 2 has one free face, which CLAY needs";
    QTest::addRow("words fill a die")
        << TStep{.Rule = TRule::WordsFillDie, .Words = {"CLAY", "JUMP", "NOSE"}, .Dice = 0b0010}
        << "die 2 has 3 free faces, one for each of CLAY, JUMP and NOSE, which have no letter for "
           "it in common";
    QTest::addRow("trial: a letter without a die")
        << Trial(WithoutDie) << "if A were on die 3, X would have no die left";
    QTest::addRow("trial: an overfull die")
        << Trial(Overfull) << "if A were on die 3, die 2 would hold more than six letters";
    QTest::addRow("trial: a short die")
        << Trial(Short) << "if A were on die 3, die 2 could not get six letters";
    QTest::addRow("trial: a word without a letter for a die")
        << Trial(WordWithoutDie) << "if A were on die 3, no letter of CLAY could go on die 3";
    QTest::addRow("trial: a word with two letters on a die")
        << Trial(WordOnOneDie) << "if A were on die 3, CLAY would have two letters on die 3";
    QTest::addRow("trial: overfull dice")
        << Trial(DiceOverfull)
        << "if A were on die 3, A, B and C could only go on dice 1 and 2, which would not have "
           "room for them all";
    QTest::addRow("trial with trials inside")
        << Trial(WithoutDie, 3) << "if A were on die 3, X would have no die left (trials 3 deep)";
  }
  void reasons() {
    QFETCH(TStep, step);
    QFETCH(QString, reason);
    QCOMPARE(text::ReasonText(step), reason);
  }

  void lastLines_data() {
    QTest::addColumn<TExplanation>("explanation");
    QTest::addColumn<QString>("line");
    QTest::addRow("stuck, the count's digits grouped")
        << Explain(CheckPuzzle("ABCD EFGH IJKL MNOP QRST UVWX").Puzzle)
        << "Stuck: 7,962,624 solutions; open letters: EFGHIJKLMNOPQRSTUVWX";
    QTest::addRow("no solution: a word")
        << Explain(CheckPuzzle("ABCD ABCE DEFG HIJK LMNO PQRS TUVW XFHL").Puzzle)
        << "No solution: no letter of ABCE can go on die 1";
    QTest::addRow("no solution: a letter")
        << NoSolution(WithoutDie) << "No solution: X has no die left";
    QTest::addRow("no solution: an overfull die")
        << NoSolution(Overfull) << "No solution: die 2 holds more than six letters";
    QTest::addRow("no solution: a short die")
        << NoSolution(Short) << "No solution: die 2 cannot get six letters";
    QTest::addRow("no solution: a word with two letters on a die")
        << NoSolution(WordOnOneDie) << "No solution: CLAY has two letters on die 3";
    QTest::addRow("no solution: overfull dice")
        << NoSolution(DiceOverfull)
        << "No solution: A, B and C can only go on dice 1 and 2, which have no room for them all";
  }
  void lastLines() {
    QFETCH(TExplanation, explanation);
    QFETCH(QString, line);
    QCOMPARE(text::ExplanationLines(explanation).back(), line);
    QCOMPARE(text::LevelLine(explanation), "Level: none");
  }

  void german() {
    QVERIFY(widgets::InstallTranslations(QLocale(QLocale::German, QLocale::Germany)));
    const TExplanation explanation = Explain(BuiltInPuzzle());
    const QStringList lines = text::ExplanationLines(explanation);
    QCOMPARE(lines.front(), QString::fromUtf8("1. T auf Würfel 1, I auf Würfel 2, L auf Würfel 3, "
                                              "E auf Würfel 4: die Würfel sind nach TILE benannt"));
    QCOMPARE(lines.back(), QString::fromUtf8("Gelöst: 1 = AHJTWZ, 2 = CFIMRS, 3 = BGKLOU, "
                                             "4 = DENPQY"));
    QCOMPARE(text::LevelLine(explanation), "Stufe: Leicht");
    QCOMPARE(text::ReasonText(Trial(WithoutDie)),
             QString::fromUtf8("wäre A auf Würfel 3, hätte X keinen Würfel mehr"));
  }
};

QTEST_GUILESS_MAIN(TestExplanationText)
#include "tst_ExplanationText.moc"
