// A puzzle of one's own on the solver page: TForm1::UsePuzzle, then the steps through the
// handlers, against a plain reference worked out here from the puzzle's rules.

#include <QTest>
#include <algorithm>
#include <set>

#include "combo/UcomboV2.h"
#include "tests/OffscreenScreen.h"
#include "tests/TestHelpers.h"
#include "tests/WindowTestMain.h"
#include "widgets/Application.h"
#include "widgets/Fonts.h"
#include "window/U_Quillor2.h"

using namespace solver;
using namespace U_Quillor2;
using namespace window;

namespace {

// Fourteen words with two solutions; they use V and X and leave out D and E.
const char* const OwnWords =
    "HWIU SCNX ALFP QRJY GOZK VTBM YHAP LWIA IUBJ ZKMB AITC LQSP XTBS GZQB";

// What the solver page should show for `words`, from the puzzle's rules alone.
struct Reference {
  // Everything is worked out once here, and the methods only read it. The allowed lists draw on
  // the letters found in the words, so a letter that stands in no word would be absent from them.
  // That suits OwnWords, whose first six words already hold 24 different letters.
  explicit Reference(const std::vector<std::string>& puzzleWords) : words(puzzleWords) {
    for (const std::string& word : words) {
      for (char c : word) letters.insert(c);
    }
    // All 26 letters get an entry, used or not, so that a letter's position is its distance from
    // 'A'. The methods index both lists that way.
    for (char l = 'A'; l <= 'Z'; ++l) {
      std::string notAllowed, allowed;
      for (const std::string& word : words) {
        if (word.find(l) == std::string::npos) continue;
        for (char c : word) {
          if (c != l && notAllowed.find(c) == std::string::npos) notAllowed += c;
        }
      }
      // The set gives its letters in alphabetical order, so the allowed letters are sorted while
      // the not allowed ones are not. Combos relies on this for its own order.
      for (char c : letters) {
        if (c != l && notAllowed.find(c) == std::string::npos) allowed += c;
      }
      unShared.push_back(std::string{l, ':'} + notAllowed);
      shared.push_back(std::string{l, ':'} + allowed);
    }
  }
  bool Conflict(char a, char b) const {
    // The search starts at 2 to pass over the "A:" prefix. Otherwise every letter would conflict
    // with itself, and Cleaned, which also pairs each letter with itself, would keep nothing.
    return unShared[static_cast<std::size_t>(a - 'A')].find(b, 2) != std::string::npos;
  }
  // The words by how many letters are still allowed beside their four, fewest first. HWIU scores
  // 17 + 18 + 14 + 18 = 67; the 2 taken from each size is the prefix.
  std::vector<std::string> Order() const {
    std::vector<std::pair<int, std::string>> keyed;
    for (const std::string& word : words) {
      int sum = 0;
      for (char c : word)
        sum += static_cast<int>(shared[static_cast<std::size_t>(c - 'A')].size()) - 2;
      keyed.emplace_back(sum, word);
    }
    // Pairs compare by sum first and then by word, so words with equal sums come in alphabetical
    // order.
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> order;
    for (const auto& [sum, word] : keyed) order.push_back(word);
    return order;
  }
  // The die's letter and every five of its ALLOWED letters, in lexicographic order.
  std::vector<std::string> Combos(char letter) const {
    const std::string p = shared[static_cast<std::size_t>(letter - 'A')].substr(2);
    std::vector<std::string> combos;
    const int n = static_cast<int>(p.size());
    // Rising indices take every set of five once: 17 allowed letters, as H has, give 6188 combos.
    // With fewer than five allowed letters the loops give none.
    for (int a = 0; a < n; ++a)
      for (int b = a + 1; b < n; ++b)
        for (int c = b + 1; c < n; ++c)
          for (int d = c + 1; d < n; ++d)
            for (int e = d + 1; e < n; ++e)
              combos.push_back({letter, p[a], p[b], p[c], p[d], p[e]});
    return combos;
  }
  // The combos in which no two letters share a word. The die's own letter is already clear of the
  // other five, so what this drops are conflicts among those five. The order of Combos is kept,
  // because a combo's place in this list becomes its printed number.
  std::vector<std::string> Cleaned(char letter) const {
    std::vector<std::string> kept;
    for (const std::string& combo : Combos(letter)) {
      bool clean = true;
      for (char a : combo)
        for (char b : combo) clean = clean && !Conflict(a, b);
      if (clean) kept.push_back(combo);
    }
    return kept;
  }
  // The ten-line listing of the first four cleaned combos, die 1 outermost, that hold every
  // letter once; empty when there are none.
  std::vector<std::string> Listing(const std::string& start) const {
    std::array<std::vector<std::string>, DieCount> dice;
    for (int d = 0; d < DieCount; ++d)
      dice[static_cast<std::size_t>(d)] = Cleaned(start[static_cast<std::size_t>(d)]);
    // Combos are numbered from 1 by their place in the cleaned list, not in the longer list before
    // cleaning.
    const auto line = [](const std::string& combo, std::size_t i) {
      return combo + " (Combo #" + std::to_string(i + 1) + ")";
    };
    // Letters met twice end a branch at once; a full choice holds all 24 letters.
    const auto apart = [](const std::string& chosen, const std::string& combo) {
      return std::none_of(combo.begin(), combo.end(),
                          [&](char c) { return chosen.find(c) != std::string::npos; });
    };
    // The first full choice returns at once, so the loop order decides which solution is listed
    // when a puzzle has several, as OwnWords does.
    for (std::size_t a = 0; a < dice[0].size(); ++a)
      for (std::size_t b = 0; b < dice[1].size(); ++b) {
        if (!apart(dice[0][a], dice[1][b])) continue;
        for (std::size_t c = 0; c < dice[2].size(); ++c) {
          const std::string ab = dice[0][a] + dice[1][b];
          if (!apart(ab, dice[2][c])) continue;
          for (std::size_t d = 0; d < dice[3].size(); ++d) {
            if (!apart(ab + dice[2][c], dice[3][d])) continue;
            std::vector<std::string> listing = {line(dice[0][a], a),
                                                line(dice[1][b], b),
                                                line(dice[2][c], c),
                                                line(dice[3][d], d),
                                                "",
                                                "Solution with sorted face letters"};
            for (int k = 0; k < DieCount; ++k) {
              // The first six characters of a line are the combo, and the rest is its number,
              // which stays as it was. "TAHJWZ (Combo #10)" becomes "AHJTWZ (Combo #10)".
              std::string faces = listing[static_cast<std::size_t>(k)].substr(0, 6);
              std::sort(faces.begin(), faces.end());
              listing.push_back(faces + listing[static_cast<std::size_t>(k)].substr(6));
            }
            return listing;
          }
        }
      }
    return {};
  }

