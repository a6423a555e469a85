// The program in the user's language: German under a German locale, from the compiled-in
// translation, with Qt's own texts in German too; the English texts exactly as written under C
// and English locales. The combo lines of the listing are data and stay as they are.

#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "combo/UcomboV2.h"
#include "lib/TovanUtils.h"
#include "solver/Puzzle.h"
#include "tests/TestHelpers.h"
#include "text/CheckText.h"
#include "widgets/Application.h"
#include "widgets/Fonts.h"
#include "widgets/Translations.h"
#include "window/IntroductionText.h"
#include "window/U_Quillor2.h"

using U_Quillor2::TForm1;

namespace {

// A translation of a few texts of the window, given in the test.
class TFixedTranslator final : public QTranslator {
 public:
  // Takes the map by value and moves it in, so a test can hand over its own map without a second
  // copy being made.
  explicit TFixedTranslator(QMap<QString, QString> texts) : texts_(std::move(texts)) {}
  // A QTranslator with no file loaded reports itself empty, and installTranslator returns false
  // for an empty one. This override lets the QVERIFY around the install pass as soon as the map
  // holds a text.
  bool isEmpty() const override { return texts_.isEmpty(); }
  // Called by Qt for texts of any context while the translator is installed. A null result means
  // "not known here": Qt then asks the translators installed earlier and at last shows the source
  // text. The disambiguation and the plural count are ignored.
  QString translate(const char* context, const char* source, const char* = nullptr,
                    int = -1) const override {
    // The view compares characters, not pointers. Texts of other contexts, Qt's own among them,
    // pass through untouched.
    if (QByteArrayView(context) != "U_Quillor2::TForm1") return {};
    // A source text that is not in the map gives a null string, so a test can translate one text
    // and leave its neighbours in English.
    return texts_.value(QString::fromUtf8(source));
  }

