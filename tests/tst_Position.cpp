// A game being played on plain values: placing and taking off, marks, undo and redo, the
// conflicts a position shows, the check against the solutions in any numbering of the dice, the
// fewest mistakes, and the hint from a position.

#include <QTest>
#include <bit>
#include <initializer_list>

#include "solver/Explanation.h"
#include "solver/Position.h"
#include "solver/PositionCheck.h"
#include "solver/PositionHint.h"
#include "solver/PositionHistory.h"
#include "solver/Puzzle.h"

using namespace solver;

namespace {

using TKind = TConflict::TKind;

// The built-in answer, die by die.
const std::array<const char*, DieCount> Answer = {"AHJTWZ", "CFIMRS", "BGKLOU", "DENPQY"};

// `letters` placed on `die`, into `position`.
void PlaceAll(TPosition& position, const char* letters, int die) {
  for (const char* c = letters; *c != 0; ++c) position.Place(*c, die);
}

// The built-in answer with its die i numbered numbering[i].
TPosition AnswerNumbered(const std::array<int, DieCount>& numbering) {
  TPosition position;
  for (std::size_t i = 0; i < DieCount; ++i) PlaceAll(position, Answer[i], numbering[i]);
  return position;
}

TPuzzle Disjoint() { return CheckPuzzle("ABCD EFGH IJKL MNOP QRST UVWX").Puzzle; }

}  // namespace

Q_DECLARE_METATYPE(solver::TPosition)
Q_DECLARE_METATYPE(std::vector<solver::TConflict>)

class TestPosition : public QObject {
  Q_OBJECT

 private slots:
  // A letter goes on a die, moves to another, comes off; a seventh letter is refused and the
  // die keeps its six.
  void placeMoveTakeOff() {
    TPosition position;
    QVERIFY(position.Empty());
    QCOMPARE(position.Place('B', 3), TPosition::TPlaceResult::Placed);
    QCOMPARE(position.Place('B', 3), TPosition::TPlaceResult::Unchanged);
    QCOMPARE(position.DieOf('B'), 3);
    QCOMPARE(position.Place('B', 1), TPosition::TPlaceResult::Placed);
    QCOMPARE(position.OnDie(1), LetterMask("B"));
    QCOMPARE(position.OnDie(3), TLetterMask{0});
    QVERIFY(position.TakeOff('B'));
    QVERIFY(!position.TakeOff('B'));
    QCOMPARE(position.DieOf('B'), 0);
    PlaceAll(position, "AHJTWZ", 1);
    QCOMPARE(position.Place('C', 1), TPosition::TPlaceResult::DieFull);
    QCOMPARE(position.DieOf('C'), 0);
    QCOMPARE(position.OnDie(1), LetterMask("AHJTWZ"));
    // A letter of the full die may move within it to itself, and off it.
    QCOMPARE(position.Place('A', 1), TPosition::TPlaceResult::Unchanged);
    QCOMPARE(position.Place('A', 2), TPosition::TPlaceResult::Placed);
    QCOMPARE(position.Place('C', 1), TPosition::TPlaceResult::Placed);
  }

  // Marks toggle each cell on its own and are independent of placements.
  void marks() {
    TPosition position;
    position.ToggleMark('Q', 2);
    position.ToggleMark('Q', 4);
    QCOMPARE(position.MarksOf('Q'), 0b1010U);
    QVERIFY(!position.Empty());
    position.Place('Q', 2);
    QVERIFY(position.IsMarked('Q', 2));
    position.ToggleMark('Q', 2);
    QCOMPARE(position.MarksOf('Q'), 0b1000U);
    QCOMPARE(position.Marked(), LetterMask("Q"));
  }

