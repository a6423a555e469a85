// The solving steps on item lists alone: letter lists, starting-word order, masks, combos,
// cleaning and the search.

#include <QTest>
#include <algorithm>
#include <bit>
#include <set>

#include "combo/UcomboV2.h"
#include "solver/SolverSteps.h"
#include "tests/TestHelpers.h"

using namespace solver;
using platform::TItemList;

namespace {

// The store as the window holds it: the words and both letter lists.
struct LetterLists {
  // The order is fixed: the NOT-allowed lines need the words, and the allowed lines are derived
  // from the NOT-allowed ones.
  LetterLists() {
    for (std::string_view word : PuzzleWords) words.Add(std::string(word));
    BuildNotAllowedLines(notAllowed, unShared);
    BuildAllowedLines(unShared, shared);
  }
  // The two letter lists hold one line per letter, A at index 0 to Z at index 25, so a LetterIndex
  // value is also a line number.
  TItemList words, unShared, shared;
  TNotAllowed notAllowed;
};

// Steps 2 and 3 for a starting word; the four die lists as steps 2 and 3 leave them.
struct Run {
  // With clean set to false the dice keep every combination, for tests that look at the lists
  // before cleaning or clean them themselves. The word must have at least four characters, as die
  // d takes its letter from place d.
  explicit Run(const std::string& word, bool clean = true) {
    for (int d = 0; d < DieCount; ++d) {
      const char letter = word[static_cast<std::size_t>(d)];
      MakeDieCombos(letter, AllowedLetters(store.shared, letter), combos, dice[d]);
    }
    if (clean) {
      // Cleaning needs only the NOT-allowed lines; nullptr stands for no progress callback.
      for (TItemList& die : dice) PruneDieList(die, store.unShared, nullptr);
    }
  }
  // The pointers lead into this Run's own lists, so they hold only as long as the Run lives. A
  // list changed later, such as one cleared by a test, is seen changed by the search.
  std::array<const TItemList*, DieCount> Dice() const {
    return {&dice[0], &dice[1], &dice[2], &dice[3]};
  }
  std::vector<int> Counts() const {
    return {dice[0].Count(), dice[1].Count(), dice[2].Count(), dice[3].Count()};
  }
  LetterLists store;
  // One set serves all four MakeDieCombos calls in turn; what each call produces is kept in that
  // die's own list.
  UcomboV2::TComboSet combos{};
  TItemList dice[DieCount];
};

// The cast to a reference throws std::bad_cast if the line carries an object of another type, so a
// wrong object fails the test instead of giving a false mask.
TLetterMask MaskOf(const TItemList& die, int line) {
  return dynamic_cast<const TIdentita&>(*die.Objects(line)).Mask;
}

}  // namespace

// Checks each solving step by itself and then the steps in sequence. Most tests start from
// LetterLists or Run; those that need lines the steps would not produce fill the die lists by
// hand.
class TestSolverSteps : public QObject {
  Q_OBJECT