 private:
  // Source text to translation. The key must match the source in the program to the character,
  // double spaces and % markers included.
  QMap<QString, QString> texts_;
};

// What the window shows, control by control, in the fixed texts that a translation changes.
QMap<QString, QString> ShownTexts(const TForm1& form) {
  // The keys here must agree with those of English() and German(). A key that is missing on this
  // side reads as an empty string in the comparison and fails there.
  QMap<QString, QString> texts;
  texts["window title"] = form.windowTitle();
  texts["first page"] = form.PageControl1->tabBar()->tabText(0);
  texts["second page"] = form.PageControl1->tabBar()->tabText(1);
  texts["footer"] = form.StaticText1->text();
  // Label1 holds its caption only until the steps run; afterwards it shows a count, such as 462 in
  // germanStepsKeepTheirData. Take this snapshot from a fresh form.
  for (const widgets::TLabel* label :
       {form.Label1, form.Label5, form.Label12, form.Label13, form.Label14, form.Label15,
        form.Label16, form.Label17, form.Label10, form.Label11, form.Label21, form.Label22,
        form.Label23, form.Label24}) {
    texts[label->objectName()] = label->text();
  }
  for (const QPushButton* button : {form.ComboBtn, form.PruneBtn, form.FindDiceBtn}) {
    texts[button->objectName()] = button->text();
    // Qt derives a button's shortcut from the & in its text, so a translation moves it: "C&lean"
    // gives Alt+L, "&Bereinigen" gives Alt+B. toString() uses the portable form by default, so
    // "Alt" is spelled the same in any language.
    texts[button->objectName() + " shortcut"] = button->shortcut().toString();
  }
  texts["drop-down name"] = form.ComboBox1->accessibleName();
  texts["word list name"] = form.WordListBox->accessibleName();
  texts["die 1 name"] = form.ListBox4->accessibleName();
  texts["introduction name"] = form.Memo2->accessibleName();
  return texts;
}

// The expected texts are compared to the character, so the blanks around the page captions and at
// the end of Label21 and Label24 count.
const QMap<QString, QString>& English() {
  // Built on the first call and then shared. Returning a reference to one map matters, because the
  // loops take begin() and end() from separate calls.
  static const QMap<QString, QString> texts = {
      {"window title", "Quillor Version 2.0"},
      {"first page", "  Introduction  "},
      {"second page", "  The Solver"},
      {"footer",
       QString::fromUtf8("Copyright \u00A9 2026 The Quillor developers   quillor.example")},
      {"Label1", "Original"},
      {"Label5", "Cleaned"},
      {"Label12", "2. Make combinations of possible letters per die using ALLOWED list"},
      {"Label13", "3. Delete not allowed combinations with NOT ALLOWED list"},
      {"Label14", "NOT Allowed on same die as index letter"},
      {"Label15", "ALLOWED on same die as index ketter"},
      {"Label16", "1. Select a word for initial dice assignment (quickest listed first)"},
      {"Label17", "First letter= index, Following letters are NOT allowed on the same die"},
      {"Label10", "First letter= index, Following letters are allowed on the same die"},
      {"Label11", "Die 1 faces"},
      {"Label21", "4. Find the set of four die face letters covering all letters in the words "},
      {"Label22", "Words to be cast"},
      {"Label23", "Timing"},
      {"Label24", "Solution "},
      {"ComboBtn", "&Combinations"},
      {"ComboBtn shortcut", "Alt+C"},
      {"PruneBtn", "C&lean"},
      {"PruneBtn shortcut", "Alt+L"},
      {"FindDiceBtn", "&Find Solution"},
      {"FindDiceBtn shortcut", "Alt+F"},
      {"drop-down name", "Starting word"},
      {"word list name", "Words to be cast"},
      {"die 1 name", "Die 1 faces"},
      {"introduction name", "Introduction"},
  };
  return texts;
}

// Holds the same keys as English(). A few values, such as the window title and "Original", are
// alike in both languages, so those entries alone do not show that a translation is at work; the
// others do.
const QMap<QString, QString>& German() {
  static const QMap<QString, QString> texts = {
      {"window title", "Quillor Version 2.0"},
      {"first page", QString::fromUtf8("  Einführung  ")},
      {"second page", QString::fromUtf8("  Der Löser")},
      {"footer",
       QString::fromUtf8("Copyright \u00A9 2026 Die Quillor-Entwickler   quillor.example")},
      {"Label1", "Original"},
      {"Label5", "Bereinigt"},
      {"Label12",
       QString::fromUtf8(
           "2. Mögliche Buchstabenkombinationen je Würfel aus der ERLAUBT-Liste bilden")},
      {"Label13",
       QString::fromUtf8("3. Unzulässige Kombinationen mit der NICHT-ERLAUBT-Liste löschen")},
      {"Label14", "NICHT erlaubt neben dem Indexbuchstaben"},
      {"Label15", "ERLAUBT neben dem Indexbuchstaben"},
      {"Label16",
       QString::fromUtf8("1. Ein Wort für die erste Würfelbelegung wählen (schnellste zuerst)")},
      {"Label17",
       QString::fromUtf8(
           "Erster Buchstabe = Index, die folgenden sind auf seinem Würfel NICHT erlaubt")},
      {"Label10",
       QString::fromUtf8("Erster Buchstabe = Index, die folgenden sind auf seinem Würfel erlaubt")},
      {"Label11", QString::fromUtf8("Würfel 1")},
      {"Label21",
       QString::fromUtf8(
           "4. Die vier Würfelbelegungen finden, die alle Buchstaben der Wörter abdecken ")},
      {"Label22", QString::fromUtf8("Zu werfende Wörter")},
      {"Label23", "Zeiten"},
      {"Label24", QString::fromUtf8("Lösung ")},
      {"ComboBtn", "&Kombinationen"},
      {"ComboBtn shortcut", "Alt+K"},
      {"PruneBtn", "&Bereinigen"},
      {"PruneBtn shortcut", "Alt+B"},
      {"FindDiceBtn", QString::fromUtf8("&Lösung finden")},
      {"FindDiceBtn shortcut", "Alt+L"},
      {"drop-down name", "Startwort"},
      {"word list name", QString::fromUtf8("Zu werfende Wörter")},
      {"die 1 name", QString::fromUtf8("Würfel 1")},
      {"introduction name", QString::fromUtf8("Einführung")},
  };
  return texts;
}

// The text of the next message box the program opens, which is then closed.
struct BoxReader {
  // Create this before the call that opens the box. The timer can fire only once an event loop
  // runs, which is the one inside the box's own modal exec, so the reader must also still be alive
  // at that moment.
  BoxReader() {
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // With no message box open the text stays empty, and the caller's comparison fails instead
      // of the test hanging.
      if (box == nullptr) return;
      text = box->text();
      // Ends the box's modal loop, so the call that opened it returns to the test. The text is
      // read before this.
      box->accept();
    });
  }
  QString text;
};

}  // namespace