  // unShared and shared hold 26 lines each, A to Z, every one starting with its letter and a
  // colon.
  std::vector<std::string> words, unShared, shared;
  std::set<char> letters;
};

std::vector<std::string> Items(const widgets::TComboBox* box) {
  std::vector<std::string> items;
  for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
  return items;
}

// The sizes as text, so that they compare directly with the captions of the labels.
std::vector<std::string> Counts(const std::array<std::vector<std::string>, DieCount>& lists) {
  std::vector<std::string> counts;
  for (const auto& list : lists) counts.push_back(std::to_string(list.size()));
  return counts;
}

struct Page {
  // The defaulted comparison covers every member, so a field added to Page is compared without
  // further work, provided PageOf fills it.
  bool operator==(const Page&) const = default;
  std::vector<std::string> words, unShared, shared, starts;
  int chosen;
  bool combo, prune, find;
  std::vector<std::string> dieLines, captions;
  int memoLines;
};

// Everything the solver page shows that a puzzle put in use must reset or rebuild.
Page PageOf(const TForm1& form) {
  // The values go in by position and must follow the order of Page's members. The two empty lists
  // hold the places of dieLines and captions, which are filled below.
  Page page{Lines(form.WordListBox),
            Lines(form.UnSharedListBox),
            Lines(form.SharedListBox),
            Items(form.ComboBox1),
            form.ComboBox1->currentIndex(),
            form.ComboBtn->isEnabled(),
            form.PruneBtn->isEnabled(),
            form.FindDiceBtn->isEnabled(),
            {},
            {},
            form.Memo1->LineCount()};
  for (auto* list : {form.ListBox4, form.ListBox5, form.ListBox6, form.ListBox7, form.ListBox8}) {
    for (const std::string& line : Lines(list)) page.dieLines.push_back(line);
  }
  page.captions = Captions({form.Label1, form.Label2, form.Label3, form.Label4, form.Label5,
                            form.Label6, form.Label7, form.Label8});
  return page;
}

}  // namespace

