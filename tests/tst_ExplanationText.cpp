// The explanation's lines in the user's language: the built-in words' whole explanation, the
// reason of every rule, the last lines and the level line, and German.

#include <QTest>

#include "solver/Explanation.h"
#include "text/ExplanationText.h"
#include "widgets/Translations.h"

using namespace solver;
using TKind = TContradiction::TKind;
using solver::TCause;
using TOutcome = TExplanation::TOutcome;

// Lets Qt's meta-type system carry the two solver types, since addColumn, the data rows and QFETCH
// store and hand back values through it.
Q_DECLARE_METATYPE(solver::TStep)
Q_DECLARE_METATYPE(solver::TExplanation)

namespace {

// Builds a trial step by hand, without the solver. Its claim, A not on die 3, is the negation of
// its supposition, so reasons made from it open with "if A were on die 3". The chain is left empty
// for callers to fill. A depth of 1 adds nothing to the text, while 3 adds "(trials 3 deep)".
TStep Trial(TContradiction contradiction, int depth = 1) {
  return TStep{.Claims = {{'A', 3, false}},
               .Rule = TRule::Trial,
               .Supposition = TClaim{'A', 3, true},
               .Contradiction = std::move(contradiction),
               .Depth = depth};
}

// Sets no steps, so a row made with it tests the wording of the last line alone, apart from what
// the solver would find.
TExplanation NoSolution(TContradiction contradiction) {
  return TExplanation{.Outcome = TOutcome::NoSolution, .Contradiction = std::move(contradiction)};
}

// These contradictions serve both trial reasons and last lines: a trial words them as "would
// have", a "No solution" line as plain fact. Sharing one value lets the two wordings be compared
// for the same data.
const TContradiction WithoutDie{.Kind = TKind::LetterWithoutDie, .Letter = 'X'};
const TContradiction Overfull{.Kind = TKind::DieOverfull, .Die = 2};
// Five letters are one fewer than the six faces a die has to fill, which is what makes the die
// short.
const TContradiction Short{.Kind = TKind::DieShort, .Die = 2, .Letters = LetterMask("ABCDE")};
const TContradiction WordWithoutDie{.Kind = TKind::WordWithoutDie, .Die = 3, .Word = "CLAY"};
const TContradiction WordOnOneDie{.Kind = TKind::WordOnOneDie, .Die = 3, .Word = "CLAY"};
// In a dice mask the lowest bit is die 1, so 0b0011 means dice 1 and 2, whereas a Die field holds
// the number itself. Three letters against two free faces is the contradiction; the texts name the
// letters and dice but not the number of faces.
const TContradiction DiceOverfull{
    .Kind = TKind::DiceOverfull, .Letters = LetterMask("ABC"), .Dice = 0b0011, .FreeFaces = 2};

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table first, and the
// slot of the same name without the ending then runs once for each row, so the two names must stay
// in step.
class TestExplanationText : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test and each data row, even when a check has failed and left the test early.
  // Without it the German texts would stay installed and the English expectations of later tests
  // would fail.
  void cleanup() { widgets::InstallTranslations(QLocale::c()); }

  void builtInWords() {
    const TExplanation explanation = Explain(BuiltInPuzzle());
    const QStringList expected = {
        "1. T on die 1, I on die 2, L on die 3, E on die 4: TILE names the dice",
        "2. B on die 3: completes BITE",
        "3. H on die 1: HELM keeps it off dice 3 and 4, NIGH off die 2",
        "4. M on die 2: completes HELM",
        "5. U on die 3: completes MUTE",
        "6. G on die 3: NIGH keeps it off dice 1 and 2, RAGE off die 4",
        "7. N on die 4: completes NIGH",
        "8. P on die 4: JUMP keeps it off dice 2 and 3, POST off die 1",
        "9. J on die 1: completes JUMP",
        "10. R on die 2: BREW keeps it off dice 3 and 4, JURY off die 1",
        "11. A on die 1: completes RAGE",
        "12. K on die 3: completes TREK",
        "13. W on die 1: completes BREW",
        "14. F on die 2: completes FLEW",
        "15. Y on die 4: completes JURY",
        "16. C on die 2: completes CLAY",
        "17. O on die 3: POST keeps it off dice 1 and 4, TROD off die 2",
        "18. D on die 4: completes TROD",
        "19. S on die 2: completes POST",
        "20. Z on die 1: completes ZERO",
        "21. Q on die 4: completes QUIZ",
        "Solved: 1 = AHJTWZ, 2 = CFIMRS, 3 = BGKLOU, 4 = DENPQY",
    };
    // Compares the whole list, so numbering, the order of steps, the wording and the closing
    // "Solved" line are all fixed at once. A change in the order in which the solver tries its
    // rules shows up here too.
    QCOMPARE(text::ExplanationLines(explanation), expected);
    QCOMPARE(text::LevelLine(explanation), "Level: Easy");
    // The number is passed in, as a step doesn't know its own place. It counts from 1, so the
    // first step with number 1 must give the same text as the first line.
    QCOMPARE(text::StepLine(1, explanation.Steps.front()), expected.front());
  }