// The installed language belongs to the whole application, not to a form. The tests therefore
// install it first, build their form after that, and leave the reset to cleanup().
class TestTranslations : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this after each test function and each data row, also after a failed one, so no
  // language leaks into the next test.
  void cleanup() { widgets::InstallTranslations(QLocale::c()); }

  void germanWindow() {
    // True means that a translation was found and installed; englishUnchanged checks the opposite
    // answer for locales without one.
    QVERIFY(widgets::InstallTranslations(QLocale(QLocale::German, QLocale::Germany)));
    QCOMPARE(widgets::UiLocale().language(), QLocale::German);
    const auto form = ShownForm(&TForm1::TabSheet2);
    const QMap<QString, QString> shown = ShownTexts(*form);
    // Walks the expected texts, not the shown ones. A new control in ShownTexts is checked only
    // once it also has an entry in German() and English().
    for (auto expected = German().begin(); expected != German().end(); ++expected) {
      QCOMPARE(shown.value(expected.key()), expected.value());
    }
    // A new word puts the German count captions in.
    form->ComboBox1->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it itself.
    emit form->ComboBox1->activated(0);
    // This caption tells the languages apart; "Original" below reads the same in both.
    QCOMPARE(form->Label8->text(), QString::fromUtf8("Gekürzt"));
    QCOMPARE(form->Label4->text(), "Original");
  }

  // The timing lines carry German words and a decimal comma; the listing's heading is German
  // while its combo lines, which the listing reads back, keep their format; the die lists are
  // data and stay as they are.
  void germanStepsKeepTheirData() {
    widgets::InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
    const auto form = ShownForm(&TForm1::TabSheet2);
    RunSteps(*form, "TILE");
    // The two blanks at the end of each text come from the line's pattern "%1  %2 seconds", so the
    // number follows directly.
    const QStringList words = {"Kombinationen bilden  ", QString::fromUtf8("Ungültige streichen  "),
                               QString::fromUtf8("Zeit bis zur Lösung  ")};
    QCOMPARE(form->Memo1->LineCount(), 3);
    for (int i = 0; i < 3; ++i) {
      const QString line = QString::fromStdString(form->Memo1->Line(i));
      // Accepts "Kombinationen bilden  0,3 Sekunden" but not "0.3": one decimal digit after a
      // comma. The anchors rule out anything before or after.
      QVERIFY2(
          QRegularExpression("^" + QRegularExpression::escape(words[i]) + "[0-9]+,[0-9] Sekunden$")
              .match(line)
              .hasMatch(),
          qPrintable(line));
    }
    QCOMPARE(form->ListBox8->Items().Count(), 10);
    QCOMPARE(QString::fromStdString(form->ListBox8->Items().Strings(0)), "TAHJWZ (Combo #6)");
    QCOMPARE(QString::fromStdString(form->ListBox8->Items().Strings(5)),
             QString::fromUtf8("Lösung mit sortierten Seitenbuchstaben"));
    QCOMPARE(QString::fromStdString(form->ListBox8->Items().Strings(6)), "AHJTWZ (Combo #6)");
    QCOMPARE(QString::fromStdString(form->ListBox4->Items().Strings(0)), "TAFHJQ");
    // The caption "Original" has given way to the count of combinations.
    QCOMPARE(form->Label1->text(), "462");
    // The sentence is translated, while the combos in it keep the word "Combo" and their numbers
    // just as the listing writes them.
    QCOMPARE(form->FindDiceBtn->accessibleDescription(),
             QString::fromUtf8("Lösung für die Würfel 1 bis 4: AHJTWZ (Combo #6), CFIMRS (Combo "
                               "#41), BGKLOU (Combo #47), DENPQY (Combo #8)"));
  }

  // A translation outside Latin-1 reaches the timing memo whole, whether it translates the
  // step's words, the line around them, or both, also with a character beyond 16 bits.
  void timingLineKeepsEveryCharacter_data() {
    // An empty "words" or "pattern" means that this text stays untranslated in the row; "before"
    // and "after" are what must then stand on either side of the number.
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Only the step's words are translated, so the English pattern still supplies the two blanks
    // and " seconds".
    QTest::addRow("the step's words") << QString::fromUtf8("Łódź łączy") << QString()
                                      << QString::fromUtf8("Łódź łączy  ") << " seconds";
    // Only the pattern is translated: %1 becomes the English "Generate combinations" and %2 the
    // number.
    QTest::addRow("the line around them")
        << QString() << QString::fromUtf8("%1 — %2 s (Łódź)") << "Generate combinations — "
        << QString::fromUtf8(" s (Łódź)");
    // U+1F3B2 takes two UTF-16 units in a QString and four bytes in UTF-8, so a conversion that
    // handles single units would break it.
    QTest::addRow("both, with a die beyond 16 bits")
        << QString::fromUtf8("\U0001F3B2 Łódź") << QString::fromUtf8("%1: %2 sekund")
        << QString::fromUtf8("\U0001F3B2 Łódź: ") << " sekund";
  }
  void timingLineKeepsEveryCharacter() {
    QFETCH(QString, words);
    QFETCH(QString, pattern);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QMap<QString, QString> texts;
    // An empty text must stay out of the map. An entry with an empty value would not stand for
    // "not translated" as reliably as a missing key does.
    if (!words.isEmpty()) texts["Generate combinations"] = words;
    if (!pattern.isEmpty()) texts["%1  %2 seconds"] = pattern;
    // Declared before the form, so it outlives it. Its destructor takes it out of the application
    // again, which cleanup() does not have to do.
    TFixedTranslator translator(texts);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto form = ShownForm(&TForm1::TabSheet2);
    // The last argument stops after the first step, which is why the memo holds a single line
    // below.
    RunSteps(*form, "CLAY", 1);
    // The number keeps its decimal point, as the fixed translator changes texts but no locale. The
    // fixed parts are escaped because they hold parentheses.
    const QRegularExpression expected("^" + QRegularExpression::escape(before) + "[0-9]+\\.[0-9]" +
                                      QRegularExpression::escape(after) + "$");
    QCOMPARE(form->Memo1->LineCount(), 1);
    const QString read = QString::fromStdString(form->Memo1->Line(0));
    QVERIFY2(expected.match(read).hasMatch(), qPrintable(read));
    // What the memo shows, and its whole text through the text-control interface.
    QCOMPARE(form->Memo1->toPlainText(), read);
    // With one line in the memo the whole text must equal that line, so no line break may be added
    // at the end.
    QCOMPARE(QString::fromStdString(form->Memo1->GetText()), read);
  }

  // The German introduction has the stored shape: five paragraphs of lines, each line ending
  // with CR LF, one empty line between paragraphs and two at the end, so the reflow turns it
  // into five flowing paragraphs.
  void germanIntroductionHasTheStoredShape() {
    widgets::InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
    const QString text = QString::fromStdString(window::IntroductionText());
    QVERIFY(text.startsWith(QString::fromUtf8("Vier Würfel tragen")));
    // The first CR LF ends the last line; the other two are the empty lines after it. The next
    // check rules out a third.
    QVERIFY(text.endsWith("\r\n\r\n\r\n"));
    QVERIFY(!text.contains("\r\n\r\n\r\n\r\n"));
    // Finds an LF without a CR before it or a CR without an LF after it. The pattern needs a
    // neighbouring character, but the checks on the start and end of the text already cover the
    // two edges.
    QVERIFY(!text.contains(QRegularExpression("[^\r]\n|\r[^\n]")));
    const auto form = ShownForm(&TForm1::TabSheet2);
    TovanUtils::ReformatMemo(*form->Memo2);
    const QStringList paragraphs = QString::fromStdString(form->Memo2->GetText()).split("\r\n\r\n");
    // Five paragraphs and a remainder: the text ends with one line break more than a paragraph
    // gap, and the reflow leaves a single blank of it, checked next.
    QCOMPARE(paragraphs.size(), 6);
    QCOMPARE(paragraphs.last(), " ");
    QVERIFY(paragraphs[0].contains("BITE, BREW, CLAY, FLEW"));
    QVERIFY(paragraphs[4].startsWith("Dank"));
  }

  // The generator's box speaks German; so do Qt's own texts, such as the memo's context menu,
  // where the system has Qt's translations.
  void germanBoxesAndQtTexts() {
    widgets::InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
    {
      // Must stand before Setup, which does not return until its modal box is closed.
      BoxReader box;
      UcomboV2::TComboSet combos{};
      // These sizes are above the limits, so Setup reports them in a box. If no box came, the text
      // would be empty and the comparison would fail.
      combos.Setup(700, 700, UcomboV2::TComboKind::Combinations);
      QCOMPARE(box.text, QString::fromUtf8("Die Werte für N, R und die gewählte Art "
                                           "überschreiten die Höchstwerte"));
    }
    const QString qtGerman = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm";
    // Only the part below depends on the system; the program's own box has been checked by now.
    if (!QFile::exists(qtGerman)) QSKIP("Qt's German translations are not installed");
    const auto form = ShownForm(&TForm1::TabSheet2);
    // Qt hands the menu over to the caller, so the unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(form->Memo1->createStandardContextMenu());
    QStringList actions;
    // A menu text can carry its shortcut after a tab, as in "&Kopieren\tCtrl+C"; only the part
    // before the tab is compared.
    for (const QAction* action : menu->actions()) actions << action->text().section(u'\t', 0, 0);
    QVERIFY2(actions.contains("&Kopieren"), qPrintable(actions.join(", ")));
  }

  // The puzzle page and the check of a word list speak German; a word quoted in a message is
  // quoted as typed, also where it holds a % sign.
  void germanPuzzleTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("told");
    // Also a round trip: the built-in puzzle is written out as text and must check as usable when
    // read back.
    QTest::addRow("usable") << QString::fromStdString(solver::PuzzleText(solver::BuiltInPuzzle()))
                            << QString::fromUtf8("16 Wörter, 24 Buchstaben");
    // Four dice of six faces need 24 letters, which leaves two of the alphabet's 26 on no die.
    // BITE names only 4, and no "without" line gives the missing two.
    QTest::addRow("too few letters")
        << "BITE"
        << QString::fromUtf8(
               "Die Wörter brauchen 4 Buchstaben; nennen Sie die zwei Buchstaben auf keinem "
               "Würfel mit einer Zeile wie „without: Q X“");
    QTest::addRow("a letter on no die")
        << "QUIT\nwithout: Q X"
        << QString::fromUtf8("QUIT: Q ist auf keinem Würfel (without: Q X)");
    QTest::addRow("no words") << "# nothing" << QString::fromUtf8("Keine Wörter");
    // The word itself looks like a placeholder. If the message were filled in by one arg() call
    // after another, a later value could replace the %1 inside the quoted word.
    QTest::addRow("not a letter") << "AB%1"
                                  << "AB%1: nur die Buchstaben A bis Z";
    QTest::addRow("too long") << "ABCDE"
                              << QString::fromUtf8("ABCDE: ein Wort hat höchstens vier Buchstaben");
    QTest::addRow("letter twice") << "ABCA"
                                  << "ABCA: ein Buchstabe kommt zweimal vor";
  }
  void germanPuzzleTexts() {
    QFETCH(QString, text);
    QFETCH(QString, told);
    widgets::InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
    // The check's result is turned into words here, so the language must be installed before this
    // call.
    QCOMPARE(text::CheckText(solver::CheckPuzzle(text.toStdString())), told);
    const auto form = ShownForm(&TForm1::TabSheet2);
    QCOMPARE(form->PageControl1->tabBar()->tabText(2), QString::fromUtf8("  Ihr Rätsel"));
  }

  // Under C and English locales, also after a German window, every text stands as written.
  void englishUnchanged_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addRow("C") << QLocale::c();
    QTest::addRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::addRow("British English") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::addRow("French, which has no translation") << QLocale(QLocale::French, QLocale::France);
  }
  void englishUnchanged() {
    QFETCH(QLocale, locale);
    // Starting from German shows that the next call takes the German texts out again, not merely
    // that it adds none.
    QVERIFY(widgets::InstallTranslations(QLocale(QLocale::German, QLocale::Germany)));
    QVERIFY(!widgets::InstallTranslations(locale));
    // English and French locales too end up as the C locale, so numbers are written with a decimal
    // point.
    QCOMPARE(widgets::UiLocale(), QLocale::c());
    const auto form = ShownForm(&TForm1::TabSheet2);
    const QMap<QString, QString> shown = ShownTexts(*form);
    for (auto expected = English().begin(); expected != English().end(); ++expected) {
      QCOMPARE(shown.value(expected.key()), expected.value());
    }
    // The line break is part of the comparison, with the blank before it: the stored text is
    // checked before any reflow.
    QVERIFY(window::IntroductionText().starts_with(
        "Four dice carry one letter on each of their six faces, and no letter \r\n"));
    RunSteps(*form, "TILE");
    QVERIFY(form->Memo1->Line(0).starts_with("Generate combinations  "));
    QVERIFY(form->Memo1->Line(0).ends_with(" seconds"));
    // The same line of the listing that holds the German heading in germanStepsKeepTheirData.
    QCOMPARE(form->ListBox8->Items().Strings(5), "Solution with sorted face letters");
  }

  // The locale the program finds in its environment: German under LANG=de_DE.UTF-8, English
  // when LC_ALL=C stands above it. Run by CTest with that environment.
  void systemLocaleChoosesTheLanguage() {
    const QByteArray expected = qgetenv("QUILLOR_EXPECT_LANGUAGE");
    // An unset variable reads as empty, so a plain run of the test program skips this instead of
    // failing on the user's own locale.
    if (expected.isEmpty()) QSKIP("run with QUILLOR_EXPECT_LANGUAGE and a locale environment");
    // Any value other than "de" stands for English.
    const bool german = expected == "de";
    // Called without a locale, so the choice comes from the environment; the result is true only
    // when a translation was installed.
    QCOMPARE(widgets::InstallTranslations(), german);
    const auto form = ShownForm(&TForm1::TabSheet2);
    QCOMPARE(form->ComboBtn->text(), german ? "&Kombinationen" : "&Combinations");
    QCOMPARE(form->PageControl1->tabBar()->tabText(1),
             german ? QString::fromUtf8("  Der Löser") : "  The Solver");
  }
};

// Written out because the tests need the program's own application class. It must exist before any
// widget, and the fonts and the combo unit are set up before the first test builds a form.
int main(int argc, char** argv) {
  widgets::TApplication application(argc, argv);
  widgets::InstallFontFallbacks();
  UcomboV2::Initialization();
  TestTranslations test;
  // Returns the number of failed tests, so the exit code is 0 only when none failed.
  return QTest::qExec(&test, argc, argv);
}

#include "tst_Translations.moc"
