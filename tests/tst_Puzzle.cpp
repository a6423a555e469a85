// Puzzles: reading and checking a word list, counting its solutions against a plain count that
// visits each one, and the dice the solver page lists.

#include <QTest>
#include <algorithm>
#include <map>

#include "solver/Puzzle.h"
#include "solver/SolutionCount.h"
#include "tests/PuzzleReference.h"
#include "text/CheckText.h"

using namespace solver;

namespace {

const char* const DisjointWords = "ABCD EFGH IJKL MNOP QRST UVWX";

std::string BuiltInText() { return PuzzleText(BuiltInPuzzle()); }

// True when `dice` are four dice of six letters that hold every letter of `puzzle` once and
// throw each of its words: no die holds two letters of one word.
bool ThrowsEveryWord(const std::array<std::string, DieCount>& dice, const TPuzzle& puzzle) {
  TLetterMask all = 0;
  for (const std::string& die : dice) {
    const TLetterMask mask = LetterMask(die);
    if (die.size() != FacesPerDie || (all & mask) != 0 || !std::is_sorted(die.begin(), die.end()))
      return false;
    all |= mask;
  }
  if (all != puzzle.Letters) return false;
  return std::all_of(puzzle.Words.begin(), puzzle.Words.end(), [&](const std::string& word) {
    return std::all_of(dice.begin(), dice.end(), [&](const std::string& die) {
      return std::popcount(LetterMask(die) & LetterMask(word)) <= 1;
    });
  });
}

}  // namespace

class TestPuzzle : public QObject {
  Q_OBJECT

 private slots:
  void builtInPuzzle() {
    const TPuzzle& puzzle = BuiltInPuzzle();
    QCOMPARE(puzzle.Words.size(), std::size_t{WordCount});
    QVERIFY(std::equal(puzzle.Words.begin(), puzzle.Words.end(), PuzzleWords.begin()));
    QCOMPARE(puzzle.Letters, AllLettersMask);
  }

