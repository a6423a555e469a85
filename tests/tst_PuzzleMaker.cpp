// Making puzzles on plain values: the words a dictionary gives, the installed word lists, seeded
// puzzles at each level held against the count and the explanation, a source that cannot work,
// and puzzles with several solutions made unique.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <bit>
#include <latch>
#include <random>
#include <stop_token>
#include <thread>

#include "solver/Explanation.h"
#include "solver/PuzzleMaker.h"
#include "solver/Relations.h"
#include "solver/SolutionCount.h"
#include "solver/WordSource.h"
#include "tests/PuzzleReference.h"

using namespace solver;
using TProblem = TMadePuzzle::TProblem;
using TOutcome = TMadeUnique::TOutcome;

// Runs the word-list readers, MakePuzzle and MakeUnique on fixed input and holds each result
// against separate checks. Most tests are table-driven: a slot ending in _data fills the rows, and
// the slot of the same name without the ending fetches one row per run. Two seeded word sources,
// each built on first use and then shared, feed the maker. The puzzles that come back are counted
// again by brute-force counters here and in the reference header, so that an error shared by maker
// and solver can still show. The level is a column type in those tables, hence its meta type
// declaration.
Q_DECLARE_METATYPE(TLevel)

namespace {

using TWords = std::vector<std::string>;

// A source of 800 words of four different letters drawn from the whole alphabet by a fixed
// seed: about 60 of them fit any dice, enough for a puzzle of every level.
const TWords& FixtureSource() {
  // A static local is built once, on the first call, and C++ makes that initialisation
  // thread-safe. Later calls return a reference to the same list, which lives until the program
  // ends.
  static const TWords words = [] {
    // The C++ standard fixes the output of mt19937 for a given seed, and the plain remainder below
    // avoids the distribution classes, whose results may differ between libraries. The same 800
    // words therefore come out on each platform, which the seeds in the tables rely on.
    std::mt19937 random(2024);
    TWords source;
    while (source.size() < 800) {
      std::string word;
      while (word.size() < 4) {
        const char letter = static_cast<char>('A' + random() % 26);
        if (word.find(letter) == std::string::npos) word += letter;
      }
      // Words are compared as spelled, so two anagrams can both be in the source. EveryWordHoldsA
      // compares letter sets instead.
      if (std::find(source.begin(), source.end(), word) == source.end()) source.push_back(word);
    }
    return source;
  }();
  return words;
}

// 1,500 words that all hold A, no two of the same letters: no dice can reach the five letters
// beside A on its die, so a make draws dice until its bound of draws, seconds of work.
const TWords& EveryWordHoldsA() {
  static const TWords words = [] {
    std::mt19937 random(2025);
    TWords source;
    std::vector<TLetterMask> seen;
    // With A fixed there are 25 * 24 * 23 / 6 = 2,300 sets of three other letters, so 1,500
    // different ones can be found. A size above 2,300 would make this loop run forever.
    while (source.size() < 1500) {
      std::string word = "A";
      while (word.size() < 4) {
        const char letter = static_cast<char>('A' + random() % 26);
        if (word.find(letter) == std::string::npos) word += letter;
      }
      // The mask ignores the order of letters: after ABCD, a drawn ACBD is thrown away. This keeps
      // the source's size equal to its number of different letter sets, which makeStopsWhileItRuns
      // compares with SourceWords.
      if (std::find(seen.begin(), seen.end(), LetterMask(word)) != seen.end()) continue;
      seen.push_back(LetterMask(word));
      source.push_back(word);
    }
    return source;
  }();
  return words;
}

// The token shares ownership of the stop state, so it still reports the stop after the local
// source is gone.
std::stop_token StoppedToken() {
  std::stop_source stop;
  stop.request_stop();
  return stop.get_token();
}

// Builds the puzzle anew from the remaining words, so a letter that stood in the dropped word
// alone leaves Letters too. Callers look at the letter count before they read anything into the
// solutions. The index must be below the number of words.
TPuzzle Without(const TPuzzle& puzzle, std::size_t index) {
  TWords words = puzzle.Words;
  words.erase(words.begin() + static_cast<std::ptrdiff_t>(index));
  return PuzzleOfWords(words);
}

// The solutions of `puzzle`, free letters included, up to `limit`, one by one: the dice's
// letters in alphabetical order each onto a die with a free face and no letter sharing a word
// with it, a die not used yet only the lowest-numbered one, so each set of dice is met once.
// Written apart from CountSolutions, which it checks for puzzles with free letters.
class TFreeCount {
 public:
  // Gives each letter the union of the masks of the words that hold it. With BITE and TREK, T gets
  // B, I, T, E, R and K: its own bit is included, and Place masks it out. A free letter stands in
  // no word and keeps an empty mask.
  explicit TFreeCount(const TPuzzle& puzzle) {
    for (const std::string& word : puzzle.Words) {
      for (char letter : word) conflicts_[LetterIndex(letter)] |= LetterMask(word);
    }
    // Clearing the lowest set bit each round yields the letter indices in ascending order. Reading
    // Letters rather than the words is what brings the free letters in.
    for (TLetterMask m = puzzle.Letters; m != 0; m &= m - 1) order_.push_back(std::countr_zero(m));
  }
  // Gives 0 unless there are exactly as many letters as faces on the dice. The limit cuts the
  // search short: with a limit of 2, a result of 0 means none, 1 exactly one, and anything higher
  // means several, not how many.
  std::uint64_t Count(std::uint64_t limit) {
    limit_ = limit;
    return order_.size() == DieLetterCount ? Place(0, 0) : 0;
  }

