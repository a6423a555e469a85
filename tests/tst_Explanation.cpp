// The explanation on plain values: each puzzle's outcome and level, every claim held against a
// plain count, and what is known after each step.

#include <QTest>

#include "solver/Explanation.h"
#include "solver/Reasoner.h"
#include "solver/Relations.h"
#include "solver/SolutionCount.h"
#include "tests/PuzzleReference.h"

using namespace solver;
using TOutcome = TExplanation::TOutcome;

// Checks the solver's explanation of a puzzle against solution counts. Fixed puzzles pin the
// outcome, the level, the deepest trial and one rule in use, while seeded random puzzles are
// replayed claim by claim. The replay carries one die mask per letter, bit 0 for die 1 up to bit 3
// for die 4, starts it from KnownAfter and compares it with KnownAfter again at the end.
// CountSolutions gives the expected number, and reference::PlainCountWithin recounts under the
// masks reached so far. TOutcome and TRule are metatypes because the data tables have columns of
// them.
Q_DECLARE_METATYPE(TOutcome)
Q_DECLARE_METATYPE(TRule)

namespace {

// Found among seeded random puzzles, each the shortest of its kind there.
const char* const MediumWords = "CEDK MAGT SHOM ZTFA YJWD LKPY ORXP IMVZ REQI KHMJ IQAG NJLZ";
const char* const HardWords = "ZMJP DENZ HSIE HXNM RIHC VRPQ WQEZ ANFV BORU ABTF AKQO XLSA";
const char* const ExpertWords = "FRSQ YHKR VRXY UNTO MEJD MEAU XQFW JQOP BUSH TGWI CMGO";
// The most trials (nine) of the one-solution puzzles found.
const char* const MostTrialsWords = "AYUZ DEWQ RLTV XKUG YUTP HZMI HGEF TROL QJRB MQXJ FWTV PHCM";
const char* const DisjointWords = "ABCD EFGH IJKL MNOP QRST UVWX";
// 768 solutions, and a letter that a trial with another trial inside keeps off a die.
const char* const StuckDeepWords = "YNJP CRIL WMBU TASX QDHV GEKO ORYX VKWU NWKD PION";
const char* const NoSolutionWords = "ABCD ABCE DEFG HIJK LMNO PQRS TUVW XFHL";
// The built-in words with QIZ for QUIZ: a word of three letters, which needs no letter on die 3.
const char* const ShortWordPuzzle =
    "BITE BREW CLAY FLEW HELM JUMP JURY MUTE NIGH POST QIZ RAGE TILE TREK TROD ZERO";

// Joins the words into text and sends it through CheckPuzzle, so that the letter mask is derived
// from the words and not filled in by hand. The space left after the last word separates nothing.
TPuzzle PuzzleOf(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += word + ' ';
  return CheckPuzzle(text).Puzzle;
}

// What the claims of the first `steps` steps say, per die.
TOpen OpenAfter(const TPuzzle& puzzle, const TExplanation& explanation, std::size_t steps) {
  const auto known = KnownAfter(puzzle, explanation, steps);
  TOpen open{};
  for (int n = 0; n < LetterCount; ++n) {
    for (std::size_t d = 0; d < DieCount; ++d) {
      if ((known[static_cast<std::size_t>(n)] >> d & 1U) != 0) open[d] |= TLetterMask{1} << n;
    }
  }
  return open;
}

// Names the claim in a failure message, as in "3. A not on die 2". The step comes in as an index
// from 0 and is printed from 1, while the die is already counted from 1.
QByteArray ClaimText(std::size_t step, const TClaim& claim) {
  return QByteArray::number(qulonglong{step + 1}) + ". " + claim.Letter + (claim.On ? "" : " not") +
         " on die " + QByteArray::number(claim.Die);
}

}  // namespace

class TestExplanation : public QObject {
  Q_OBJECT