  // The whole explanation of a puzzle that takes trials, pinned: its trials' chains run the
  // same rules as the steps, so a rule dropped from either changes it.
  void expertExample() {
    // Unlike the built-in words, these need suppositions, at steps 2, 7, 8 and 11. The text goes
    // through CheckPuzzle, which turns the spaced words into the puzzle that Explain takes.
    const TExplanation explanation =
        Explain(CheckPuzzle("FRSQ YHKR VRXY UNTO MEJD MEAU XQFW JQOP BUSH TGWI CMGO").Puzzle);
    // In step 2, A holds one face of die 3 and five words need one each, 1 + 5 = 6, so no face is
    // left for F, K, Q or W. Later reasons cite earlier steps by number: step 22 rules out die 1
    // by step 21, die 2 by step 5 and die 3 by TGWI, leaving die 4. Adding or dropping a step
    // therefore changes those references as well as the numbering.
    const QStringList expected = {
        "1. M on die 1, E on die 2, A on die 3, U on die 4: MEAU names the dice",
        "2. O on die 3: if O were on die 2, F, K, Q and W could not go on die 3 (UNTO, MEJD, "
        "CMGO, BUSH and VRXY would fill die 3), X would be on die 3 (XQFW), S on die 3 (FRSQ) and "
        "YHKR would have no letter for die 3",
        "3. J on die 4: MEJD keeps it off dice 1 and 2, JQOP off die 3",
        "4. D on die 3: completes MEJD",
        "5. F not on die 2, I not on die 2, K not on die 2: UNTO, JQOP, CMGO, BUSH and VRXY fill "
        "die 2",
        "6. F not on die 3, K not on die 3: TGWI, BUSH and VRXY fill die 3",
        "7. F on die 4: if F were on die 1, Q would be on die 2 (JQOP), S on die 3 and R on die 4 "
        "(FRSQ), K on die 1 and H on die 2 (YHKR) and VRXY would have two letters on die 3",
        "8. H not on die 3: if H were on die 3, FRSQ would have no letter for die 3",
        "9. I not on die 3: YHKR, XQFW and BUSH fill die 3",
        "10. W on die 3: TGWI has no other letter for it",
        "11. H on die 2: if H were on die 1, K would be on die 4 (YHKR), Q on die 1 (FRSQ), X on "
        "die 2 (XQFW) and YHKR would have no letter for die 2",
        "12. Q on die 2: FRSQ has no other letter for it",
        "13. P on die 1: completes JQOP",
        "14. X on die 1: completes XQFW",
        "15. R on die 3: FRSQ keeps it off dice 2 and 4, VRXY off die 1",
        "16. S on die 1: completes FRSQ",
        "17. B on die 3: completes BUSH",
        "18. Y on die 4: YHKR keeps it off dice 2 and 3, VRXY off die 1",
        "19. K on die 1: completes YHKR",
        "20. V on die 2: completes VRXY",
        "21. I not on die 1: UNTO needs die 1's last face",
        "22. I on die 4: TGWI keeps it off die 3, step 21 off die 1, step 5 off die 2",
        "23. G on die 2: TGWI keeps it off dice 3 and 4, CMGO off die 1",
        "24. C on die 4: completes CMGO",
        "25. T on die 1: completes TGWI",
        "26. N on die 2: completes UNTO",
        "Solved: 1 = KMPSTX, 2 = EGHNQV, 3 = ABDORW, 4 = CFIJUY",
    };
    QCOMPARE(text::ExplanationLines(explanation), expected);
    QCOMPARE(text::LevelLine(explanation), "Level: Expert");
  }