 private:
  // Counts the ways to place the letters from order_[k] on, given what dice_ holds now. The dice
  // numbered below usedDice have at least one letter, the others are empty.
  std::uint64_t Place(std::size_t k, std::size_t usedDice) {
    // 24 letters are placed and no die took more than six, so all four dice are full and this is a
    // complete solution.
    if (k == order_.size()) return 1;
    const TLetterMask bit = TLetterMask{1} << order_[k];
    std::uint64_t count = 0;
    // The first letter can go on die 0 alone, the second on die 0 or 1, and so on. If all four
    // dice were open from the start, each solution would be met 4! = 24 times, once for each
    // numbering of the dice, and a unique puzzle would not count as 1.
    for (std::size_t d = 0; d < std::min(usedDice + 1, std::size_t{DieCount}) && count < limit_;
         ++d) {
      // A die is passed over when it is full or already holds a letter that shares a word with
      // this one, since the two could then not be thrown together. For a free letter the second
      // test cannot apply, so just the number of faces limits it.
      if (std::popcount(dice_[d]) == FacesPerDie ||
          (dice_[d] & conflicts_[static_cast<std::size_t>(order_[k])] & ~bit) != 0)
        continue;
      dice_[d] |= bit;
      count += Place(k + 1, std::max(usedDice, d + 1));
      // Taking the letter off again restores the die for the next try. After the whole search
      // dice_ is empty once more, so Count may be called again on the same object.
      dice_[d] &= ~bit;
    }
    return count;
  }

  // Indexed by letter, A at 0. It is filled in the constructor and not changed by the search.
  std::array<TLetterMask, LetterCount> conflicts_{};
  std::vector<int> order_;
  std::array<TLetterMask, DieCount> dice_{};
  std::uint64_t limit_ = 0;
};

// The puzzle less its word `index`, on the same dice letters.
TPuzzle WithoutOnSameLetters(const TPuzzle& puzzle, std::size_t index) {
  // Letters is deliberately left as it was: a letter whose last word goes becomes a free letter
  // instead of leaving the dice. The caller sees this as a higher count of free letters.
  TPuzzle fewer = puzzle;
  fewer.Words.erase(fewer.Words.begin() + static_cast<std::ptrdiff_t>(index));
  return fewer;
}

// The letters of a puzzle with several solutions that stand on more than one die, the dice
// named after its starting word: by a plain count with one letter pinned at a time.
TLetterMask PlainOpenLetters(const TPuzzle& puzzle) {
  // The four letters of one word stand on four different dice, so they can serve as names for the
  // dice. Without such names any solution could be renumbered to put a given letter on any die,
  // and every letter would look open.
  const std::string start = StartingWordOrder(puzzle, Relate(puzzle)).front();
  std::array<unsigned, LetterCount> allowed{};
  // Each entry is a set of dice, one bit per die; 0b1111 lets the letter stand on any of the four.
  for (int n = 0; n < LetterCount; ++n) allowed[static_cast<std::size_t>(n)] = 0b1111;
  for (std::size_t d = 0; d < DieCount; ++d) {
    // Fixes the starting letters in order. If the word were TREK, T would get 0001, R 0010, E 0100
    // and K 1000.
    allowed[static_cast<std::size_t>(LetterIndex(start[d]))] = 1u << d;
  }
  TLetterMask open = 0;
  // The starting letters are fixed by definition and cannot be open, so they are left out of the
  // loop.
  for (TLetterMask rest = puzzle.Letters & ~LetterMask(start); rest != 0; rest &= rest - 1) {
    const auto letter = static_cast<std::size_t>(std::countr_zero(rest));
    int dice = 0;
    for (unsigned d = 0; d < DieCount; ++d) {
      // Each trial starts from a fresh copy, so a pin for one die or letter does not carry over
      // into the next trial.
      std::array<unsigned, LetterCount> pinned = allowed;
      pinned[letter] = 1u << d;
      // It matters only whether a solution exists with the letter on this die, not how many there
      // are.
      dice += reference::PlainCountWithin(puzzle.Words, pinned, 1) > 0 ? 1 : 0;
    }
    // One possible die means that the letter stands there in all solutions, so it is settled. Two
    // or more mean that solutions disagree about it.
    if (dice > 1) open |= TLetterMask{1} << letter;
  }
  return open;
}

}  // namespace

// Qt Test finds the private slots through the meta object and pairs a test with its table by name.
// Renaming a test means renaming its _data slot as well, or the test loses its rows.
class TestPuzzleMaker : public QObject {
  Q_OBJECT

 private slots:
  void dictionaryWordsKeepsPuzzleWords_data();
  void dictionaryWordsKeepsPuzzleWords();
  void romanNumeralsInTheirUsualForm_data();
  void romanNumeralsInTheirUsualForm();
  void stopListHoldsWordsOfTheKind();
  void wordListNameReadsAsAPersonDoes_data();
  void wordListNameReadsAsAPersonDoes();
  void installedWordListsSkipLinksAndReadmes();
  void commonListIsTheSmallListOfTheLanguage_data();
  void commonListIsTheSmallListOfTheLanguage();
  void commonWordsAreThoseTheSmallListHas();
  void installedDictionaryGivesPuzzleWords();

  void madePuzzleIsUniqueMinimalAndAtItsLevel_data();
  void madePuzzleIsUniqueMinimalAndAtItsLevel();
  void leftOutLettersShareEvenly();
  void publishedStyleLeavesFreeLettersAndOneSolution_data();
  void publishedStyleLeavesFreeLettersAndOneSolution();
  void madeCommentSaysHowItWasMade();
  void sourceThatCannotWorkSaysWhy_data();
  void sourceThatCannotWorkSaysWhy();
  void stoppedMakeGivesStopped_data();
  void stoppedMakeGivesStopped();
  void makeStopsWhileItRuns();