 private slots:
  void levels_data() {
    QTest::addColumn<QByteArray>("words");
    QTest::addColumn<TOutcome>("outcome");
    QTest::addColumn<int>("level");   // -1 for none
    QTest::addColumn<TRule>("rule");  // a rule of the level that the explanation uses
    QTest::addColumn<int>("depth");   // the deepest trial
    QTest::addColumn<quint64>("solutions");
    const QByteArray builtIn = QByteArray::fromStdString(PuzzleText(BuiltInPuzzle()));
    QTest::addRow("built-in words: easy")
        << builtIn << TOutcome::Solved << int(TLevel::Easy) << TRule::LastDie << 0 << quint64{1};
    QTest::addRow("medium: the only place in a word")
        << QByteArray(MediumWords) << TOutcome::Solved << int(TLevel::Medium)
        << TRule::OnlyPlaceInWord << 0 << quint64{1};
    QTest::addRow("a word of three letters: easy")
        << QByteArray(ShortWordPuzzle) << TOutcome::Solved << int(TLevel::Easy) << TRule::LastDie
        << 0 << quint64{1};
    QTest::addRow("hard: words that fill a die")
        << QByteArray(HardWords) << TOutcome::Solved << int(TLevel::Hard) << TRule::WordsFillDie
        << 0 << quint64{1};
    QTest::addRow("expert: trials") << QByteArray(ExpertWords) << TOutcome::Solved
                                    << int(TLevel::Expert) << TRule::Trial << 1 << quint64{1};
    QTest::addRow("expert: the most trials")
        << QByteArray(MostTrialsWords) << TOutcome::Solved << int(TLevel::Expert) << TRule::Trial
        << 1 << quint64{1};
    QTest::addRow("six disjoint words: stuck after naming the dice")
        << QByteArray(DisjointWords) << TOutcome::Stuck << -1 << TRule::NamedDice << 0
        << quint64{7'962'624};
    QTest::addRow("several solutions: stuck after a trial two deep")
        << QByteArray(StuckDeepWords) << TOutcome::Stuck << -1 << TRule::Trial << 2 << quint64{768};
    QTest::addRow("no solution") << QByteArray(NoSolutionWords) << TOutcome::NoSolution << -1
                                 << TRule::NamedDice << 0 << quint64{0};
  }
  void levels() {
    QFETCH(QByteArray, words);
    QFETCH(TOutcome, outcome);
    QFETCH(int, level);
    QFETCH(TRule, rule);
    QFETCH(int, depth);
    QFETCH(quint64, solutions);
    const TPuzzle puzzle = CheckPuzzle(words.toStdString()).Puzzle;
    const TExplanation explanation = Explain(puzzle);
    QCOMPARE(explanation.Outcome, outcome);
    QCOMPARE(explanation.Level ? int(*explanation.Level) : -1, level);
    QCOMPARE(explanation.Solutions, solutions);
    QCOMPARE(explanation.Contradiction.has_value(), outcome == TOutcome::NoSolution);
    QVERIFY(std::any_of(explanation.Steps.begin(), explanation.Steps.end(),
                        [&](const TStep& step) { return step.Rule == rule; }));
    int deepest = 0;
    for (const TStep& step : explanation.Steps) deepest = std::max(deepest, step.Depth);
    QCOMPARE(deepest, depth);
  }