  void checkAndCount_data() {
    QTest::addColumn<QByteArray>("text");  // UTF-8, as the memo gives it
    QTest::addColumn<QString>("check");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<qulonglong>("count");
    const QByteArray builtIn = QByteArray::fromStdString(BuiltInText());
    QTest::addRow("built-in words: exactly one")
        << builtIn << "16 words, 24 letters" << true << 1ull;
    QTest::addRow("six disjoint words")
        << QByteArray(DisjointWords) << "6 words, 24 letters" << true << 7962624ull;
    QTest::addRow("built-in less BITE and HELM: two")
        << QByteArray("BREW CLAY FLEW JUMP JURY MUTE NIGH POST QUIZ RAGE TILE TREK TROD ZERO")
        << "14 words, 24 letters" << true << 2ull;
    QTest::addRow("built-in and TAHS: none (T, A, H share a die)")
        << builtIn + "TAHS"
        << "17 words, 24 letters" << true << 0ull;
    QTest::addRow("five letters that all share words: none")
        << QByteArray("ABCD ABCE DEFG HIJK LMNO PQRS TUVW XFHL") << "8 words, 24 letters" << true
        << 0ull;
    // No six of these words are disjoint, so the pairs of some unions of two dice form parts
    // with unequal sides (six disjoint words would pair off every part's letters): the dice
    // are balanced by choosing which way round each such part goes. Random throws of dealt
    // dice always hold six disjoint words.
    QTest::addRow("a ring of three words, ABMS BCNT CAOU: odd cycles")
        << QByteArray("ABMS BCNT CAOU DGPV DHQW EIRX EJMT FKNU FLOV") << "9 words, 24 letters"
        << true << 1152ull;
    QTest::addRow("four chains of two words: parts balanced in several ways")
        << QByteArray("ABMS BCNT DEOU EFPV GHQW HIRX JKMT KLNU") << "8 words, 24 letters" << true
        << 8640ull;
    QTest::addRow("A and O in three words each: some parts cannot be balanced")
        << QByteArray("AGMS AHNT AIOU BJPV CKQW DLRX EJOS FIOV") << "8 words, 24 letters" << true
        << 13824ull;
    QTest::addRow("duplicates counted once, in any case")
        << QByteArray("ABCD abcd EFGH IJKL MNOP QRST UVWX efgh") << "6 words, 24 letters" << true
        << 7962624ull;
    QTest::addRow("separators and comments")
        << QByteArray(
               "# my dice\r\nabcd,efgh;ijkl\tmnop  # qrst in a comment: FOOD\n"
               "qrst,,;\r uvwx#")
        << "6 words, 24 letters" << true << 7962624ull;
    QTest::addRow("a byte-order mark before the words")
        << QByteArray(
               "\xEF\xBB\xBF"
               "ABCD EFGH IJKL MNOP QRST UVWX")
        << "6 words, 24 letters" << true << 7962624ull;
    QTest::addRow("repeated letter") << builtIn + "FOOD"
                                     << "FOOD: a letter appears twice" << false << 0ull;
    QTest::addRow("long word") << QByteArray("tiles") << "TILES: a word has at most four letters"
                               << false << 0ull;
    QTest::addRow("digit, read before the repeated Z")
        << QByteArray("q1zz") << "Q1ZZ: only the letters A to Z" << false << 0ull;
    QTest::addRow("letter beyond A to Z")
        << QByteArray("CAF\xC3\x89 BITE") << QString::fromUtf8("CAF\u00C9: only the letters A to Z")
        << false << 0ull;
    QTest::addRow("the first problem in reading order")
        << QByteArray("BITE # CAT\nFOOD CAT") << "FOOD: a letter appears twice" << false << 0ull;
    QTest::addRow("a long run of junk is named cut short")
        << QByteArray(100, '!') << QString(40, '!') + "...: only the letters A to Z" << false
        << 0ull;
    // Cut at 40 bytes, never inside a character: back to the start of the one the cut falls in.
    QTest::addRow("a two-byte letter across the cut is left out whole")
        << "A" + QByteArray("\xC3\x89").repeated(25)
        << "A" + QString::fromUtf8("\u00C9").repeated(19) + "...: only the letters A to Z" << false
        << 0ull;
    QTest::addRow("a four-byte character across the cut is left out whole")
        << "AB" + QByteArray("\xF0\x9F\x8E\xB2").repeated(10)
        << "AB" + QString::fromUtf8("\U0001F3B2").repeated(9) + "...: only the letters A to Z"
        << false << 0ull;
    QTest::addRow("a character that ends at the cut is kept")
        << QByteArray("\xC3\x89").repeated(20) + "B"
        << QString::fromUtf8("\u00C9").repeated(20) + "...: only the letters A to Z" << false
        << 0ull;
    QTest::addRow("22 letters, no line naming the others")
        << QByteArray("ABCD EFGH IJKL MNOP QRST UVAB")
        << "The words use 22 letters; name the two letters on no die with a line such as 'without: "
           "Q X'"
        << false << 0ull;
    QTest::addRow("26 letters") << QByteArray("ABCD EFGH IJKL MNOP QRST UVWX YZAB")
                                << "The words use 26 letters; four dice need 24" << false << 0ull;
    QTest::addRow("nothing") << QByteArray("") << "No words" << false << 0ull;
    QTest::addRow("only comments and separators")
        << QByteArray(" ,;\n# BITE\n\t") << "No words" << false << 0ull;
  }
  void checkAndCount() {
    QFETCH(QByteArray, text);
    QFETCH(QString, check);
    QFETCH(bool, usable);
    QFETCH(qulonglong, count);
    const TPuzzleCheck result = CheckPuzzle(text.toStdString());
    QCOMPARE(text::CheckText(result), check);
    QCOMPARE(result.Usable, usable);
    QCOMPARE(CountSolutions(result.Puzzle), count);
    if (!usable) {
      QVERIFY(result.Puzzle.Words.empty());
      return;
    }
    // Words the check would refuse are counted and drawn as no puzzle.
    TPuzzle spoilt = result.Puzzle;
    spoilt.Words.push_back("FOOD");
    QCOMPARE(CountSolutions(spoilt), 0ull);
    QVERIFY(!FirstListedDice(spoilt));
    // Rows that read the same words share one plain count, the slow part of the table.
    static std::map<std::vector<std::string>, std::uint64_t> plainCounts;  // the letters follow
    const auto known = plainCounts.find(result.Puzzle.Words);
    const std::uint64_t plain =
        known != plainCounts.end()
            ? known->second
            : plainCounts[result.Puzzle.Words] =
                  reference::PlainCountSolutions(result.Puzzle.Words, result.Puzzle.Letters);
    QCOMPARE(plain, count);
    // Saved and read back, the puzzle is the same.
    const TPuzzleCheck again = CheckPuzzle(PuzzleText(result.Puzzle));
    QCOMPARE(again.Puzzle.Words, result.Puzzle.Words);
    QCOMPARE(again.Puzzle.Letters, result.Puzzle.Letters);
    // The page draws dice exactly when there is a solution, and they are one.
    const auto dice = FirstListedDice(result.Puzzle);
    QCOMPARE(dice.has_value(), count != 0);
    if (dice) QVERIFY(ThrowsEveryWord(*dice, result.Puzzle));
  }