  void makeUniqueAddsNeededWordsOnly_data();
  void makeUniqueAddsNeededWordsOnly();
  void makeUniqueOnOtherPuzzles_data();
  void makeUniqueOnOtherPuzzles();
  void stoppedMakeUniqueGivesStopped_data();
  void stoppedMakeUniqueGivesStopped();
};

void TestPuzzleMaker::dictionaryWordsKeepsPuzzleWords_data() {
  // The text is a byte array, not a QString, so that the UTF-8 bytes and line ends reach the
  // reader just as a file would hold them.
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QStringList>("words");
  QTest::addRow("lower-case words upper-cased, in order")
      << QByteArray("word\nbite\n") << QStringList{"WORD", "BITE"};
  QTest::addRow("names left out") << QByteArray("Anna\nJohn\nmary\n") << QStringList{"MARY"};
  // Both entries have four different letters and a vowel, so the capital inside the word is the
  // reason they are dropped.
  QTest::addRow("a capital anywhere is a name") << QByteArray("iPod\nmAry\n") << QStringList{};
  QTest::addRow("no vowel is an abbreviation") << QByteArray("bldg\nmgmt\n") << QStringList{};
  QTest::addRow("y counts as a vowel") << QByteArray("lynx\ngyms\n") << QStringList{"LYNX", "GYMS"};
  // The literal is split after \xBC because a hex escape takes in all hex digits that follow, and
  // "de" would be read as part of it. The third entry is four bytes long in UTF-8, so a check of
  // length alone would let it through.
  QTest::addRow("umlauts and sharp s dropped, not mapped")
      << QByteArray(
             "m\xC3\xBC"
             "de\nwei\xC3\x9F\nb\xC3\xA4r\nmude\n")
      << QStringList{"MUDE"};
  // A letter stands on one die only, so a word that needs it twice cannot be thrown.
  QTest::addRow("a letter twice") << QByteArray("book\nfeet\n") << QStringList{};
  QTest::addRow("repeats once") << QByteArray("word\nword\nfish\nword\n")
                                << QStringList{"WORD", "FISH"};
  QTest::addRow("lengths other than four")
      << QByteArray("cat\nwords\n\nfour\n") << QStringList{"FOUR"};
  // All three entries are four characters long, so it has to be the characters that rule them out.
  QTest::addRow("apostrophes and digits") << QByteArray("it's\no'er\nb4me\n") << QStringList{};
  // The mark sits directly before the first word, the second has blanks on both sides, and the
  // last has no line end. None of these may cost a word or end up in one.
  QTest::addRow("CRLF, blanks and a byte-order mark")
      << QByteArray("\xEF\xBB\xBFwave\r\n  kite \r\nlast") << QStringList{"WAVE", "KITE", "LAST"};
  // The numerals contain an i and so pass the vowel rule; the numeral rule has to drop them. Being
  // made of numeral letters is not enough: mild and vild do not follow the form of a numeral and
  // stay.
  QTest::addRow("roman numerals left out, words of their letters kept")
      << QByteArray("lxiv\nxciv\nmild\nclvi\nvild\nmdiv\n") << QStringList{"MILD", "VILD"};
  // Each of these abbreviations has a vowel and four different letters, so the rules on spelling
  // would keep them.
  QTest::addRow("abbreviations with a vowel left out")
      << QByteArray("avdp\ngovt\nbite\ndept\nxref\nmisc\n") << QStringList{"BITE"};
  QTest::addRow("vulgar words and slurs left out, their neighbours kept")
      << QByteArray("shit\nshin\nfuck\nduck\ncunt\nhunt\nspic\nspin\n")
      << QStringList{"SHIN", "DUCK", "HUNT", "SPIN"};
  QTest::addRow("sexual words, drugs and insults left out, their neighbours kept")
      << QByteArray("sexy\nsect\nlewd\nlend\ncoke\ncode\nhoes\nhose\ngeil\ngeld\ndork\nfork\n")
      << QStringList{"SECT", "LEND", "CODE", "HOSE", "GELD", "FORK"};
  QTest::addRow("clipped words and unit names kept")
      << QByteArray("info\ndemo\nprof\nthru\namps\nohms\n")
      << QStringList{"INFO", "DEMO", "PROF", "THRU", "AMPS", "OHMS"};
}

void TestPuzzleMaker::dictionaryWordsKeepsPuzzleWords() {
  QFETCH(QByteArray, text);
  QFETCH(QStringList, words);
  QStringList got;
  for (const std::string& word : DictionaryWords(text.toStdString()))
    got << QString::fromStdString(word);
  QCOMPARE(got, words);
}