  // Undo steps back over every change, Redo forward; a change after an Undo drops the redo;
  // a change that changes nothing is not recorded.
  void undoAndRedo() {
    TPositionHistory history;
    QVERIFY(!history.CanUndo());
    TPosition next = history.Current();
    next.Place('A', 1);
    QVERIFY(history.Apply(next));
    QVERIFY(!history.Apply(next));
    next.ToggleMark('B', 2);
    QVERIFY(history.Apply(next));
    next.TakeOff('A');
    QVERIFY(history.Apply(next));
    QVERIFY(history.Undo());
    QCOMPARE(history.Current().DieOf('A'), 1);
    QVERIFY(history.Undo());
    QVERIFY(!history.Current().IsMarked('B', 2));
    QVERIFY(history.Redo());
    QVERIFY(history.Current().IsMarked('B', 2));
    QVERIFY(history.CanRedo());
    TPosition other = history.Current();
    other.Place('C', 4);
    QVERIFY(history.Apply(other));
    QVERIFY(!history.CanRedo());
    QVERIFY(!history.Redo());
    QVERIFY(history.Undo() && history.Undo() && history.Undo());
    QVERIFY(history.Current().Empty());
    QVERIFY(!history.Undo());
  }

  void conflicts_data() {
    QTest::addColumn<TPosition>("position");
    QTest::addColumn<std::vector<TConflict>>("expected");
    TPosition apart;
    apart.Place('T', 1);
    apart.Place('I', 2);
    apart.Place('V', 1);  // shares no word with T
    QTest::addRow("letters apart: none") << apart << std::vector<TConflict>{};
    TPosition sameDie;
    PlaceAll(sameDie, "BE", 2);
    QTest::addRow("two letters of a word on one die")
        << sameDie
        << std::vector<TConflict>{{TKind::WordOnOneDie, "BITE", 'B', 'E', 2},
                                  {TKind::WordOnOneDie, "BREW", 'B', 'E', 2}};
    TPosition marked;
    marked.ToggleMark('Q', 4);
    marked.Place('Q', 4);
    QTest::addRow("placed where marked off")
        << marked << std::vector<TConflict>{{TKind::PlacedOnMarked, {}, 'Q', 0, 4}};
    TPosition nowhere;
    for (int d = 1; d <= DieCount; ++d) nowhere.ToggleMark('K', d);
    QTest::addRow("marked off every die")
        << nowhere << std::vector<TConflict>{{TKind::LetterWithoutDie, {}, 'K', 0, 0}};
  }
  void conflicts() {
    QFETCH(TPosition, position);
    QFETCH(std::vector<TConflict>, expected);
    QCOMPARE(ConflictsOf(BuiltInPuzzle(), position), expected);
  }

  // The answer agrees in every numbering of its dice, whole or in part, marks included.
  void checkAcceptsAnyNumbering_data() {
    QTest::addColumn<TPosition>("position");
    QTest::addRow("empty") << TPosition{};
    QTest::addRow("answer as found") << AnswerNumbered({1, 2, 3, 4});
    QTest::addRow("answer, dice renamed") << AnswerNumbered({3, 1, 4, 2});
    TPosition part;
    PlaceAll(part, "AH", 4);
    PlaceAll(part, "CF", 2);
    part.ToggleMark('B', 4);
    part.ToggleMark('B', 2);
    QTest::addRow("part, with marks") << part;
  }
  void checkAcceptsAnyNumbering() {
    QFETCH(TPosition, position);
    const TPositionCheck check = CheckPosition(BuiltInPuzzle(), position);
    QVERIFY(check.Solvable);
    QVERIFY(check.Agrees());
    QVERIFY(check.Nearest);
    QCOMPARE(check.WrongLetters(), 0);
    for (TLetterMask die : check.Solution) QCOMPARE(std::popcount(die), FacesPerDie);
  }