 private slots:
  void letterLists_data() {
    QTest::addColumn<QString>("notAllowed");
    QTest::addColumn<QString>("allowed");
    const char* rows[][2] = {
        {"A:CLYRGE", "A:BDFHIJKMNOPQSTUWZ"}, {"B:ITERW", "B:ACDFGHJKLMNOPQSUYZ"},
        {"C:LAY", "C:BDEFGHIJKMNOPQRSTUWZ"}, {"D:TRO", "D:ABCEFGHIJKLMNPQSUWYZ"},
        {"E:BITRWFLHMUAGKZO", "E:CDJNPQSY"}, {"F:LEW", "F:ABCDGHIJKMNOPQRSTUYZ"},
        {"G:NIHRAE", "G:BCDFJKLMOPQSTUWYZ"}, {"H:ELMNIG", "H:ABCDFJKOPQRSTUWYZ"},
        {"I:BTENGHQUZL", "I:ACDFJKMOPRSWY"}, {"J:UMPRY", "J:ABCDEFGHIKLNOQSTWZ"},
        {"K:TRE", "K:ABCDFGHIJLMNOPQSUWYZ"}, {"L:CAYFEWHMTI", "L:BDGJKNOPQRSUZ"},
        {"M:HELJUPT", "M:ABCDFGIKNOQRSWYZ"}, {"N:IGH", "N:ABCDEFJKLMOPQRSTUWYZ"},
        {"O:PSTRDZE", "O:ABCFGHIJKLMNQUWY"}, {"P:JUMOST", "P:ABCDEFGHIKLNQRWYZ"},
        {"Q:UIZ", "Q:ABCDEFGHJKLMNOPRSTWY"}, {"R:BEWJUYAGTKODZ", "R:CFHILMNPQS"},
        {"S:POT", "S:ABCDEFGHIJKLMNQRUWYZ"}, {"T:BIEMUPOSLRKD", "T:ACFGHJNQWYZ"},
        {"U:JMPRYTEQIZ", "U:ABCDFGHKLNOSW"}, {"V:", "V:ABCDEFGHIJKLMNOPQRSTUWYZ"},
        {"W:BREFL", "W:ACDGHIJKMNOPQSTUYZ"}, {"X:", "X:ABCDEFGHIJKLMNOPQRSTUWYZ"},
        {"Y:CLAJUR", "Y:BDEFGHIKMNOPQSTWZ"}, {"Z:QUIERO", "Z:ABCDFGHJKLMNPSTWY"},
    };
    for (const auto& row : rows) QTest::addRow("letter %c", row[0][0]) << row[0] << row[1];
  }
  void letterLists() {
    QFETCH(QString, notAllowed);
    QFETCH(QString, allowed);
    const LetterLists store;
    QCOMPARE(store.unShared.Count(), LetterCount);
    QCOMPARE(store.shared.Count(), LetterCount);
    const int n = LetterIndex(notAllowed.toLatin1()[0]);
    QCOMPARE(QString::fromStdString(store.unShared.Strings(n)), notAllowed);
    QCOMPARE(QString::fromStdString(store.shared.Strings(n)), allowed);
    // mid(2) cuts off the letter and its colon, leaving the bare neighbours. For V and X, which
    // are in no word, nothing is left. The same prefix on both sides does not affect the result.
    QCOMPARE("X:" + store.notAllowed[static_cast<std::size_t>(n)],
             "X:" + notAllowed.mid(2).toStdString());
  }

  // Rebuilding gives the same 26 lines, not more.
  void rebuildingDoesNotAddLines() {
    LetterLists store;
    // Both lists are copied out first, because the rebuild writes into the very lists being
    // compared.
    const auto unShared = Lines(store.unShared);
    const auto shared = Lines(store.shared);
    BuildNotAllowedLines(store.notAllowed, store.unShared);
    BuildAllowedLines(store.unShared, store.shared);
    QCOMPARE(Lines(store.unShared), unShared);
    QCOMPARE(Lines(store.shared), shared);
  }

  // The expected order agrees with adding up the allowed letters of a word's four letters,
  // smallest sum first. TILE has 11 + 13 + 13 + 8 = 45 and leads; CLAY and NIGH both have 67 and
  // end the list. Equal sums stand alphabetically, as with BREW before HELM at 54.
  void startingWordOrder() {
    const LetterLists store;
    const std::vector<std::string> expected = {"TILE", "MUTE", "TREK", "BITE", "ZERO", "RAGE",
                                               "BREW", "HELM", "TROD", "JURY", "FLEW", "QUIZ",
                                               "JUMP", "POST", "CLAY", "NIGH"};
    QCOMPARE(StartingWordOrder(store.words, store.shared), expected);
  }