void TestPuzzleMaker::romanNumeralsInTheirUsualForm_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<bool>("numeral");
  // Read by places: m is 1000, cm 900, xc 90 and iv 4, together 1994.
  QTest::addRow("every place, subtractive") << "mcmxciv" << true;
  // mmm, cm, xc and ix make 3999; a fourth m is refused in a row below.
  QTest::addRow("the largest") << "mmmcmxcix" << true;
  QTest::addRow("four different letters") << "lxiv" << true;
  // cd, xl and iv make 444, with no thousands in front.
  QTest::addRow("hundreds, tens and ones subtractive") << "cdxliv" << true;
  QTest::addRow("one letter") << "i" << true;
  QTest::addRow("three letters, a word too") << "mix" << true;
  // Any single place of a numeral may be missing, but not all of them at once.
  QTest::addRow("empty") << "" << false;
  QTest::addRow("four of one") << "iiii" << false;
  QTest::addRow("four thousands") << "mmmm" << false;
  QTest::addRow("i only before v or x") << "il" << false;
  QTest::addRow("x only before l or c") << "xd" << false;
  // ix already fills the ones, so an l after it comes too late.
  QTest::addRow("a place out of order") << "ixl" << false;
  QTest::addRow("i before l: mild") << "mild" << false;
  QTest::addRow("i before l twice: dill") << "dill" << false;
  QTest::addRow("a letter of no numeral") << "vila" << false;
  QTest::addRow("upper case is not a dictionary's numeral") << "LXIV" << false;
}

void TestPuzzleMaker::romanNumeralsInTheirUsualForm() {
  QFETCH(QString, entry);
  QFETCH(bool, numeral);
  QCOMPARE(IsRomanNumeral(entry.toStdString()), numeral);
}

// Every entry of the stop list is a word DictionaryWords keeps when asked for every word: an
// entry mistyped or of another length, or a numeral that the rule leaves out already, shows here.
void TestPuzzleMaker::stopListHoldsWordsOfTheKind() {
  const TWords& stop = StopWords();
  // Guards the checks below, which an empty list would pass without testing anything.
  QVERIFY(stop.size() > 100);
  QVERIFY(std::is_sorted(stop.begin(), stop.end()));
  std::string text;
  for (const std::string& word : stop) {
    std::string entry;
    // The entries are stored in capitals, and DictionaryWords takes a capital for the sign of a
    // name, so they are lowered first.
    for (char c : word) entry += static_cast<char>(c - 'A' + 'a');
    QVERIFY2(!IsRomanNumeral(entry), word.c_str());
    text += entry + '\n';
  }
  // The order of the text is kept and repeats are dropped, so equality also proves that the list
  // has no duplicates. The next check runs the same text with the default choice, where not one
  // entry may remain.
  QCOMPARE(DictionaryWords(text, TWordChoice::EveryWord), stop);
  QCOMPARE(DictionaryWords(text), TWords{});
  // Asking for every word switches off both the numeral rule and the stop list: LXIV and GOVT come
  // through here, though the default choice drops them.
  QCOMPARE(DictionaryWords("lxiv\ngovt\nmild\n", TWordChoice::EveryWord),
           (TWords{"LXIV", "GOVT", "MILD"}));
}

void TestPuzzleMaker::wordListNameReadsAsAPersonDoes_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("name");
  QTest::addRow("language and variety") << "american-english"
                                        << "American English";
  QTest::addRow("a size in brackets") << "british-english-huge"
                                      << "British English (huge)";
  QTest::addRow("the German list by its language") << "ngerman"
                                                   << "German";
  QTest::addRow("one word") << "spanish"
                            << "Spanish";
  QTest::addRow("underscores part words") << "cracklib_small"
                                          << "Cracklib (small)";
}

void TestPuzzleMaker::wordListNameReadsAsAPersonDoes() {
  QFETCH(QString, file);
  QFETCH(QString, name);
  QCOMPARE(QString::fromStdString(WordListName(file.toStdString())), name);
}

void TestPuzzleMaker::installedWordListsSkipLinksAndReadmes() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // The files are created with the British one first, while the expected result has the American
  // one first, so the order must come from sorting. The last two names must not be listed at all.
  for (const char* file : {"british-english", "american-english", "README.select-wordlist",
                           "words.pre-dictionaries-common~"}) {
    QFile out(dir.filePath(file));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("word\n");
  }
  // The link leads to a list that is found under its own name already; following it would offer
  // the same words twice.
  QVERIFY(QFile::link(dir.filePath("american-english"), dir.filePath("words")));
  QVERIFY(QDir(dir.path()).mkdir("folder"));
  const std::string folder = dir.path().toStdString();
  const std::vector<TWordList> expected = {
      {"American English", "american-english", folder + "/american-english"},
      {"British English", "british-english", folder + "/british-english"}};
  QCOMPARE(InstalledWordLists(folder), expected);
  // A folder that does not exist gives an empty result, while a list that cannot be read gives no
  // value, which a caller can tell from a list without words.
  QVERIFY(InstalledWordLists(folder + "/missing").empty());
  QCOMPARE(ReadWordList(folder + "/american-english"), std::optional<TWords>(TWords{"WORD"}));
  QVERIFY(!ReadWordList(folder + "/missing"));
}

void TestPuzzleMaker::commonListIsTheSmallListOfTheLanguage_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("common");  // empty: none
  QTest::addColumn<QString>("package");
  QTest::addRow("the default size") << "american-english"
                                    << "american-english-small"
                                    << "wamerican-small";
  // The size at the end is replaced, not extended: british-english-insane leads to
  // british-english-small.
  QTest::addRow("a larger size") << "british-english-insane"
                                 << "british-english-small"
                                 << "wbritish-small";
  QTest::addRow("the small list itself") << "canadian-english-small"
                                         << "canadian-english-small"
                                         << "wcanadian-small";
  QTest::addRow("German has none") << "ngerman"
                                   << ""
                                   << "";
  QTest::addRow("no variety") << "english"
                              << ""
                              << "";
  // "old" is not a known size, so the name is not taken apart and no common list is guessed from
  // it.
  QTest::addRow("not a size after the language") << "american-english-old"
                                                 << ""
                                                 << "";
}