  // Show Mistakes takes the numbering with the fewest mistakes: two letters swapped in a renamed
  // answer are two wrong placements (not the twenty a fixed numbering would count); a wrong
  // mark is one.
  void fewestMistakes_data() {
    QTest::addColumn<TPosition>("position");
    QTest::addColumn<int>("mistakes");
    QTest::addColumn<QString>("wrong");  // letters among the wrong ones, whichever is nearest
    TPosition swapped = AnswerNumbered({2, 4, 1, 3});
    swapped.TakeOff('A');  // A (die 2) and C (die 4) change places
    swapped.Place('C', 2);
    swapped.Place('A', 4);
    QTest::addRow("two letters swapped") << swapped << 2 << "AC";
    TPosition mark = AnswerNumbered({4, 3, 2, 1});
    mark.TakeOff('Q');
    mark.ToggleMark('Q', 1);  // Q is on the die numbered 1
    mark.ToggleMark('Q', 2);
    QTest::addRow("a wrong mark") << mark << 1 << "Q";
    TPosition sameDie;
    PlaceAll(sameDie, "TILE", 1);
    QTest::addRow("a word on one die") << sameDie << 3 << "";
  }
  void fewestMistakes() {
    QFETCH(TPosition, position);
    QFETCH(int, mistakes);
    QFETCH(QString, wrong);
    const TPositionCheck check = CheckPosition(BuiltInPuzzle(), position);
    QVERIFY(!check.Agrees());
    QVERIFY(check.Nearest);
    QCOMPARE(check.Mistakes(), mistakes);
    TLetterMask wrongLetters = check.WrongPlacements;
    for (int n = 0; n < LetterCount; ++n) {
      if (check.WrongMarks[static_cast<std::size_t>(n)] != 0) wrongLetters |= TLetterMask{1} << n;
    }
    const TLetterMask certain = LetterMask(wrong.toStdString());
    QCOMPARE(wrongLetters & certain, certain);
    // Taking the mistakes away leaves a position that agrees.
    TPosition cleaned = position;
    for (int n = 0; n < LetterCount; ++n) {
      const char letter = LetterOf(n);
      if (check.WrongPlacements >> n & 1U) cleaned.TakeOff(letter);
      for (int d = 1; d <= DieCount; ++d) {
        if (check.WrongMarks[static_cast<std::size_t>(n)] >> (d - 1) & 1U)
          cleaned.SetMark(letter, d, false);
      }
    }
    QVERIFY(CheckPosition(BuiltInPuzzle(), cleaned).Agrees());
  }

  // With several solutions any of them counts; without one there is nothing to agree with.
  void severalOrNoSolutions() {
    TPosition position;
    PlaceAll(position, "AEIMQU", 3);
    PlaceAll(position, "BFJN", 1);
    QVERIFY(CheckPosition(Disjoint(), position).Agrees());
    position.Place('C', 1);  // beside B of ABCD
    const TPositionCheck wrong = CheckPosition(Disjoint(), position);
    QVERIFY(!wrong.Agrees());
    QCOMPARE(wrong.Mistakes(), 1);
    const TPuzzle none = CheckPuzzle("ABCD ABEF CDEF GHIJ KLMN OPQR STUV WXGK").Puzzle;
    QVERIFY(!CheckPosition(none, TPosition{}).Solvable);
    QVERIFY(!CheckPosition(none, TPosition{}).Agrees());
  }