  // Random puzzles of every outcome, a few hundred words among them. Every claim after the
  // naming of the dice holds: with the dice named so and the claims before it, no solution has
  // its opposite. Every claim narrows what is known, and the last line agrees with the count.
  void soundOnRandomPuzzles_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("extra");  // throws beyond the six words; 0 for a minimal puzzle
    QTest::addColumn<int>("spoilers");
    for (unsigned seed = 1; seed <= 24; ++seed) {
      QTest::addRow("one solution, no word to spare, seed %u", seed) << seed << 0 << 0;
    }
    for (unsigned seed = 1; seed <= 8; ++seed) {
      QTest::addRow("18 words, seed %u", seed) << seed << 12 << 0;
      QTest::addRow("12 words, seed %u", seed) << seed << 6 << 0;
      QTest::addRow("15 words, one drawn anywhere, seed %u", seed) << seed << 8 << 1;
    }
    QTest::addRow("200 words") << 1U << 194 << 0;
    QTest::addRow("200 words, one drawn anywhere") << 2U << 193 << 1;
  }
  void soundOnRandomPuzzles() {
    QFETCH(unsigned, seed);
    QFETCH(int, extra);
    QFETCH(int, spoilers);
    const TPuzzle puzzle = extra == 0 ? PuzzleOf(reference::MinimalRandomPuzzle(seed))
                                      : PuzzleOf(reference::RandomPuzzle(seed, extra, spoilers));
    QVERIFY(IsUsable(puzzle));
    const std::uint64_t count = CountSolutions(puzzle);
    const TExplanation explanation = Explain(puzzle);
    QCOMPARE(explanation.Solutions, count);
    QCOMPARE(explanation.Outcome, count == 0   ? TOutcome::NoSolution
                                  : count == 1 ? TOutcome::Solved
                                               : TOutcome::Stuck);
    QVERIFY(!explanation.Steps.empty());
    const TStep& named = explanation.Steps.front();
    QCOMPARE(named.Rule, TRule::NamedDice);
    QVERIFY(IsFullWord(named.Word));
    if (count != 1) QCOMPARE(named.Word, StartingWordOrder(puzzle, Relate(puzzle)).front());

    std::array<unsigned, LetterCount> known = KnownAfter(puzzle, explanation, 1);
    TLevel level = TLevel::Easy;
    for (std::size_t s = 1; s < explanation.Steps.size(); ++s) {
      const TStep& step = explanation.Steps[s];
      level = std::max(level, LevelOf(step.Rule));
      QVERIFY(!step.Claims.empty());
      if (step.Rule == TRule::Trial) {
        // The supposition's opposite, or the letter's last die, or both; of the supposed letter.
        QVERIFY(step.Supposition && step.Supposition->On);
        const TClaim opposite{step.Supposition->Letter, step.Supposition->Die, false};
        QVERIFY(step.Claims.size() <= 2);
        for (const TClaim& claim : step.Claims) {
          QCOMPARE(claim.Letter, step.Supposition->Letter);
          QVERIFY(claim == opposite || (claim.On && claim.Die != step.Supposition->Die));
        }
        QVERIFY(step.Contradiction && step.Depth >= 1);
      }
      for (const TClaim& claim : step.Claims) {
        unsigned& dice = known[static_cast<std::size_t>(LetterIndex(claim.Letter))];
        const unsigned die = 1U << (claim.Die - 1);
        QVERIFY2((dice & die) != 0, ClaimText(s, claim));
        const unsigned holds = claim.On ? die : dice & ~die;
        // A puzzle without a solution has none to contradict.
        if (count > 0) {
          QVERIFY2(holds != 0, ClaimText(s, claim) + ": its last die");
          dice ^= holds;  // the opposite
          QVERIFY2(reference::PlainCountWithin(puzzle.Words, known, 1) == 0, ClaimText(s, claim));
        }
        dice = holds;
      }
    }
    QCOMPARE(known, KnownAfter(puzzle, explanation, explanation.Steps.size()));

    if (explanation.Outcome == TOutcome::NoSolution) {
      QVERIFY(explanation.Contradiction);
      QVERIFY(!explanation.Level);
      return;
    }
    // What is known at the end keeps every solution, and the dice and open letters say it.
    QCOMPARE(reference::PlainCountWithin(puzzle.Words, known, count + 1), count);
    TLetterMask open = 0;
    std::array<TLetterMask, DieCount> dice{};
    for (int n = 0; n < LetterCount; ++n) {
      const unsigned letterDice = known[static_cast<std::size_t>(n)];
      if (std::popcount(letterDice) > 1) open |= TLetterMask{1} << n;
      if (std::popcount(letterDice) == 1) {
        dice[static_cast<std::size_t>(std::countr_zero(letterDice))] |= TLetterMask{1} << n;
      }
    }
    QCOMPARE(explanation.OpenLetters, open);
    QCOMPARE(explanation.Dice, dice);
    if (explanation.Outcome == TOutcome::Solved) {
      QCOMPARE(open, TLetterMask{0});
      QCOMPARE(explanation.Level, std::optional<TLevel>(level));
    } else {
      QVERIFY(open != 0);
      QVERIFY(!explanation.Level);
    }
  }

  // Zero steps leave each letter of the puzzle on all four dice (0xF) and the others on none. The
  // naming step then fixes only the letters of TILE: T becomes 1 and E becomes 8, while A keeps
  // 0xF until later steps rule dice out.
  void knownAfterEachStep() {
    const TPuzzle& puzzle = BuiltInPuzzle();
    const TExplanation explanation = Explain(puzzle);
    const auto before = KnownAfter(puzzle, explanation, 0);
    for (int n = 0; n < LetterCount; ++n) {
      const bool inPuzzle = (puzzle.Letters >> n & 1U) != 0;
      QCOMPARE(before[static_cast<std::size_t>(n)], inPuzzle ? 0xFU : 0U);
    }
    const auto named = KnownAfter(puzzle, explanation, 1);
    QCOMPARE(named[static_cast<std::size_t>(LetterIndex('T'))], 1U);
    QCOMPARE(named[static_cast<std::size_t>(LetterIndex('E'))], 8U);
    QCOMPARE(named[static_cast<std::size_t>(LetterIndex('A'))], 0xFU);
    const auto all = KnownAfter(puzzle, explanation, explanation.Steps.size());
    // A step count beyond the end gives the final state.
    QCOMPARE(KnownAfter(puzzle, explanation, explanation.Steps.size() + 5), all);
    for (std::size_t d = 0; d < DieCount; ++d) {
      for (char c : LettersOf(explanation.Dice[d])) {
        QCOMPARE(all[static_cast<std::size_t>(LetterIndex(c))], 1U << d);
      }
    }
    QCOMPARE(LettersOf(explanation.Dice[0]), std::string("AHJTWZ"));
  }

  // A puzzle with one solution is explained from the starting word that reaches its lowest
  // level, not from the first in the order of promise.
  void startingWordReachesTheLowestLevel_data() {
    QTest::addColumn<QByteArray>("words");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("start");
    QTest::addRow("built-in words: the first in order, easy")
        << QByteArray::fromStdString(PuzzleText(BuiltInPuzzle())) << int(TLevel::Easy)
        << QByteArray("TILE");
    // From EXIT, the first in the order of promise, it takes trials.
    QTest::addRow("hard from RUNS, expert from EXIT")
        << QByteArray("STAY WHIZ JURY GRIM CHIP RUNS OWED FACE DUSK BANK GLOW EXIT")
        << int(TLevel::Hard) << QByteArray("RUNS");
  }
  void startingWordReachesTheLowestLevel() {
    QFETCH(QByteArray, words);
    QFETCH(int, level);
    QFETCH(QByteArray, start);
    const TPuzzle puzzle = CheckPuzzle(words.toStdString()).Puzzle;
    const TExplanation explanation = Explain(puzzle);
    QCOMPARE(explanation.Level ? int(*explanation.Level) : -1, level);
    QCOMPARE(explanation.Steps.front().Word, start.toStdString());
  }

  // The trials and the steps run the same rules: from the named dice the unrecorded rules solve
  // a puzzle below Expert as its steps do, and each trial's supposition is refuted by the
  // unrecorded rules with trials nested as deep as the step says, and not shallower.
  void reasonerAgreesWithTheSteps_data() {
    QTest::addColumn<QByteArray>("words");
    QTest::addRow("built-in words") << QByteArray::fromStdString(PuzzleText(BuiltInPuzzle()));
    QTest::addRow("medium") << QByteArray(MediumWords);
    QTest::addRow("hard") << QByteArray(HardWords);
    QTest::addRow("expert") << QByteArray(ExpertWords);
    QTest::addRow("the most trials") << QByteArray(MostTrialsWords);
  }
  void reasonerAgreesWithTheSteps() {
    QFETCH(QByteArray, words);
    const TPuzzle puzzle = CheckPuzzle(words.toStdString()).Puzzle;
    const TExplanation explanation = Explain(puzzle);
    QCOMPARE(explanation.Outcome, TOutcome::Solved);
    const TReasoner reasoner(puzzle);
    std::size_t afterTrials = 1;
    for (std::size_t s = 0; s < explanation.Steps.size(); ++s) {
      const TStep& step = explanation.Steps[s];
      if (step.Rule != TRule::Trial) continue;
      afterTrials = s + 1;
      const TOpen before = OpenAfter(puzzle, explanation, s);
      const TOpen supposed = TReasoner::Supposing(
          before, {LetterIndex(step.Supposition->Letter), step.Supposition->Die});
      QVERIFY2(reasoner.Refute(supposed, step.Depth - 1), ClaimText(s, step.Claims[0]));
      if (step.Depth > 1) QVERIFY(!reasoner.Refute(supposed, step.Depth - 2));
    }
    TOpen open = OpenAfter(puzzle, explanation, afterTrials);
    QVERIFY(!reasoner.Propagate(open));
    QCOMPARE(open, explanation.Dice);
  }

  // Each rule of the unrecorded propagation on its own concludes what the steps of that rule
  // claim, from what is known before them: so the propagation leaves none of them out. Settle,
  // the consequences no step states, alone places the letters of the steps of the last die.
  // Tied dice, rare among steps, on a fixture: five letters placed on each of dice 1 and 2 of
  // six disjoint words, U and V left only those two dice.
  void propagationRunsEachRule_data() {
    QTest::addColumn<unsigned>("rules");
    QTest::addColumn<TRule>("rule");
    QTest::addRow("partners and full dice") << unsigned{RuleSettle} << TRule::LastDie;
    QTest::addRow("count on a die") << unsigned{RuleCountOnDie} << TRule::CountOnDie;
    QTest::addRow("only place in a word")
        << unsigned{RuleOnlyPlaceInWord} << TRule::OnlyPlaceInWord;
    QTest::addRow("tied letters") << unsigned{RuleTiedLetters} << TRule::TiedLetters;
    QTest::addRow("tied dice") << unsigned{RuleTiedDice} << TRule::TiedDice;
    QTest::addRow("words fill a die") << unsigned{RuleWordsFillDie} << TRule::WordsFillDie;
  }
  void propagationRunsEachRule() {
    QFETCH(unsigned, rules);
    QFETCH(TRule, rule);
    QCOMPARE(TReasoner(BuiltInPuzzle()).Rules(), AllRules);
    const auto concludes = [&](const TReasoner& one, TOpen open, const TStep& step) {
      QVERIFY(!one.Propagate(open));
      for (const TClaim& claim : step.Claims) {
        const unsigned dice = known::DiceOf(open, LetterIndex(claim.Letter));
        QVERIFY2(claim.On ? dice == 1U << (claim.Die - 1) : (dice >> (claim.Die - 1) & 1U) == 0,
                 ClaimText(0, claim));
      }
    };
    int checked = 0;
    if (rule == TRule::TiedDice) {
      const TPuzzle puzzle = CheckPuzzle(DisjointWords).Puzzle;
      TOpen open;
      open.fill(puzzle.Letters);
      for (char c : std::string("AEIMQ")) known::Place(open, LetterIndex(c), 1);
      for (char c : std::string("BFJNR")) known::Place(open, LetterIndex(c), 2);
      for (char c : std::string("UV")) open[2] &= ~LetterBit(c), open[3] &= ~LetterBit(c);
      TStep step;
      TOpen unchanged = open;
      QVERIFY(TReasoner(puzzle).TiedDice(unchanged, known::Placed(open), &step));
      QVERIFY(!step.Claims.empty());
      concludes(TReasoner(puzzle, rules), open, step);
      ++checked;
    }
    std::vector<TPuzzle> puzzles = {BuiltInPuzzle(), CheckPuzzle(MediumWords).Puzzle,
                                    CheckPuzzle(HardWords).Puzzle, CheckPuzzle(ExpertWords).Puzzle};
    for (unsigned seed = 1; seed <= 24; ++seed) {
      puzzles.push_back(PuzzleOf(reference::MinimalRandomPuzzle(seed)));
    }
    for (const TPuzzle& puzzle : puzzles) {
      const TExplanation explanation = Explain(puzzle);
      const TReasoner all(puzzle);
      const TReasoner one(puzzle, rules);
      for (std::size_t s = 1; s < explanation.Steps.size(); ++s) {
        const TStep& step = explanation.Steps[s];
        if (step.Rule != rule) continue;
        TOpen open = OpenAfter(puzzle, explanation, s);
        if (rules != RuleSettle) {
          // The consequences first, as the steps take them.
          while (all.Settle(open, known::Placed(open))) {
          }
          // Only steps that the rule itself concludes count.
          TOpen settled = open;
          const TReasoner settle(puzzle, RuleSettle);
          QVERIFY(!settle.Propagate(settled));
          if (std::all_of(step.Claims.begin(), step.Claims.end(), [&](const TClaim& claim) {
                const unsigned dice = known::DiceOf(settled, LetterIndex(claim.Letter));
                return claim.On ? dice == 1U << (claim.Die - 1)
                                : (dice >> (claim.Die - 1) & 1U) == 0;
              })) {
            continue;
          }
        }
        concludes(one, open, step);
        if (QTest::currentTestFailed()) return;
        ++checked;
      }
    }
    QVERIFY(checked > 0);
  }

  // Free letters, in no word, go on the free faces in one step by elimination.
  void freeLettersByElimination() {
    const TPuzzleCheck check = CheckPuzzle(
        "without: Q X\nBITE BREW CLAY FLEW HELM JUMP JURY MUTE NIGH POST RAGE TILE TREK TROD "
        "ZERO\n");
    QVERIFY(check.Usable);
    const TExplanation explanation = Explain(check.Puzzle);
    QCOMPARE(explanation.Outcome, TOutcome::Solved);
    QCOMPARE(explanation.Level, std::optional<TLevel>(TLevel::Easy));
    const TStep& last = explanation.Steps.back();
    QCOMPARE(last.Rule, TRule::Elimination);
    QCOMPARE(last.Claims, (std::vector<TClaim>{{'V', 4, true}}));
    for (const TStep& step : explanation.Steps) {
      if (step.Rule != TRule::Elimination) {
        for (const TClaim& claim : step.Claims) QVERIFY(claim.Letter != 'V');
      }
    }
    QCOMPARE(LettersOf(explanation.Dice[3]), std::string("DENPVY"));
  }

  // A placement's reason names, for each other die, the word and the letter on it that keep the
  // letter off; one word that does it for all three is completed.
  void placementsNameTheirWords() {
    const TExplanation explanation = Explain(BuiltInPuzzle());
    const TStep& completes = explanation.Steps[1];
    QCOMPARE(completes.Claims, (std::vector<TClaim>{{'B', 3, true}}));
    QCOMPARE(completes.Causes,
             (std::vector<TCause>{{.Word = "BITE", .Letters = "TIE", .Dice = 0b1011}}));
    const TStep& two = explanation.Steps[2];
    QCOMPARE(two.Claims, (std::vector<TClaim>{{'H', 1, true}}));
    QCOMPARE(two.Causes, (std::vector<TCause>{{.Word = "HELM", .Letters = "LE", .Dice = 0b1100},
                                              {.Word = "NIGH", .Letters = "I", .Dice = 0b0010}}));
    // No step only lists partners: every step after the first places a letter.
    for (const TStep& step : explanation.Steps) {
      QVERIFY(std::any_of(step.Claims.begin(), step.Claims.end(),
                          [](const TClaim& claim) { return claim.On; }));
    }
  }

  // Builds the puzzle directly, without CheckPuzzle. One word brings four letters for the 24 faces
  // of four dice, and Explain answers with an outcome instead of a first step.
  void unusablePuzzleHasNoSteps() {
    const TExplanation explanation = Explain(TPuzzle{{"ABCD"}, LetterMask("ABCD")});
    QCOMPARE(explanation.Outcome, TOutcome::NoSolution);
    QVERIFY(explanation.Steps.empty());
  }
};

// The tests work on plain values, so no application object is created.
QTEST_APPLESS_MAIN(TestExplanation)
#include "tst_Explanation.moc"