void TestPuzzleMaker::commonListIsTheSmallListOfTheLanguage() {
  QFETCH(QString, file);
  QFETCH(QString, common);
  QFETCH(QString, package);
  const std::optional<TCommonList> list = CommonListOf(file.toStdString());
  QCOMPARE(list.has_value(), !common.isEmpty());
  if (list) QCOMPARE(*list, (TCommonList{common.toStdString(), package.toStdString()}));
}

void TestPuzzleMaker::commonWordsAreThoseTheSmallListHas() {
  // The result follows the first list's order, BITE before WORD, although the small list has them
  // the other way round. TREK, which the small list alone has, is not added.
  QCOMPARE(CommonWords({"GENS", "BITE", "LEPT", "WORD", "SWOP"}, {"WORD", "BITE", "TREK"}),
           (TWords{"BITE", "WORD"}));
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const std::string folder = dir.path().toStdString();
  // The name has a common list, but its file is not in the folder yet, so the answer is none.
  QVERIFY(!InstalledCommonList("american-english", folder));
  QVERIFY(QDir(dir.path()).mkdir("british-english-small"));  // a folder is no list
  QVERIFY(!InstalledCommonList("british-english", folder));
  QFile small(dir.filePath("american-english-small"));
  QVERIFY(small.open(QIODevice::WriteOnly));
  small.write("word\n");
  small.close();
  QCOMPARE(InstalledCommonList("american-english-huge", folder),
           std::optional<std::string>(folder + "/american-english-small"));
  QVERIFY(!InstalledCommonList("ngerman", folder));
}

void TestPuzzleMaker::installedDictionaryGivesPuzzleWords() {
  const std::vector<TWordList> lists = InstalledWordLists();
  const auto english = std::find_if(lists.begin(), lists.end(), [](const TWordList& list) {
    return list.FileName == "american-english";
  });
  // The outcome depends on the machine: where the package is missing the test is skipped, not
  // failed.
  if (english == lists.end()) QSKIP("american-english is not installed (package wamerican)");
  QCOMPARE(english->Name, std::string("American English"));
  const std::optional<TWords> words = ReadWordList(english->Path);
  QVERIFY(words);
  QVERIFY2(words->size() > 1000, std::to_string(words->size()).c_str());
  const TMadePuzzle made = MakePuzzle(*words, TLevel::Medium, 4711);
  QCOMPARE(made.Problem, TProblem::None);
  QCOMPARE(CountSolutions(made.Puzzle), std::uint64_t{1});
}

void TestPuzzleMaker::madePuzzleIsUniqueMinimalAndAtItsLevel_data() {
  QTest::addColumn<TLevel>("level");
  QTest::addColumn<std::uint32_t>("seed");
  for (const TLevel level : {TLevel::Easy, TLevel::Medium, TLevel::Hard, TLevel::Expert}) {
    // The last seed is the largest 32-bit value, to cover the end of the range. The test's seed +
    // 1 then wraps to 0, which is well defined for unsigned numbers.
    for (const std::uint32_t seed : {1u, 4711u, 4294967295u}) {
      QTest::addRow("%s, seed %u", LevelName(level).data(), seed) << level << seed;
    }
  }
}

void TestPuzzleMaker::madePuzzleIsUniqueMinimalAndAtItsLevel() {
  QFETCH(TLevel, level);
  QFETCH(std::uint32_t, seed);
  const TWords& source = FixtureSource();
  const TMadePuzzle made = MakePuzzle(source, level, seed);
  QCOMPARE(made.Problem, TProblem::None);
  QCOMPARE(made.Seed, seed);
  QCOMPARE(made.Level, level);
  const TPuzzle& puzzle = made.Puzzle;
  QVERIFY(IsUsable(puzzle));
  // This count is separate from CountSolutions, which is used further down, so the two are not
  // trusted on each other's word.
  QCOMPARE(reference::PlainCountSolutions(puzzle.Words), std::uint64_t{1});
  // The level must match exactly; a puzzle easier than asked for fails as well.
  QCOMPARE(Explain(puzzle).Level, std::optional<TLevel>(level));
  for (const std::string& word : puzzle.Words) {
    QVERIFY2(std::find(source.begin(), source.end(), word) != source.end(), word.c_str());
  }
  // No word to spare: without any one, fewer letters, several solutions or a higher level.
  for (std::size_t i = 0; i < puzzle.Words.size(); ++i) {
    const TPuzzle fewer = Without(puzzle, i);
    // The order of the tests matters: solutions are counted only while 24 letters remain, and the
    // level is compared only when there are not several solutions.
    const bool needed = std::popcount(fewer.Letters) < DieLetterCount ||
                        CountSolutions(fewer) > 1 || Explain(fewer).Level > level;
    QVERIFY2(needed, puzzle.Words[i].c_str());
  }
  // The same seed, the same puzzle, with a stop token that is not stopped too; another seed,
  // another.
  QCOMPARE(MakePuzzle(source, level, seed, std::stop_source().get_token()).Puzzle.Words,
           puzzle.Words);
  QVERIFY(MakePuzzle(source, level, seed + 1).Puzzle.Words != puzzle.Words);
}