  // The hint is the first step not yet known, in the player's numbering: from nothing the
  // naming of the dice; once the player holds TILE's letters on dice of its own choosing, the
  // next step, renamed to match. A wrong letter comes first; a solved game has no hint.
  void hintFromAPosition() {
    const TPuzzle& puzzle = BuiltInPuzzle();
    const TExplanation explanation = Explain(puzzle);
    QCOMPARE(explanation.Steps.front().Word, std::string("TILE"));
    THint first = NextHint(puzzle, explanation, TPosition{});
    QCOMPARE(first.Kind, THint::TKind::Step);
    QCOMPARE(first.Number, 1);

    TPosition tile;  // T on die 2, I on 4, L on 1, E on 3
    tile.Place('T', 2);
    tile.Place('I', 4);
    tile.Place('L', 1);
    tile.Place('E', 3);
    const THint next = NextHint(puzzle, explanation, tile);
    QCOMPARE(next.Kind, THint::TKind::Step);
    QCOMPARE(next.Number, 2);
    const TStep& step = explanation.Steps[1];
    QCOMPARE(next.Step.Rule, step.Rule);
    QCOMPARE(next.Step.Claims.size(), step.Claims.size());
    const TRenaming renaming = {2, 4, 1, 3};
    for (std::size_t i = 0; i < step.Claims.size(); ++i) {
      QCOMPARE(next.Step.Claims[i].Letter, step.Claims[i].Letter);
      QCOMPARE(next.Step.Claims[i].Die, renaming[static_cast<std::size_t>(step.Claims[i].Die - 1)]);
    }
    QCOMPARE(next.Step.Dice,
             1U << (renaming[static_cast<std::size_t>(std::countr_zero(step.Dice))] - 1));

    // What the player placed and marked of step 2 counts as known: the hint moves on.
    TPosition marked = tile;
    for (const TClaim& claim : next.Step.Claims) {
      if (claim.On) {
        marked.Place(claim.Letter, claim.Die);
      } else {
        marked.SetMark(claim.Letter, claim.Die, true);
      }
    }
    QVERIFY(NextHint(puzzle, explanation, marked).Number > 2);

    TPosition wrong = tile;
    wrong.Place('A', 4);  // A belongs with T
    const THint mistakes = NextHint(puzzle, explanation, wrong);
    QCOMPARE(mistakes.Kind, THint::TKind::Mistakes);
    QCOMPARE(mistakes.Mistakes, 1);

    QCOMPARE(NextHint(puzzle, explanation, AnswerNumbered({4, 1, 2, 3})).Kind,
             THint::TKind::Solved);
    QCOMPARE(NextHint(Disjoint(), Explain(Disjoint()), TPosition{}).Kind,
             THint::TKind::SeveralSolutions);
  }

  // Letters placed out of the explanation's order count: with TILE, B and W placed, the whole
  // explanation would go on with H (step 3), but W completes FLEW's dice for F at once.
  void hintUsesLettersPlacedOutOfOrder() {
    const TPuzzle& puzzle = BuiltInPuzzle();
    const TExplanation explanation = Explain(puzzle);
    QCOMPARE(explanation.Steps[2].Claims, (std::vector<TClaim>{{'H', 1, true}}));
    TPosition position;  // the explanation's dice 1, 2, 3, 4 are the player's 2, 4, 1, 3
    PlaceAll(position, "TW", 2);
    PlaceAll(position, "I", 4);
    PlaceAll(position, "LB", 1);
    PlaceAll(position, "E", 3);
    const THint hint = NextHint(puzzle, explanation, position);
    QCOMPARE(hint.Kind, THint::TKind::Step);
    QCOMPARE(hint.Number, 3);
    QCOMPARE(hint.Step.Rule, TRule::LastDie);
    QCOMPARE(hint.Step.Claims, (std::vector<TClaim>{{'F', 4, true}}));
    QCOMPARE(hint.Step.Causes.size(), std::size_t{1});
    QCOMPARE(hint.Step.Causes.front().Word, std::string("FLEW"));
    // A mark counts as well: with F marked off all but its die, the hint moves on past F.
    TPosition marked = position;
    for (int die : {1, 2, 3}) marked.SetMark('F', die, true);
    const THint next = NextHint(puzzle, explanation, marked);
    QCOMPARE(next.Kind, THint::TKind::Step);
    QVERIFY(next.Step.Claims.front().Letter != 'F');
  }

  // Short words and free letters: the words' letters decide, the free ones fill what is left.
  void shortWordsAndFreeLetters() {
    const TPuzzleCheck read = CheckPuzzle("without: Q X\nAB CDE FGHI\n");
    QVERIFY(read.Usable);
    TPosition position;
    PlaceAll(position, "AC", 1);
    PlaceAll(position, "BD", 2);
    QVERIFY(CheckPosition(read.Puzzle, position).Agrees());
    position.Place('B', 1);
    QCOMPARE(ConflictsOf(read.Puzzle, position).size(), std::size_t{1});
    QCOMPARE(CheckPosition(read.Puzzle, position).Mistakes(), 1);
  }
};

QTEST_APPLESS_MAIN(TestPosition)
#include "tst_Position.moc"