// The first test compares the page with Reference, the second with results written out in full,
// and the third compares whole pages with each other.
class TestPuzzleWindow : public QObject {
  Q_OBJECT

 private slots:
  void ownPuzzleThroughTheSteps_data() {
    QTest::addColumn<QString>("start");  // empty: the first in order of promise
    // Any text that isn't empty picks the last word; "last" is a marker, not a word of the puzzle.
    QTest::addRow("first starting word") << QString();
    QTest::addRow("last starting word") << QString("last");
  }
  void ownPuzzleThroughTheSteps() {
    QFETCH(QString, start);
    const TPuzzleCheck check = CheckPuzzle(OwnWords);
    QVERIFY(check.Usable);
    const Reference reference(check.Puzzle.Words);
    TForm1 form;
    form.show();
    form.UsePuzzle(check.Puzzle);
    QCOMPARE(form.PuzzleInUse().Words, check.Puzzle.Words);

    QCOMPARE(Lines(form.WordListBox), reference.words);
    QCOMPARE(Lines(form.UnSharedListBox), reference.unShared);
    QCOMPARE(Lines(form.SharedListBox), reference.shared);
    // D is in no word of this puzzle, so its line is the bare prefix, yet it still has its place
    // in the list.
    QCOMPARE(form.UnSharedListBox->Items().Strings('D' - 'A'), std::string("D:"));
    QCOMPARE(Items(form.ComboBox1), reference.Order());

    const std::string word = start.isEmpty() ? reference.Order().front() : reference.Order().back();
    RunSteps(form, QString::fromStdString(word));
    std::array<std::vector<std::string>, DieCount> combos, cleaned;
    for (std::size_t d = 0; d < DieCount; ++d) {
      combos[d] = reference.Combos(word[d]);
      cleaned[d] = reference.Cleaned(word[d]);
    }
    // All four dice are compared by count, before and after cleaning; below, only dice 1 and 4 are
    // also compared line by line.
    QCOMPARE(Captions({form.Label1, form.Label2, form.Label3, form.Label4}), Counts(combos));
    QCOMPARE(Captions({form.Label5, form.Label6, form.Label7, form.Label8}), Counts(cleaned));
    QCOMPARE(Lines(form.ListBox4), cleaned[0]);
    QCOMPARE(Lines(form.ListBox7), cleaned[3]);
    const std::vector<std::string> listing = reference.Listing(word);
    // Listing gives an empty list when it finds no solution. Without this check, an empty page
    // would then agree with it.
    QCOMPARE(listing.size(), std::size_t{10});
    QCOMPARE(Lines(form.ListBox8), listing);
    QCOMPARE(form.Memo1->LineCount(), 3);
  }