// Every letter is left out about equally often over 1,000 seeds, the rare ones too (they were
// once never or seldom in play): each near its share of the 2,000 left out.
void TestPuzzleMaker::leftOutLettersShareEvenly() {
  constexpr int Makes = 1000;
  std::array<int, LetterCount> leftOut{};
  // The seeds are fixed, so the spread is the same in each run and the limits below do not fail by
  // chance.
  for (std::uint32_t seed = 1; seed <= Makes; ++seed) {
    const TMadePuzzle made = MakePuzzle(FixtureSource(), TLevel::Medium, seed);
    QCOMPARE(made.Problem, TProblem::None);
    for (TLetterMask m = LettersOnNoDie(made.Puzzle); m != 0; m &= m - 1)
      ++leftOut[static_cast<std::size_t>(std::countr_zero(m))];
  }
  // Each puzzle leaves out 26 - 24 = 2 letters, so 2,000 over all makes; divided by 26 and rounded
  // down that is 76.
  constexpr int Share = Makes * (LetterCount - DieLetterCount) / LetterCount;  // 76
  for (int n = 0; n < LetterCount; ++n) {
    const int count = leftOut[static_cast<std::size_t>(n)];
    // With a share of 76 the count must lie above 38 and below 114, so 39 to 113 pass.
    QVERIFY2(count > Share / 2 && count < Share * 3 / 2,
             qPrintable(QStringLiteral("%1 left out %2 times").arg(LetterOf(n)).arg(count)));
  }
}

void TestPuzzleMaker::publishedStyleLeavesFreeLettersAndOneSolution_data() {
  QTest::addColumn<int>("free");
  QTest::addColumn<TLevel>("level");
  QTest::addColumn<std::uint32_t>("seed");
  for (const int free : {1, 2}) {
    for (const TLevel level : {TLevel::Easy, TLevel::Medium, TLevel::Hard, TLevel::Expert}) {
      for (const std::uint32_t seed : {1u, 4711u}) {
        QTest::addRow("%d free, %s, seed %u", free, LevelName(level).data(), seed)
            << free << level << seed;
      }
    }
  }
}

// The words leave the letters asked for to elimination, on one die: exactly one solution by a
// count of this test's own, no word to spare, and the file names the letters on no die.
void TestPuzzleMaker::publishedStyleLeavesFreeLettersAndOneSolution() {
  QFETCH(int, free);
  QFETCH(TLevel, level);
  QFETCH(std::uint32_t, seed);
  const TMadePuzzle made = MakePuzzle(FixtureSource(), TMakeRequest{level, free}, seed);
  QCOMPARE(made.Problem, TProblem::None);
  QCOMPARE(made.Level, level);
  const TPuzzle& puzzle = made.Puzzle;
  QVERIFY(IsUsable(puzzle));
  QCOMPARE(std::popcount(FreeLetters(puzzle)), free);
  // TFreeCount is used here because the plain reference count gets the words alone, and those do
  // not show which absent letters are on the dice.
  QCOMPARE(TFreeCount(puzzle).Count(2), std::uint64_t{1});
  QCOMPARE(Explain(puzzle).Level, std::optional<TLevel>(level));
  for (std::size_t i = 0; i < puzzle.Words.size(); ++i) {
    const TPuzzle fewer = WithoutOnSameLetters(puzzle, i);
    // A word also counts as needed when dropping it would free more letters than were asked for,
    // even if one solution remained.
    const bool needed = std::popcount(FreeLetters(fewer)) > free ||
                        TFreeCount(fewer).Count(2) > 1 || Explain(fewer).Level > level;
    QVERIFY2(needed, puzzle.Words[i].c_str());
  }
  const std::string text = PuzzleText(puzzle);
  // With one free letter the words show 23 letters, and three are absent: two on no die and one
  // free. The words cannot tell these apart, so the text has to name the letters left out, and
  // reading it back must give the same Letters.
  QVERIFY2(text.starts_with("without: "), text.c_str());
  const TPuzzleCheck check = CheckPuzzle(text);
  QVERIFY(check.Usable);
  QCOMPARE(check.Puzzle.Letters, puzzle.Letters);
  QCOMPARE(check.Puzzle.Words, puzzle.Words);
  QCOMPARE(MakePuzzle(FixtureSource(), TMakeRequest{level, free}, seed).Puzzle.Words, puzzle.Words);
}

void TestPuzzleMaker::madeCommentSaysHowItWasMade() {
  QCOMPARE(MadeComment(TLevel::Medium, 4711, "american-english"),
           std::string("# Medium, seed 4711, from american-english"));
  // The largest seed must be printed as unsigned; as a signed 32-bit number it would read -1.
  QCOMPARE(MadeComment(TLevel::Expert, 4294967295u, "the words in the box"),
           std::string("# Expert, seed 4294967295, from the words in the box"));
}

void TestPuzzleMaker::sourceThatCannotWorkSaysWhy_data() {
  QTest::addColumn<QString>("words");
  QTest::addColumn<TProblem>("problem");
  QTest::addColumn<int>("sourceWords");
  QTest::addColumn<int>("sourceLetters");
  QTest::addRow("no words") << "" << TProblem::TooFewWords << 0 << 0;
  // ABCD and DCBA have the same letters and count once, CAT is too short and BOOK has O twice.
  // That leaves five words with the 20 letters A to T.
  QTest::addRow("five words, anagrams and non-words not counted")
      << "ABCD DCBA EFGH IJKL MNOP QRST CAT BOOK" << TProblem::TooFewWords << 5 << 20;
  // Eleven words would be plenty, but they cover only A to W, one letter short of the 24 that the
  // dice need.
  QTest::addRow("many words, 23 letters")
      << "ABCD EFGH IJKL MNOP QRST UVWA BCDE FGHI JKLM NOPQ RSTU" << TProblem::TooFewWords << 11
      << 23;
  // Six disjoint words: any dice that throw all six have 7,962,624 solutions.
  QTest::addRow("no dice set gives one solution")
      << "ABCD EFGH IJKL MNOP QRST UVWX" << TProblem::NoDice << 6 << 24;
  // Their 25 letters' weights add up to exactly 2^32, which once wrapped a 32-bit total to 0
  // and divided by it.
  QTest::addRow("letter weights adding up to 2^32")
      << "NRSU DFGY AEGN BDOT KORX GNRU JNSU DGOT BDRU BCEY GMRY ABEH AFNP FKPU IKOR EHLS KOPY "
         "ACHZ FHPU DEJT ADKN AKNS GOSW KORW BEIZ GHSY PRTY DFPY ADFM HOPT ENPS ESTV BHTU BFTU "
         "ABFG HKLY"
      << TProblem::NoDice << 36 << 25;
}