  // The column names must match the variable names in the QFETCH calls of reasons(), which looks
  // the values up by them. The rows fill in just the fields their rule's text draws on, and many
  // leave the claims out because ReasonText gives only the part after the colon.
  void reasons_data() {
    QTest::addColumn<TStep>("step");
    QTest::addColumn<QString>("reason");
    using TCauseKind = TCause::TKind;
    QTest::addRow("a placement that completes its word")
        << TStep{.Rule = TRule::LastDie,
                 .Causes = {{.Word = "BITE", .Letters = "TIE", .Dice = 0b1011}}}
        << "completes BITE";
    // The masks 0b0011 and 0b0100 together rule out dice 1 to 3, leaving die 4. The verb "keeps
    // it" is written for the first word and left out for the second.
    QTest::addRow("a placement by two words")
        << TStep{.Rule = TRule::LastDie,
                 .Causes = {{.Word = "WOVE", .Letters = "WE", .Dice = 0b0011},
                            {.Word = "SOAR", .Letters = "A", .Dice = 0b0100}}}
        << "WOVE keeps it off dice 1 and 2, SOAR off die 3";
    // A full die has wording of its own, so the step after it must still bring the verb "keeps
    // it". Causes that set no kind, as in the rows above, are read as words.
    QTest::addRow("a placement by a full die and steps")
        << TStep{.Rule = TRule::LastDie,
                 .Causes = {{.Kind = TCauseKind::FullDie, .Dice = 0b0001},
                            {.Kind = TCauseKind::Step, .Dice = 0b0110, .Step = 7}}}
        << "die 1 is full, step 7 keeps it off dice 2 and 3";
    // The reason speaks of the letters in general, so V and Z don't appear in it.
    QTest::addRow("free letters") << TStep{.Rule = TRule::Elimination, .Letters = LetterMask("VZ")}
                                  << "by elimination, the letters in no word fill the free faces";
    // "It" stands for the die, which a full step line has already named in the claim before the
    // colon.
    QTest::addRow("the only place in a word") << TStep{.Claims = {{'F', 3, true}},
                                                       .Rule = TRule::OnlyPlaceInWord,
                                                       .Word = "ZTFA",
                                                       .Letters = LetterMask("F"),
                                                       .Dice = 0b0100}
                                              << "ZTFA has no other letter for it";
    // One letter takes the singular, "last face" and "it"; the next row's two letters take "two
    // free faces" and "them".
    QTest::addRow("a die's count, one letter")
        << TStep{.Rule = TRule::CountOnDie, .Letters = LetterMask("A"), .Dice = 0b1000}
        << "die 4's last face: only A can go on it";
    QTest::addRow("a die's count, two letters")
        << TStep{.Rule = TRule::CountOnDie, .Letters = LetterMask("AB"), .Dice = 0b1000}
        << "die 4's two free faces: only A and B can go on them";
    // A letter mask keeps no order, so the order must come from the word: C before A, as in CLAY.
    // Where no word is involved, as with the tied dice below, the letters come out alphabetically,
    // and the mask of "KBA" reads A, B and K.
    QTest::addRow("tied letters, in the word's order")
        << TStep{.Rule = TRule::TiedLetters,
                 .Word = "CLAY",
                 .Letters = LetterMask("AC"),
                 .Dice = 0b0011}
        << "C and A of CLAY need dice 1 and 2 between them";
    // The letters are as many as the free faces of the dice taken together: here one letter and
    // one face over two dice, in the next row but one letter group of three for three faces.
    QTest::addRow("tied dice, one letter")
        << TStep{.Rule = TRule::TiedDice, .Letters = LetterMask("K"), .Dice = 0b0101}
        << "K can only go on dice 1 and 3 and fills their one free face";
    QTest::addRow("tied dice, three letters")
        << TStep{.Rule = TRule::TiedDice, .Letters = LetterMask("KBA"), .Dice = 0b1100}
        << "A, B and K can only go on dice 3 and 4 and fill their three free faces";
    // A single word needs the die's "last face", while several words "fill" it. They are listed in
    // the order given, not sorted.
    QTest::addRow("one word fills a die")
        << TStep{.Rule = TRule::WordsFillDie, .Words = {"CLAY"}, .Dice = 0b0010}
        << "CLAY needs die 2's last face";
    QTest::addRow("words fill a die")
        << TStep{.Rule = TRule::WordsFillDie, .Words = {"WHIZ", "DUSK", "GRIM"}, .Dice = 0b0010}
        << "WHIZ, DUSK and GRIM fill die 2";
    // Starts from a contradiction with a word, so that the sentence ends in a clause about CLAY
    // after the links.
    TStep chained = Trial(WordWithoutDie);
    // Each link takes a different form. The five claims on W, Z and H are grouped by letters that
    // share the same dice: W and Z are off both 3 and 4 and make one clause, H is off die 4 alone
    // and makes another, and WHIZ is named once after both. The inner trial is only mentioned as
    // "a further trial", without its own supposition.
    chained.Chain = {TStep{.Claims = {{'K', 2, true}}, .Rule = TRule::LastDie, .Word = "DANK"},
                     TStep{.Claims = {{'G', 2, true}}, .Rule = TRule::CountOnDie, .Dice = 0b0010},
                     TStep{.Claims = {{'J', 4, false}, {'L', 4, false}},
                           .Rule = TRule::TiedDice,
                           .Letters = LetterMask("AB"),
                           .Dice = 0b1100},
                     TStep{.Claims = {{'W', 3, false},
                                      {'Z', 3, false},
                                      {'W', 4, false},
                                      {'Z', 4, false},
                                      {'H', 4, false}},
                           .Rule = TRule::TiedLetters,
                           .Word = "WHIZ"},
                     TStep{.Claims = {{'M', 1, false}},
                           .Rule = TRule::Trial,
                           .Supposition = TClaim{'M', 1, true}}};
    QTest::addRow("trial: a chain, each link with its word")
        << chained
        << "if A were on die 3, K would be on die 2 (DANK), G would fill die 2, J and L could not "
           "go on die 4 (A and B would fill dice 3 and 4), W and Z could not go on dice 3 or 4 and "
           "H could not go on die 4 (WHIZ), M could not go on die 1 (a further trial) and CLAY "
           "would have no letter for die 3";
    QTest::addRow("trial: a letter without a die")
        << Trial(WithoutDie) << "if A were on die 3, X would have no die left";
    QTest::addRow("trial: an overfull die")
        << Trial(Overfull) << "if A were on die 3, die 2 would hold more than six letters";
    QTest::addRow("trial: a short die")
        << Trial(Short) << "if A were on die 3, only A, B, C, D and E could go on die 2";
    QTest::addRow("trial: a word without a letter for a die")
        << Trial(WordWithoutDie) << "if A were on die 3, CLAY would have no letter for die 3";
    QTest::addRow("trial: a word with two letters on a die")
        << Trial(WordOnOneDie) << "if A were on die 3, CLAY would have two letters on die 3";
    // The free faces number two for three letters, but the text says only that there is no room
    // for them all.
    QTest::addRow("trial: overfull dice")
        << Trial(DiceOverfull)
        << "if A were on die 3, A, B and C could only go on dice 1 and 2, which would not have "
           "room for them all";
    // The same contradiction as in the row for a letter without a die, so the depth in brackets is
    // the sole difference.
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
    // ABCD names the dice, and the other five words share no letters, so each can be laid out in
    // 4! = 24 ways: 24 to the fifth power is 7,962,624. The twenty letters from E to X stay open.
    QTest::addRow("stuck, the count's digits grouped")
        << Explain(CheckPuzzle("ABCD EFGH IJKL MNOP QRST UVWX").Puzzle)
        << "Stuck: 7,962,624 solutions; open letters: EFGHIJKLMNOPQRSTUVWX";
    // A puzzle solved for real, unlike the hand-made rows below. ABCD and ABCE share three
    // letters, so D and E would have to be on one die, yet DEFG has both and needs them on
    // different dice. The line tells the contradiction the solver ended on.
    QTest::addRow("no solution: a word")
        << Explain(CheckPuzzle("ABCD ABCE DEFG HIJK LMNO PQRS TUVW XFHL").Puzzle)
        << "No solution: no letter of ABCD can go on die 2";
    QTest::addRow("no solution: a letter")
        << NoSolution(WithoutDie) << "No solution: X has no die left";
    QTest::addRow("no solution: an overfull die")
        << NoSolution(Overfull) << "No solution: die 2 holds more than six letters";
    QTest::addRow("no solution: a short die")
        << NoSolution(Short) << "No solution: only A, B, C, D and E can go on die 2";
    QTest::addRow("no solution: a word with two letters on a die")
        << NoSolution(WordOnOneDie) << "No solution: CLAY has two letters on die 3";
    QTest::addRow("no solution: overfull dice")
        << NoSolution(DiceOverfull)
        << "No solution: A, B and C can only go on dice 1 and 2, which have no room for them all";
  }
  void lastLines() {
    QFETCH(TExplanation, explanation);
    QFETCH(QString, line);
    // The outcome is the last line whether or not steps come before it: the stuck puzzle has some,
    // the hand-made explanations have none.
    QCOMPARE(text::ExplanationLines(explanation).back(), line);
    // A level belongs to a solved puzzle, so both the stuck and the unsolvable rows expect "none".
    QCOMPARE(text::LevelLine(explanation), "Level: none");
  }