  // A free letter and short words: only the words of four letters start, V (in no word) is
  // allowed beside the other 23 letters, and the steps find the one solution, V where Q was.
  void freeLetterAndShortWordsThroughTheSteps() {
    // Q and X are the letters left out, so QUIZ has to go, its line break included. That leaves
    // fifteen of the sixteen built-in words, and the three short ones are added after them.
    std::string text = "without: Q X\n" + PuzzleText(BuiltInPuzzle()) + "AB\nCUP\nA\n";
    text.erase(text.find("QUIZ\n"), 5);
    const TPuzzleCheck check = CheckPuzzle(text);
    QVERIFY(check.Usable);
    TForm1 form;
    form.show();
    form.UsePuzzle(check.Puzzle);
    QCOMPARE(Lines(form.WordListBox), check.Puzzle.Words);
    const std::vector<std::string> starts = Items(form.ComboBox1);
    QCOMPARE(starts.size(), std::size_t{15});
    QVERIFY(std::all_of(starts.begin(), starts.end(),
                        [](const std::string& word) { return word.size() == 4; }));
    QCOMPARE(form.UnSharedListBox->Items().Strings('V' - 'A'), std::string("V:"));
    // These are the 26 letters without Q and X, which are left out, and without V itself.
    QCOMPARE(form.SharedListBox->Items().Strings('V' - 'A'),
             std::string("V:ABCDEFGHIJKLMNOPRSTUWYZ"));
    RunSteps(form, "TILE");
    const std::vector<std::string> listing = Lines(form.ListBox8);
    QCOMPARE(listing.size(), std::size_t{10});
    // The first six lines are the four dice as found, an empty line and the heading. The sorted
    // dice follow in the order of the starting word, so the lines hold T, I, L and E in turn.
    QCOMPARE(std::vector<std::string>(listing.begin() + 6, listing.end()),
             (std::vector<std::string>{"AHJTWZ (Combo #10)", "CFIMRS (Combo #210)",
                                       "BGKLOU (Combo #62)", "DENPVY (Combo #7)"}));
  }

  // Putting a puzzle in use after a run leaves the page as the window's showing leaves it.
  void usePuzzleLeavesThePageAsShown() {
    TForm1 fresh;
    fresh.show();
    const Page builtIn = PageOf(fresh);

    TForm1 form;
    form.show();
    // The run fills the lists and captions first, so that UsePuzzle has something to clear.
    RunSteps(form, "TILE");
    form.UsePuzzle(CheckPuzzle(OwnWords).Puzzle);
    TForm1 shownWithOwn;
    // Here the puzzle is set before the window is shown, on the other form after it; both orders
    // must end in the same page.
    shownWithOwn.UsePuzzle(CheckPuzzle(OwnWords).Puzzle);
    shownWithOwn.show();
    QCOMPARE(PageOf(form), PageOf(shownWithOwn));

    // A second run, now on the own puzzle, leaves results behind before the built-in one returns.
    RunSteps(form, QString::fromStdString(Items(form.ComboBox1).front()));
    form.UsePuzzle(BuiltInPuzzle());
    QCOMPARE(PageOf(form), builtIn);
    QCOMPARE(builtIn.captions,
             (std::vector<std::string>{"Original", "Original", "Original", "Original", "Cleaned",
                                       "Cleaned", "Cleaned", "Cleaned"}));
    QCOMPARE(builtIn.chosen, -1);
    QVERIFY(!builtIn.combo && !builtIn.prune && !builtIn.find);

    // An unusable puzzle is never put in use.
    TPuzzle repeats = BuiltInPuzzle();
    // FOOD has O twice, which no throw can show, since a letter stands on one die and each die
    // shows one face.
    repeats.Words.push_back("FOOD");
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, form.UsePuzzle(repeats));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, form.UsePuzzle(TPuzzle{}));
    // A refused puzzle must change nothing: both the page and the puzzle in use are still the
    // built-in ones after the two exceptions.
    QCOMPARE(PageOf(form), builtIn);
    QCOMPARE(form.PuzzleInUse().Words, BuiltInPuzzle().Words);
  }
};

int main(int argc, char** argv) { return RunWindowTest<TestPuzzleWindow>(argc, argv); }

#include "tst_PuzzleWindow.moc"