void TestPuzzleMaker::sourceThatCannotWorkSaysWhy() {
  QFETCH(QString, words);
  QFETCH(TProblem, problem);
  QFETCH(int, sourceWords);
  QFETCH(int, sourceLetters);
  TWords source;
  // Splitting an empty string gives one empty part; skipping it makes the first row a source of no
  // words rather than one empty word.
  for (const QString& word : words.split(' ', Qt::SkipEmptyParts)) {
    source.push_back(word.toStdString());
  }
  // The problem lies in the source, so the easiest and the hardest level and both seeds must
  // report the same one.
  for (const TLevel level : {TLevel::Easy, TLevel::Expert}) {
    for (const std::uint32_t seed : {1u, 7u}) {
      const TMadePuzzle made = MakePuzzle(source, level, seed);
      QCOMPARE(made.Problem, problem);
      QCOMPARE(made.SourceWords, static_cast<std::size_t>(sourceWords));
      QCOMPARE(made.SourceLetters, sourceLetters);
      QVERIFY(made.Puzzle.Words.empty());
    }
  }
}

void TestPuzzleMaker::stoppedMakeGivesStopped_data() {
  QTest::addColumn<QString>("words");  // empty: the fixture source
  QTest::addColumn<TLevel>("level");
  QTest::addColumn<TProblem>("problem");
  for (const TLevel level : {TLevel::Easy, TLevel::Medium, TLevel::Hard, TLevel::Expert}) {
    QTest::addRow("%s", LevelName(level).data()) << QString() << level << TProblem::Stopped;
  }
  // The source is judged before the token is looked at, so the more useful answer wins over
  // Stopped.
  QTest::addRow("too few words told before the stop")
      << "ABCD EFGH IJKL" << TLevel::Easy << TProblem::TooFewWords;
}

// A stop token stopped before the make starts: no search at all.
void TestPuzzleMaker::stoppedMakeGivesStopped() {
  QFETCH(QString, words);
  QFETCH(TLevel, level);
  QFETCH(TProblem, problem);
  TWords source = FixtureSource();
  if (!words.isEmpty()) {
    source.clear();
    for (const QString& word : words.split(' ')) source.push_back(word.toStdString());
  }
  const TMadePuzzle made = MakePuzzle(source, level, 1, StoppedToken());
  QCOMPARE(made.Problem, problem);
  // The number of usable words is filled in even when the make is stopped, and must equal that of
  // a make that ran on.
  QCOMPARE(made.SourceWords, MakePuzzle(source, level, 1).SourceWords);
  QVERIFY(made.Puzzle.Words.empty());
}

// A make on a worker thread, stopped from this one once it runs: it ends Stopped, not after its
// seconds of drawing dice in vain.
void TestPuzzleMaker::makeStopsWhileItRuns() {
  TMadePuzzle made;
  // The latch shows that the thread has started, not that MakePuzzle has. A request that comes
  // before the make begins ends in Stopped too, so the result does not depend on the timing.
  std::latch started(1);
  // The thread hands its own stop token to the lambda, and request_stop below acts on that token.
  // The lambda writes to made and started, which are declared earlier and so outlive the thread.
  std::jthread worker([&](std::stop_token stop) {
    started.count_down();
    made = MakePuzzle(EveryWordHoldsA(), TLevel::Medium, 7, stop);
  });
  started.wait();
  worker.request_stop();
  // The result may be read only after the join, which orders the worker's write before the checks
  // here.
  worker.join();
  QCOMPARE(made.Problem, TProblem::Stopped);
  QCOMPARE(made.SourceWords, EveryWordHoldsA().size());
}

void TestPuzzleMaker::makeUniqueAddsNeededWordsOnly_data() {
  QTest::addColumn<std::uint32_t>("seed");
  QTest::addColumn<int>("leftOut");
  // A seed fits its row only if that many words can go while all 24 letters stay; otherwise the
  // check of leftOut fails. A change to how the maker draws may call for other seeds.
  QTest::addRow("one word left out") << 3u << 1;
  QTest::addRow("three words left out") << 5u << 3;
  QTest::addRow("five words left out") << 18u << 5;
}

