// The window's font families: substitutes by family name where a family is missing, nothing
// loaded from a file path, and one report when no font is installed at all.

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <sstream>

#include "widgets/Application.h"
#include "widgets/Fonts.h"

using Substitutions = std::vector<std::pair<QString, QStringList>>;
// Qt Test keeps each data cell in a QVariant, so addColumn and QFETCH need this type registered.
// The alias is needed too: the comma inside the pair would split the macro's argument in two.
Q_DECLARE_METATYPE(Substitutions)

class TestFonts : public QObject {
  Q_OBJECT

 private slots:
  void plan_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<Substitutions>("substitutions");
    QTest::addColumn<bool>("reported");
    QTest::addRow("both families installed: nothing to substitute")
        << QStringList{"Tahoma", "Arial", "DejaVu Sans"} << Substitutions{} << false;
    QTest::addRow("Debian's free fonts: Liberation first, then DejaVu")
        << QStringList{"DejaVu Sans", "DejaVu Sans Mono", "Liberation Sans", "Liberation Serif"}
        << Substitutions{{"Tahoma", {"Liberation Sans", "DejaVu Sans"}},
                         {"Arial", {"Liberation Sans", "DejaVu Sans"}}}
        << false;
    // The installed name is lower case, yet the plan is expected to spell it "DejaVu Sans":
    // matching ignores case and the result uses the plan's own spelling. Condensed is offered for
    // Tahoma alone.
    QTest::addRow("DejaVu only, names in another case")
        << QStringList{"dejavu sans", "DejaVu Sans Condensed"}
        << Substitutions{{"Tahoma", {"DejaVu Sans Condensed", "DejaVu Sans"}},
                         {"Arial", {"DejaVu Sans"}}}
        << false;
    QTest::addRow("Tahoma installed, Arial missing: Arial alone")
        << QStringList{"Tahoma", "Liberation Sans"} << Substitutions{{"Arial", {"Liberation Sans"}}}
        << false;
    // An empty plan is not enough for a report; that takes an empty list of families.
    QTest::addRow("only unrelated fonts: fontconfig chooses, no report")
        << QStringList{"Noto Serif"} << Substitutions{} << false;
    QTest::addRow("no font at all: reported") << QStringList{} << Substitutions{} << true;
  }
  void plan() {
    QFETCH(QStringList, installed);
    QFETCH(Substitutions, substitutions);
    QFETCH(bool, reported);
    const widgets::TFontPlan plan = widgets::PlanFonts(installed);
    QCOMPARE(plan.substitutions, substitutions);
    QCOMPARE(!plan.report.empty(), reported);
  }

  // The window's families resolve to fonts that fontconfig knows: no font file is added to the
  // program, and a missing family is drawn in its first installed substitute.
  void familiesResolveWithoutAFilePath() {
    // Taken before the fallbacks are installed, since a font file loaded by the program would show
    // up as a new family afterwards.
    const QStringList before = QFontDatabase::families();
    QVERIFY2(!before.isEmpty(), "this test needs fonts installed");
    widgets::InstallFontFallbacks();
    QCOMPARE(QFontDatabase::families(), before);
    const widgets::TFontPlan plan = widgets::PlanFonts(before);
    for (const char* family : {"Tahoma", "Arial"}) {
      // QFontInfo gives the family really matched, where QFont would only repeat the one asked
      // for.
      const QString used = QFontInfo(widgets::PixelFont(family, 14)).family();
      QVERIFY2(before.contains(used), qPrintable(used));
      for (const auto& [missing, substitutes] : plan.substitutions) {
        // A family absent from the plan only has to resolve to some installed one.
        if (missing == family) QCOMPARE(used, substitutes.first());
      }
    }
  }

  void noFontAtAllIsReportedOnce() {
    std::ostringstream report;
    // The empty list stands for a machine without fonts, whatever this one has, and the stream
    // catches the report.
    widgets::InstallFontFallbacks({}, report);
    widgets::InstallFontFallbacks({}, report);
    const std::string text = report.str();
    QVERIFY(text.find("no fonts") != std::string::npos);
    // The first line break must be the last character; a second report would put another one after
    // it.
    QCOMPARE(text.find('\n'), text.size() - 1);  // one line
  }
};

// Font queries need the application object, so it is built before any test runs.
int main(int argc, char** argv) {
  widgets::TApplication application(argc, argv);
  TestFonts test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_Fonts.moc"