  void german() {
    // Stops the test when the German texts can't be installed; otherwise the comparisons below
    // would fail with a misleading difference in language.
    QVERIFY(widgets::InstallTranslations(QLocale(QLocale::German, QLocale::Germany)));
    const TExplanation explanation = Explain(BuiltInPuzzle());
    const QStringList lines = text::ExplanationLines(explanation);
    // The expected text holds umlauts, so it is decoded from UTF-8 explicitly; the level line is
    // plain ASCII and needs no such step.
    QCOMPARE(lines.front(), QString::fromUtf8("1. T auf Würfel 1, I auf Würfel 2, L auf Würfel 3, "
                                              "E auf Würfel 4: TILE benennt die Würfel"));
    QCOMPARE(lines.back(), QString::fromUtf8("Gelöst: 1 = AHJTWZ, 2 = CFIMRS, 3 = BGKLOU, "
                                             "4 = DENPQY"));
    QCOMPARE(text::LevelLine(explanation), "Stufe: Leicht");
    // With no chain the contradiction follows the supposition directly after a comma, without
    // "und".
    QCOMPARE(text::ReasonText(Trial(WithoutDie)),
             QString::fromUtf8("wäre A auf Würfel 3, hätte X keinen Würfel mehr"));
  }

  // A chain's links in German: the verb first, in the plural for several letters or words, and
  // in its place in the clause in brackets.
  void germanLinks_data() {
    // Each row gives two texts for one link, as its wording can depend on whether another link
    // follows it. For links that rule letters out through filled dice the two differ; for the
    // others they are the same.
    QTest::addColumn<TStep>("link");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("last");  // the link last in its chain
    // Puts WHIZ on every link it builds, even for letters not in that word, such as C and G below.
    // That does no harm, as the text just quotes the word in brackets.
    const auto off = [](std::vector<TClaim> claims, TRule rule) {
      return TStep{.Claims = std::move(claims), .Rule = rule, .Word = "WHIZ"};
    };
    QTest::addRow("one letter off one die")
        << off({{'W', 3, false}}, TRule::TiedLetters)
        << QString::fromUtf8("passte W nicht auf Würfel 3 (WHIZ)")
        << QString::fromUtf8("passte W nicht auf Würfel 3 (WHIZ)");
    QTest::addRow("three letters off one die")
        << off({{'C', 3, false}, {'G', 3, false}, {'W', 3, false}}, TRule::TiedLetters)
        << QString::fromUtf8("passten C, G und W nicht auf Würfel 3 (WHIZ)")
        << QString::fromUtf8("passten C, G und W nicht auf Würfel 3 (WHIZ)");
    QTest::addRow("one letter off two dice")
        << off({{'W', 3, false}, {'W', 4, false}}, TRule::TiedLetters)
        << QString::fromUtf8("passte W nicht auf die Würfel 3 oder 4 (WHIZ)")
        << QString::fromUtf8("passte W nicht auf die Würfel 3 oder 4 (WHIZ)");
    QTest::addRow("two letters off two dice")
        << off({{'W', 3, false}, {'Z', 3, false}, {'W', 4, false}, {'Z', 4, false}},
               TRule::TiedLetters)
        << QString::fromUtf8("passten W und Z nicht auf die Würfel 3 oder 4 (WHIZ)")
        << QString::fromUtf8("passten W und Z nicht auf die Würfel 3 oder 4 (WHIZ)");
    // As the last link, only the cause is told, that A would fill dice 3 and 4, and the claim on J
    // is dropped along with the brackets. Inside the chain the claim leads and the cause stands in
    // brackets with its verb at the end.
    QTest::addRow("one letter fills two dice")
        << TStep{.Claims = {{'J', 4, false}},
                 .Rule = TRule::TiedDice,
                 .Letters = LetterMask("A"),
                 .Dice = 0b1100}
        << QString::fromUtf8("passte J nicht auf Würfel 4 (A füllte die Würfel 3 und 4)")
        << QString::fromUtf8("füllte A die Würfel 3 und 4");
    // Two verbs agree separately: "passten" with the letters ruled out, "füllten" with the letters
    // that fill the dice.
    QTest::addRow("two letters fill two dice")
        << TStep{.Claims = {{'J', 4, false}, {'L', 4, false}},
                 .Rule = TRule::TiedDice,
                 .Letters = LetterMask("AB"),
                 .Dice = 0b1100}
        << QString::fromUtf8(
               "passten J und L nicht auf Würfel 4 (A und B füllten die Würfel 3 "
               "und 4)")
        << QString::fromUtf8("füllten A und B die Würfel 3 und 4");
    QTest::addRow("one word fills a die")
        << TStep{.Claims = {{'Q', 2, false}},
                 .Rule = TRule::WordsFillDie,
                 .Words = {"CURT"},
                 .Dice = 0b0010}
        << QString::fromUtf8("passte Q nicht auf Würfel 2 (CURT füllte Würfel 2)")
        << QString::fromUtf8("füllte CURT Würfel 2");
    // Here the two verbs differ in number: "passte" for the single Q, "füllten" for the two words.
    // Taking both from one count would break this row.
    QTest::addRow("two words fill a die")
        << TStep{.Claims = {{'Q', 2, false}},
                 .Rule = TRule::WordsFillDie,
                 .Words = {"CURT", "JUMP"},
                 .Dice = 0b0010}
        << QString::fromUtf8("passte Q nicht auf Würfel 2 (CURT und JUMP füllten Würfel 2)")
        << QString::fromUtf8("füllten CURT und JUMP Würfel 2");
    // A placement that fills a die has no claim apart from its cause, so its text is the same in
    // either place.
    QTest::addRow("one letter fills a die")
        << TStep{.Claims = {{'G', 2, true}}, .Rule = TRule::CountOnDie, .Dice = 0b0010}
        << QString::fromUtf8("füllte G Würfel 2") << QString::fromUtf8("füllte G Würfel 2");
    QTest::addRow("two letters fill a die") << TStep{.Claims = {{'G', 2, true}, {'K', 2, true}},
                                                     .Rule = TRule::CountOnDie,
                                                     .Dice = 0b0010}
                                            << QString::fromUtf8("füllten G und K Würfel 2")
                                            << QString::fromUtf8("füllten G und K Würfel 2");
  }
  void germanLinks() {
    QFETCH(TStep, link);
    QFETCH(QString, text);
    QFETCH(QString, last);
    QVERIFY(widgets::InstallTranslations(QLocale(QLocale::German, QLocale::Germany)));
    TStep trial = Trial(WithoutDie);
    // The fixed second link keeps the tested one from being last, so this comparison takes the
    // longer text. The second link's own wording doesn't depend on its place.
    trial.Chain = {link,
                   TStep{.Claims = {{'W', 3, false}}, .Rule = TRule::TiedLetters, .Word = "WHIZ"}};
    QCOMPARE(text::ReasonText(trial),
             QString::fromUtf8("wäre A auf Würfel 3, %1, passte W nicht auf Würfel 3 (WHIZ) und "
                               "hätte X keinen Würfel mehr")
                 .arg(text));
    // Alone in the chain, the tested link is now the last and joins the contradiction with "und"
    // instead of a comma.
    trial.Chain = {link};
    QCOMPARE(text::ReasonText(trial),
             QString::fromUtf8("wäre A auf Würfel 3, %1 und hätte X keinen Würfel mehr").arg(last));
  }

  // Placements by one word are one link, and a placement after another leaves out its verb.
  void placementsByOneWord() {
    TStep trial = Trial(WithoutDie);
    const auto placed = [](char letter, int die, const char* word) {
      return TStep{.Claims = {{letter, die, true}}, .Rule = TRule::LastDie, .Word = word};
    };
    trial.Chain = {placed('G', 2, "GIBE"), placed('I', 1, "GIBE"), placed('H', 4, "HALO"),
                   TStep{.Claims = {{'W', 3, false}}, .Rule = TRule::TiedLetters, .Word = "WHIZ"},
                   placed('L', 3, "HALO")};
    QCOMPARE(text::ReasonText(trial),
             "if A were on die 3, G would be on die 2 and I on die 1 (GIBE), H on die 4 (HALO), W "
             "could not go on die 3 (WHIZ), L would be on die 3 (HALO) and X would have no die "
             "left");
  }
};

// Runs the tests with a QCoreApplication and no display, as only texts are checked. The moc output
// is included below because a class with Q_OBJECT is defined in a source file instead of a header.
QTEST_GUILESS_MAIN(TestExplanationText)
#include "tst_ExplanationText.moc"