  // The line that names the letters on no die, short words and free letters, as read; the
  // counts of such puzzles are held against the plain count below.
  void theFormat_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("onNoDie");  // the letters on no die when usable
    QTest::addColumn<QString>("free");     // the free letters when usable
    // The built-in words less BITE and ZERO: B stands in no word.
    const QByteArray fourteen =
        "BREW CLAY FLEW HELM JUMP JURY MUTE NIGH POST QUIZ RAGE TILE TREK TROD\n";
    QTest::addRow("the line names the two letters the words leave out")
        << "without: V X\n" + fourteen << "14 words, 24 letters"
        << "VX"
        << "";
    QTest::addRow("the keyword inside a line is a word")
        << "BREW without: V X\n" + fourteen << "WITHOUT:: only the letters A to Z"
        << ""
        << "";
    QTest::addRow("any case, a comma, a comment, anywhere")
        << fourteen + "  WITHOUT: v,x # on no die\n"
        << "14 words, 24 letters"
        << "VX"
        << "";
    QTest::addRow("no blank after the keyword")
        << "without:V X\n" + fourteen << "14 words, 24 letters"
        << "VX"
        << "";
    QTest::addRow("two free letters")
        << QByteArray(
               "without: Q X\nBREW CLAY FLEW HELM JUMP JURY MUTE NIGH POST RAGE TILE TREK "
               "TROD\n")
        << "13 words, 22 letters, Q and X on no die"
        << "QX"
        << "VZ";
    QTest::addRow("short words") << QByteArray("ABCD EFG HIJ KL MNOP QRST UVWX")
                                 << "7 words, 24 letters"
                                 << "YZ"
                                 << "";
    QTest::addRow("a comment ends at CR")
        << QByteArray("ABCD # x\rEFGH IJKL MNOP QRST UVWX") << "6 words, 24 letters"
        << "YZ"
        << "";
    QTest::addRow("a word using a letter on no die")
        << "without: Q X\n" + fourteen << "QUIZ: Q is on no die (without: Q X)"
        << ""
        << "";
    QTest::addRow("the words use all 24, the line names others")
        << fourteen + "without: A B"
        << "BREW: B is on no die (without: A B)"
        << ""
        << "";
    QTest::addRow("a third letter")
        << "without: Q X Z\n" + fourteen << "The line 'without:' names 3 letters; it names two"
        << ""
        << "";
    QTest::addRow("one letter") << "without: Q\n" + fourteen
                                << "The line 'without:' names 1 letters; it names two"
                                << ""
                                << "";
    QTest::addRow("a letter twice")
        << "without: q Q\n" + fourteen << "The line 'without:' names Q twice"
        << ""
        << "";
    QTest::addRow("not a letter") << "without: Q 9\n" + fourteen
                                  << "The line 'without:' names 9, which is not a letter A to Z"
                                  << ""
                                  << "";
    QTest::addRow("two letters run together") << "without: QX\n" + fourteen
                                              << "The line 'without:' names QX, which is not a "
                                                 "letter A to Z"
                                              << ""
                                              << "";
    QTest::addRow("two lines") << "without: V X\n" + fourteen + "without: V X\n"
                               << "A second line 'without:'; one names both letters"
                               << ""
                               << "";
    QTest::addRow("no word of four letters") << QByteArray("ABC DEF GHI JKL MNO PQR STU VWX")
                                             << "No word of four letters to name the dice after"
                                             << ""
                                             << "";
  }
  void theFormat() {
    QFETCH(QByteArray, text);
    QFETCH(QString, check);
    QFETCH(QString, onNoDie);
    QFETCH(QString, free);
    const TPuzzleCheck result = CheckPuzzle(text.toStdString());
    QCOMPARE(text::CheckText(result), check);
    QCOMPARE(result.Usable, !onNoDie.isEmpty());
    if (!result.Usable) return;
    QVERIFY(IsUsable(result.Puzzle));
    QCOMPARE(QString::fromStdString(LettersOf(LettersOnNoDie(result.Puzzle))), onNoDie);
    QCOMPARE(QString::fromStdString(LettersOf(FreeLetters(result.Puzzle))), free);
    // Written and read back: the same puzzle, the line written only where a letter is free.
    const std::string written = PuzzleText(result.Puzzle);
    QCOMPARE(written.starts_with("without: "), !free.isEmpty());
    const TPuzzleCheck again = CheckPuzzle(written);
    QCOMPARE(again.Puzzle.Words, result.Puzzle.Words);
    QCOMPARE(again.Puzzle.Letters, result.Puzzle.Letters);
  }

  void entriesAsTheCheckReadsThem() {
    QCOMPARE(PuzzleEntries("\xEF\xBB\xBF"
                           "abcd,EFGH # x\rwithout: Q X\nabcd tiles"),
             (std::vector<std::string>{"ABCD", "EFGH", "ABCD", "TILES"}));
  }

  void wordsKeepTheirFirstOrder() {
    const TPuzzleCheck check = CheckPuzzle("wxuv qrst mnop ijkl ABCD efgh QRST");
    QCOMPARE(check.Puzzle.Words,
             (std::vector<std::string>{"WXUV", "QRST", "MNOP", "IJKL", "ABCD", "EFGH"}));
    QCOMPARE(PuzzleText(check.Puzzle), std::string("WXUV\nQRST\nMNOP\nIJKL\nABCD\nEFGH\n"));
  }

  void builtInListedDice() {
    const auto dice = FirstListedDice(BuiltInPuzzle());
    QVERIFY(dice.has_value());
    QCOMPARE(*dice, (std::array<std::string, DieCount>{"AHJTWZ", "CFIMRS", "BGKLOU", "DENPQY"}));
  }

  // Random puzzles of every density: dice dealt at random and thrown, some with words added
  // that usually leave no solution.
  void countMatchesPlainCount_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("spoilers");
    for (unsigned seed : {11u, 12u, 13u}) {
      for (int extra : {2, 5, 12})
        QTest::addRow("seed %u, %d more throws", seed, extra) << seed << extra << 0;
      QTest::addRow("seed %u, 3 more throws, 1 other word", seed) << seed << 3 << 1;
      QTest::addRow("seed %u, 2 other words", seed) << seed << 0 << 2;
    }
  }
  void countMatchesPlainCount() {
    QFETCH(unsigned, seed);
    QFETCH(int, extra);
    QFETCH(int, spoilers);
    const std::vector<std::string> words = reference::RandomPuzzle(seed, extra, spoilers);
    std::string text;
    for (const std::string& word : words) text += word + " ";
    const TPuzzleCheck check = CheckPuzzle(text);
    QVERIFY2(check.Usable, qPrintable(text::CheckText(check)));
    const std::uint64_t count = CountSolutions(check.Puzzle);
    QCOMPARE(count, reference::PlainCountSolutions(words));
    if (spoilers == 0) QVERIFY(count >= 1);
    const auto dice = FirstListedDice(check.Puzzle);
    QCOMPARE(dice.has_value(), count != 0);
    if (dice) QVERIFY(ThrowsEveryWord(*dice, check.Puzzle));
  }

  // Short words and free letters, counted against the plain count. A one-letter word joins
  // nothing: its letter is as free as one in no word.
  void countsWithFreeLetters_data() {
    QTest::addColumn<QByteArray>("text");
    const QByteArray builtIn = QByteArray::fromStdString(BuiltInText());
    QByteArray lessQuiz = "without: Q X\n" + builtIn;
    lessQuiz.replace("QUIZ\n", "");
    QTest::addRow("the built-in words less QUIZ, without: Q X: V is free") << lessQuiz;
    QTest::addRow("and V as a word of one letter") << lessQuiz + "V\n";
    QTest::addRow("two free letters: V and Z") << QByteArray(
        "without: Q X\nBREW CLAY FLEW HELM JUMP JURY MUTE NIGH POST RAGE TILE TREK "
        "TROD\n");
    QTest::addRow("short words the dice throw: AB CUP A") << builtIn + "AB CUP A";
    QTest::addRow("IS: I and S share a die, none") << builtIn + "IS";
    QTest::addRow("FOR: F and R share a die, none") << builtIn + "FOR";
    QTest::addRow("short words only beside one word of four")
        << QByteArray("ABCD AE BF CG DH EFG IJK LMN OPQ RST UVW XIL");
    QTest::addRow("many pairs") << QByteArray(
        "ABCD AE AF AG BE BH BI CF CJ CK DG DL DM EN FO GP HQ IR JS KT LU MV NW OX PQ RS TU VW "
        "XN");
    QTest::addRow("a three-letter word on each letter")
        << QByteArray("ABCD AEF BGH CIJ DKL EGI FHJ KMN LOP MOQ NPR QST RUV SUW TVX EKW");
  }
  void countsWithFreeLetters() {
    QFETCH(QByteArray, text);
    const TPuzzleCheck check = CheckPuzzle(text.toStdString());
    QVERIFY2(check.Usable, qPrintable(text::CheckText(check)));
    const std::uint64_t count = CountSolutions(check.Puzzle);
    QCOMPARE(count, reference::PlainCountSolutions(check.Puzzle.Words, check.Puzzle.Letters));
    const auto dice = FirstListedDice(check.Puzzle);
    QCOMPARE(dice.has_value(), count != 0);
    if (dice) QVERIFY(ThrowsEveryWord(*dice, check.Puzzle));
  }

  // A puzzle with one solution, each word in turn left out while at most `free` letters then
  // stand in no word; read back with the line "without:" naming the two letters left out of
  // the dice.
  void countsOfMinimalPuzzlesWithWordsLeftOut_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("free");
    for (unsigned seed : {3u, 4u}) {
      for (int free : {1, 2, 4}) QTest::addRow("seed %u, %d free", seed, free) << seed << free;
    }
  }
  void countsOfMinimalPuzzlesWithWordsLeftOut() {
    QFETCH(unsigned, seed);
    QFETCH(int, free);
    std::vector<std::string> words = reference::MinimalRandomPuzzle(seed);
    const TLetterMask letters = PuzzleOfWords(words).Letters;
    const auto freeIn = [&](const std::vector<std::string>& list) {
      return std::popcount(letters & ~PuzzleOfWords(list).Letters);
    };
    for (std::size_t i = 0; i < words.size() && words.size() > 1;) {
      std::vector<std::string> fewer = words;
      fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
      if (freeIn(fewer) <= free) {
        words = std::move(fewer);
      } else {
        ++i;
      }
    }
    const TPuzzleCheck check =
        CheckPuzzle(PuzzleText(PuzzleOfWords(words, AlphabetMask & ~letters)));
    QVERIFY2(check.Usable, qPrintable(text::CheckText(check)));
    QCOMPARE(check.Puzzle.Letters, letters);
    QVERIFY(std::popcount(FreeLetters(check.Puzzle)) >= 1);
    const std::uint64_t count = CountSolutions(check.Puzzle);
    QCOMPARE(count, reference::PlainCountSolutions(words, letters));
    QVERIFY(count >= 1);
    const auto dice = FirstListedDice(check.Puzzle);
    QVERIFY(dice);
    QVERIFY(ThrowsEveryWord(*dice, check.Puzzle));
  }

  // Counts too large to visit one by one, worked out by hand: the words' letters go onto
  // different dice in the ways given, and the free letters fill the faces left.
  void countsOfFewWordsByFormula_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qulonglong>("count");
    // A, B, C and D name the dice; the 20 free letters fill five faces of each: 20! / 5!^4.
    QTest::addRow("one word, 20 free letters")
        << QByteArray("without: Y Z\nABCD") << 11732745024ull;
    // EFGH goes onto the named dice in 4! ways, then 16! / 4!^4.
    QTest::addRow("two words, 16 free letters")
        << QByteArray("without: Y Z\nABCD EFGH") << 24ull * 63063000ull;
    // E on a die other than A's: 3 ways, then 19! / (4! 5!^3).
    QTest::addRow("a word and a pair, 19 free letters")
        << QByteArray("without: Y Z\nABCD AE") << 3ull * 2933186256ull;
    // One-letter words join nothing: as the first row.
    QTest::addRow("one word and one-letter words")
        << QByteArray("without: Y Z\nABCD E F G") << 11732745024ull;
  }
  void countsOfFewWordsByFormula() {
    QFETCH(QByteArray, text);
    QFETCH(qulonglong, count);
    const TPuzzleCheck check = CheckPuzzle(text.toStdString());
    QVERIFY2(check.Usable, qPrintable(text::CheckText(check)));
    QCOMPARE(CountSolutions(check.Puzzle), count);
    const auto dice = FirstListedDice(check.Puzzle);
    QVERIFY(dice);
    QVERIFY(ThrowsEveryWord(*dice, check.Puzzle));
  }
};

QTEST_GUILESS_MAIN(TestPuzzle)
#include "tst_Puzzle.moc"