  void letterMask_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("mask");
    QTest::addRow("A is bit 0") << "A" << 0x00000001u;
    QTest::addRow("Z is bit 25") << "Z" << 0x02000000u;
    QTest::addRow("a word") << "BITE" << 0x00080112u;
    QTest::addRow("empty text") << "" << 0u;
    QTest::addRow("a repeated letter sets its bit once") << "AA" << 1u;
    QTest::addRow("die AHJTWZ") << "TAHJWZ" << 0x02480281u;
    QTest::addRow("die CFIMRS") << "ICFMRS" << 0x00061124u;
    QTest::addRow("die BGKLOU") << "LBGKOU" << 0x00104C42u;
    QTest::addRow("die DENPQY") << "EDNPQY" << 0x0101A018u;
    // The same mask as for TAHJWZ above: a mask keeps which letters occur, not their order.
    QTest::addRow("letters in another order") << "ZWJHAT" << 0x02480281u;
    std::string all;
    for (std::string_view word : PuzzleWords) all += word;
    // The words use 24 letters, so AllLettersMask has no bit for V or X. The search's cover is
    // measured against these 24.
    QTest::addRow("all words together") << QString::fromStdString(all) << AllLettersMask;
  }
  void letterMask() {
    QFETCH(QString, text);
    QFETCH(uint, mask);
    QCOMPARE(LetterMask(text.toStdString()), mask);
  }

  void tileCombosAndCleaning() {
    Run run("TILE", false);
    QCOMPARE(run.Counts(), (std::vector<int>{462, 1287, 1287, 56}));
    QCOMPARE(run.dice[0].Strings(0), std::string("TACFGH"));
    QCOMPARE(run.dice[0].Strings(1), std::string("TACFGJ"));
    QCOMPARE(run.dice[0].Strings(461), std::string("TNQWYZ"));
    QCOMPARE(run.dice[3].Strings(0), std::string("ECDJNP"));
    QCOMPARE(run.dice[3].Strings(55), std::string("ENPQSY"));
    for (const TItemList& die : run.dice) {
      const auto lines = Lines(die);
      // A set drops duplicates, so equal sizes prove that no combo is listed twice.
      QCOMPARE(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
      for (int i = 0; i < die.Count(); ++i) {
        const std::string& line = die.Strings(i);
        QCOMPARE(line.size(), std::size_t{6});
        // Sorting is checked from the second letter on, since the starting letter stands first
        // whatever its place in the alphabet, as in TACFGH.
        QVERIFY(std::is_sorted(line.begin() + 1, line.end()));
        QCOMPARE(line[0], die.Strings(0)[0]);
        // Six bits for six characters means that no letter repeats, so the starting letter is not
        // among its own five companions.
        QCOMPARE(std::popcount(MaskOf(die, i)), 6);
        QCOMPARE(MaskOf(die, i), LetterMask(line));
      }
    }

    std::vector<std::pair<int, int>> progress;  // (die, lines left) at each refresh
    for (int d = 0; d < DieCount; ++d) {
      PruneDieList(run.dice[d], run.store.unShared,
                   [&](int linesLeft) { progress.emplace_back(d, linesLeft); });
    }
    // Fixed counts guard both ways: a combo wrongly kept and a combo wrongly deleted each change a
    // number.
    QCOMPARE(run.Counts(), (std::vector<int>{20, 62, 97, 9}));
    const std::vector<std::string> firstLeft = {"TAFHJQ", "TAFHJZ", "TAFJNQ",
                                                "TAFJNZ", "TAHJQW", "TAHJWZ"};
    const std::vector<std::string> die1 = Lines(run.dice[0]);
    QCOMPARE(std::vector<std::string>(die1.begin(), die1.begin() + 6), firstLeft);
    QCOMPARE(run.dice[0].Strings(19), std::string("TCJNWZ"));
    QCOMPARE(run.dice[3].Strings(0), std::string("ECDJNQ"));
    QCOMPARE(run.dice[3].Strings(8), std::string("EDNQSY"));
    // TACFGH, line 0 of die 1, is deleted: a refresh at index 0 shows what is left.
    QVERIFY(std::find(progress.begin(), progress.end(), std::pair{0, 20}) != progress.end());
    for (const TItemList& die : run.dice) {
      for (int i = 0; i < die.Count(); ++i)
        QVERIFY(IsValidCombo(die.Strings(i), run.store.unShared));
    }

    // A second cleaning finds nothing more to delete.
    for (TItemList& die : run.dice) PruneDieList(die, run.store.unShared, nullptr);
    QCOMPARE(run.Counts(), (std::vector<int>{20, 62, 97, 9}));
  }

  // The two QUIZ rows put the only conflicting pair at the end, and at both ends, of the combo. A
  // check that compared just neighbouring letters, or stopped one letter early, would miss one of
  // them.
  void isValidCombo_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<bool>("valid");
    QTest::addRow("a solution die") << "TAHJWZ" << true;
    QTest::addRow("A and C share CLAY") << "TACFGH" << false;
    QTest::addRow("only the fifth and sixth conflict (QUIZ)") << "ADHJQZ" << false;
    QTest::addRow("only the first and last conflict (QUIZ)") << "QADHJZ" << false;
    QTest::addRow("letters in any order") << "ZWJHAT" << true;
  }
  void isValidCombo() {
    QFETCH(QString, combo);
    QFETCH(bool, valid);
    const LetterLists store;
    QCOMPARE(IsValidCombo(combo.toStdString(), store.unShared), valid);
  }

  void aComboWithANonLetterIsRefused() {
    const LetterLists store;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, IsValidCombo("TA1HJW", store.unShared));
    // T, A, H, J and W do not conflict with each other, so no earlier refusal can hide the
    // exception for the small z.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, IsValidCombo("TAHJWz", store.unShared));
  }

  // The label refresh comes only for deleted lines at indices that are multiples of 256.
  void pruneRefreshesAtMultiplesOf256() {
    const LetterLists store;
    TItemList die;
    for (int i = 0; i < 600; ++i) die.Add(i % 2 == 0 ? "TACFGH" : "TAHJWZ");  // even lines fail
    std::vector<int> refreshes;
    PruneDieList(die, store.unShared, [&](int linesLeft) { refreshes.push_back(linesLeft); });
    QCOMPARE(die.Count(), 300);
    // Lines are deleted from the last to the first, and the callback gets the count after the
    // deletion. From 598 down to 512 there are 44 even indices, leaving 556; down to 256 there are
    // 172, leaving 428; down to 0 all 300 are gone.
    QCOMPARE(refreshes, (std::vector<int>{600 - 44, 600 - 172, 300}));
  }

  void everyStartingWordIsSolved_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<int>>("comboNumbers");  // empty where not pinned down
    for (std::string_view word : PuzzleWords) {
      QList<int> numbers;
      if (word == "TILE") numbers = {6, 41, 47, 8};
      if (word == "CLAY") numbers = {493, 47, 381, 155};
      if (word == "NIGH") numbers = {491, 41, 183, 119};
      QTest::addRow("%s", std::string(word).c_str())
          << QString::fromLatin1(word.data(), 4) << numbers;
    }
  }
  void everyStartingWordIsSolved() {
    QFETCH(QString, word);
    QFETCH(QList<int>, comboNumbers);
    const Run run(word.toStdString());
    TItemList listing;
    QVERIFY(FindSolution(run.Dice(), run.store.words, listing));
    // Four dice as found, a blank line, a heading, and the same four dice with sorted faces make
    // ten lines.
    QCOMPARE(listing.Count(), 10);
    QCOMPARE(listing.Strings(4), std::string());
    QCOMPARE(listing.Strings(5), std::string("Solution with sorted face letters"));
    const std::vector<std::string> dice = {"AHJTWZ", "CFIMRS", "BGKLOU", "DENPQY"};
    for (int d = 0; d < DieCount; ++d) {
      const char letter = word.toLatin1()[d];
      // Every starting word leads to the same four dice, only in another order: for CLAY the first
      // is CFIMRS, which holds the C. The result is used without a check for the end, which relies
      // on each letter of the words being on one of these dice.
      const auto die = *std::find_if(dice.begin(), dice.end(), [&](const std::string& faces) {
        return faces.find(letter) != std::string::npos;
      });
      const std::string& line = listing.Strings(d);
      const std::string& sorted = listing.Strings(6 + d);
      QCOMPARE(sorted.substr(0, 6), die);
      // What follows the six faces, the combo number, must be the same in both halves of the
      // listing.
      QCOMPARE(sorted.substr(6), line.substr(6));
      QCOMPARE(line[0], letter);
      const int number = std::stoi(line.substr(line.find('#') + 1));
      QCOMPARE(run.dice[d].Strings(number - 1), line.substr(0, 6));
      // Words without pinned numbers have already been checked against their own lists above; here
      // the exact number is compared as well.
      if (!comboNumbers.isEmpty()) {
        QCOMPARE(line, run.dice[d].Strings(number - 1) + " (Combo #" +
                           std::to_string(comboNumbers[d]) + ")");
      }
    }
  }

  void tileListing() {
    const Run run("TILE");
    TItemList listing;
    FindSolution(run.Dice(), run.store.words, listing);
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
    QCOMPARE(Lines(listing), expected);
  }

  // A solution takes one line from each die, so a single empty list rules it out. The listing must
  // then stay empty, without even its heading.
  void anEmptyDieListFindsNothing() {
    Run run("TILE");
    run.dice[2].Clear();
    TItemList listing;
    QVERIFY(!FindSolution(run.Dice(), run.store.words, listing));
    QCOMPARE(listing.Count(), 0);
  }

  // A cover by masks still has to throw every word.
  void theWordCheckRejectsAChoiceThatMissesAWord() {
    LetterLists store;
    QVERIFY(CanThrowAllWords({"TAHJWZ", "ICFMRS", "LBGKOU", "EDNPQY"}, store.words));
    store.words.Add("AHJT");  // letters are counted, not dice: four on one die still count 4
    QVERIFY(CanThrowAllWords({"TAHJWZ", "ICFMRS", "LBGKOU", "EDNPQY"}, store.words));
    store.words.Add("HAVE");  // V is on no die
    QVERIFY(!CanThrowAllWords({"TAHJWZ", "ICFMRS", "LBGKOU", "EDNPQY"}, store.words));
  }

  // The word count is exact: a letter found on two dice counts twice and fails the word as a
  // missing one does.
  void theWordCheckWantsExactlyFourHits_data() {
    QTest::addColumn<QString>("die4");
    QTest::addColumn<bool>("passes");
    QTest::addRow("each letter on one die") << "EDNPQY" << true;
    // TILE counts T twice, then I, L and E once each: five, not four. The seventh face shows that
    // the check goes by the letters in the text and does not insist on six.
    QTest::addRow("T on dice 1 and 4: TILE and others count five") << "EDNPQYT" << false;
    QTest::addRow("Y on no die: CLAY and JURY count three") << "EDNPQV" << false;
  }
  void theWordCheckWantsExactlyFourHits() {
    QFETCH(QString, die4);
    QFETCH(bool, passes);
    const LetterLists store;
    QCOMPARE(CanThrowAllWords({"TAHJWZ", "ICFMRS", "LBGKOU", die4.toStdString()}, store.words),
             passes);
  }

  // The search asks the word check of every cover it finds: words that no choice can throw
  // leave no solution, though the cleaned lists still hold a cover by masks.
  void wordsNoChoiceCanThrowLeaveNoSolution_data() {
    QTest::addColumn<QString>("word");
    QTest::addRow("a letter on no die") << "HAVE";
    QTest::addRow("three letters") << "TIE";
    QTest::addRow("five letters") << "TILES";
  }
  void wordsNoChoiceCanThrowLeaveNoSolution() {
    QFETCH(QString, word);
    Run run("TILE");
    // The word is added after Run has built and cleaned the dice, so the lists and masks are still
    // those of the original words. Only the word check inside the search can turn the solution
    // down.
    run.store.words.Add(word.toStdString());
    TItemList listing;
    QVERIFY(!FindSolution(run.Dice(), run.store.words, listing));
    QCOMPARE(listing.Count(), 0);
  }

  // A cover that fails the word check does not end the search: the next line of die 4 that
  // covers is tried. The masks alone decide the cover and the texts alone the word check, so a
  // line whose text differs from its mask passes the first and fails the second.
  void theSearchGoesOnPastACoverThatFailsTheWordCheck() {
    const LetterLists store;
    TItemList dice[DieCount];
    // Text and mask are passed separately so that a test can make them disagree. The object moves
    // into the list, which owns it from then on.
    const auto add = [](TItemList& die, const std::string& text, const std::string& maskLetters) {
      auto identita = std::make_unique<TIdentita>();
      identita->Mask = LetterMask(maskLetters);
      die.AddObject(text, std::move(identita));
    };
    add(dice[0], "TAHJWZ", "TAHJWZ");
    add(dice[1], "ICFMRS", "ICFMRS");
    add(dice[2], "LBGKOU", "LBGKOU");
    add(dice[3], "EDNPQV", "EDNPQY");  // covers by its mask; Y missing from its text
    add(dice[3], "EDNPQY", "EDNPQY");
    TItemList listing;
    QVERIFY(FindSolution({&dice[0], &dice[1], &dice[2], &dice[3]}, store.words, listing));
    QCOMPARE(listing.Strings(3), std::string("EDNPQY (Combo #2)"));
  }

  // A cover holds the 24 die letters and nothing else: a line whose mask also holds V, a letter
  // on no die, is passed over though its text throws every word, and the line after it is
  // taken.
  void aCoverHoldsNoLetterBeyondTheDice_data() {
    QTest::addColumn<int>("die");
    QTest::addRow("V on die 1") << 0;
    QTest::addRow("V on die 4") << 3;
  }
  void aCoverHoldsNoLetterBeyondTheDice() {
    QFETCH(int, die);
    const LetterLists store;
    const std::array<std::string, DieCount> solution = {"TAHJWZ", "ICFMRS", "LBGKOU", "EDNPQY"};
    TItemList dice[DieCount];
    for (int d = 0; d < DieCount; ++d) {
      const std::string& text = solution[static_cast<std::size_t>(d)];
      if (d == die) {
        auto beyond = std::make_unique<TIdentita>();
        // The text stays that of a good die and only the mask gains V, so nothing but the cover
        // test can reject this line.
        beyond->Mask = LetterMask(text + "V");
        dice[d].AddObject(text, std::move(beyond));
      }
      // The chosen die gets this correct line second, the other dice get it as their only line.
      // That is why the expected number for the chosen die is 2.
      auto identita = std::make_unique<TIdentita>();
      identita->Mask = LetterMask(text);
      dice[d].AddObject(text, std::move(identita));
    }
    TItemList listing;
    QVERIFY(FindSolution({&dice[0], &dice[1], &dice[2], &dice[3]}, store.words, listing));
    QCOMPARE(QString::fromStdString(listing.Strings(die)),
             QString::fromStdString(solution[static_cast<std::size_t>(die)] + " (Combo #2)"));
  }

  void fewerThanFiveAllowedLettersGiveNoCombos() {
    UcomboV2::TComboSet combos{};
    // A combo needs five letters beside the starting one, so none, one or four allowed letters
    // give an empty list and not an error.
    for (const char* allowed : {"", "A", "ABCD"}) {
      TItemList die;
      MakeDieCombos('Z', allowed, combos, die);
      QCOMPARE(die.Count(), 0);
    }
    TItemList die;
    MakeDieCombos('Z', "ABCDE", combos, die);
    // With exactly five allowed letters there is one way to choose them, so this is the smallest
    // input that yields a combo.
    QCOMPARE(Lines(die), std::vector<std::string>{"ZABCDE"});
  }
};

QTEST_GUILESS_MAIN(TestSolverSteps)
#include "tst_SolverSteps.moc"