void TestPuzzleMaker::makeUniqueAddsNeededWordsOnly() {
  QFETCH(std::uint32_t, seed);
  QFETCH(int, leftOut);
  const TWords& source = FixtureSource();
  TPuzzle puzzle = MakePuzzle(source, TLevel::Hard, seed).Puzzle;
  // Words left out from the front, each where 24 letters stay.
  for (std::size_t i = 0; i < puzzle.Words.size() && leftOut > 0;) {
    const TPuzzle fewer = Without(puzzle, i);
    if (std::popcount(fewer.Letters) == DieLetterCount) {
      puzzle = fewer;
      --leftOut;
    } else {
      ++i;
    }
  }
  QCOMPARE(leftOut, 0);
  // This does not follow from the words being needed: in a Hard puzzle a word may be there only to
  // keep the level down, and dropping it would leave one solution.
  QVERIFY(CountSolutions(puzzle) > 1);

  const TMadeUnique made = MakeUnique(puzzle, source);
  QCOMPARE(made.Outcome, TOutcome::Unique);
  QCOMPARE(made.OpenLetters, PlainOpenLetters(puzzle));
  QVERIFY(!made.Added.empty());
  // The puzzle's own words must come first and in their old order, with the added ones behind
  // them. The loop below starts at puzzle.Words.size() on the strength of this.
  TWords expected = puzzle.Words;
  expected.insert(expected.end(), made.Added.begin(), made.Added.end());
  QCOMPARE(made.Puzzle.Words, expected);
  // An added word may use only letters that are on the dice already.
  QCOMPARE(made.Puzzle.Letters, puzzle.Letters);
  QCOMPARE(reference::PlainCountSolutions(made.Puzzle.Words), std::uint64_t{1});
  for (const std::string& word : made.Added) {
    QVERIFY2(std::find(source.begin(), source.end(), word) != source.end(), word.c_str());
  }
  // Every added word is needed; the puzzle's own words are not the maker's to drop.
  for (std::size_t i = puzzle.Words.size(); i < made.Puzzle.Words.size(); ++i) {
    QVERIFY2(CountSolutions(Without(made.Puzzle, i)) > 1, made.Puzzle.Words[i].c_str());
  }
  QCOMPARE(MakeUnique(puzzle, source, std::stop_source().get_token()).Added, made.Added);
}

void TestPuzzleMaker::makeUniqueOnOtherPuzzles_data() {
  QTest::addColumn<QString>("words");
  QTest::addColumn<TOutcome>("outcome");
  QTest::addRow("already unique: nothing added")
      << QString::fromLatin1(
             "BITE BREW CLAY FLEW HELM JUMP JURY MUTE NIGH POST QUIZ RAGE TILE TREK TROD ZERO")
      << TOutcome::AlreadyUnique;
  // ABCD and ABCE both spread A, B and C over three dice, which leaves the same fourth die for D
  // and E. DEFG needs those two on different dice, so no solution exists.
  QTest::addRow("no solution: the conflict named")
      << "ABCD ABCE DEFG HIJK LMNO PQRS TUVW XFHL" << TOutcome::NoSolution;
  QTest::addRow("fewer than 24 letters") << "ABCD EFGH" << TOutcome::NotUsable;
  // Of the source's words one is in the puzzle already and the others fit no solution.
  QTest::addRow("no source word narrows the solutions")
      << "ABCD EFGH IJKL MNOP QRST UVWX" << TOutcome::NotFound;
}

void TestPuzzleMaker::makeUniqueOnOtherPuzzles() {
  QFETCH(QString, words);
  QFETCH(TOutcome, outcome);
  TWords list;
  for (const QString& word : words.split(' ')) list.push_back(word.toStdString());
  const TPuzzle puzzle = PuzzleOfWords(list);
  const TMadeUnique made = MakeUnique(puzzle, {"ABCE", "MNOP", "UVWA"});
  QCOMPARE(made.Outcome, outcome);
  // No outcome in this table may come with added words, NotFound included: a partial addition is
  // not handed out.
  QVERIFY(made.Added.empty());
  QCOMPARE(made.Conflict.has_value(), outcome == TOutcome::NoSolution);
  QCOMPARE(made.Conflict, Explain(puzzle).Contradiction);
  if (outcome == TOutcome::AlreadyUnique) QCOMPARE(made.Puzzle.Words, puzzle.Words);
  // Even without a remedy the result still says which letters are undecided.
  if (outcome == TOutcome::NotFound) QVERIFY(made.OpenLetters != 0);
}

void TestPuzzleMaker::stoppedMakeUniqueGivesStopped_data() {
  QTest::addColumn<QString>("words");
  QTest::addColumn<TOutcome>("outcome");
  // The first word fixes the dice, and each of the other five can be spread over them in 4! = 24
  // ways, which gives 24^5 = 7,962,624 solutions.
  QTest::addRow("several solutions") << "ABCD EFGH IJKL MNOP QRST UVWX" << TOutcome::Stopped;
  // The stop is heeded before any counting, so even a unique puzzle does not come back as
  // AlreadyUnique.
  QTest::addRow("one solution: not counted either")
      << QString::fromLatin1(
             "BITE BREW CLAY FLEW HELM JUMP JURY MUTE NIGH POST QUIZ RAGE TILE TREK TROD ZERO")
      << TOutcome::Stopped;
  QTest::addRow("not usable told before the stop") << "ABCD EFGH" << TOutcome::NotUsable;
}

void TestPuzzleMaker::stoppedMakeUniqueGivesStopped() {
  QFETCH(QString, words);
  QFETCH(TOutcome, outcome);
  TWords list;
  for (const QString& word : words.split(' ')) list.push_back(word.toStdString());
  const TMadeUnique made = MakeUnique(PuzzleOfWords(list), FixtureSource(), StoppedToken());
  QCOMPARE(made.Outcome, outcome);
  QCOMPARE(made.OpenLetters, TLetterMask{0});
  QVERIFY(made.Added.empty() && made.Puzzle.Words.empty() && !made.Conflict);
}

// The tests need no event loop, so the main function made here creates no application object. The
// include after it brings in the meta-object code, which is needed because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_APPLESS_MAIN(TestPuzzleMaker)
#include "tst_PuzzleMaker.moc"
