// The window under other font sets, each set made by a fontconfig configuration of its own and
// shown to a fresh copy of this program (fontconfig reads its configuration once per process):
// every step heading fits its design width, so it ends before the control beside it, whatever
// the installed fonts; and a machine without any font is told so once.

#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>

#include "widgets/Application.h"
#include "widgets/Fonts.h"
#include "window/U_Quillor2.h"

namespace {

const char* const MeasureArgument = "--measure-headings";
// The step headings, their design widths, and the left edge of the controls beside them.
struct THeading {
  const char* name;
  int designWidth;
};
const THeading Headings[] = {
    {"Label16", 431}, {"Label12", 463}, {"Label13", 406}, {"Label21", 476}};
constexpr int HeadingLeft = 608;
constexpr int ControlsLeft = 1087;

// In the copy: builds the window under the font set in force and prints, per heading, its name,
// right edge, pixel size and stretch, then the family the headings are drawn in.
int MeasureHeadings(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  widgets::TApplication application(argc, argv);
  widgets::InstallFontFallbacks();
  U_Quillor2::TForm1 form;
  for (const THeading& heading : Headings) {
    const auto* label = form.findChild<QLabel*>(heading.name);
    std::cout << heading.name << ' ' << label->geometry().right() + 1 << ' '
              << label->font().pixelSize() << ' ' << label->font().stretch() << '\n';
  }
  std::cout << QFontInfo(form.Label16->font()).family().toStdString() << '\n';
  return 0;
}

// Runs the copy under a fontconfig configuration with `body` inside <fontconfig>, beside the
// system's rendering rules and aliases (/etc/fonts/conf.d, which names no font directory), so
// text is measured as the desktop draws it; returns the copy's standard output and error.
std::pair<QString, QString> RunUnderFonts(const QString& body) {
  QTemporaryDir dir;
  QFile config(dir.filePath("fonts.conf"));
  if (!config.open(QIODevice::WriteOnly)) return {};
  config.write(("<?xml version=\"1.0\"?>\n<fontconfig>\n<cachedir>" + dir.filePath("cache") +
                "</cachedir>\n<include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n" +
                body + "\n</fontconfig>\n")
                   .toUtf8());
  config.close();
  QProcess copy;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("FONTCONFIG_FILE", config.fileName());
  copy.setProcessEnvironment(environment);
  copy.start(QCoreApplication::applicationFilePath(), {MeasureArgument});
  if (!copy.waitForFinished(60000) || copy.exitCode() != 0) return {};
  return {QString::fromLocal8Bit(copy.readAllStandardOutput()),
          QString::fromLocal8Bit(copy.readAllStandardError())};
}

QString Dir(const char* path) { return QString("<dir>%1</dir>").arg(path); }

// Only the font files whose names match `globs` from the directories given.
QString Only(const QStringList& globs) {
  QString accepted;
  for (const QString& glob : globs) accepted += "<glob>*/" + glob + "</glob>";
  return "<selectfont><acceptfont>" + accepted +
         "</acceptfont><rejectfont><glob>*</glob></rejectfont></selectfont>";
}

}  // namespace

class TestFontSets : public QObject {
  Q_OBJECT

 private slots:
  void headingsFit_data() {
    QTest::addColumn<QString>("fonts");
    QTest::addColumn<QString>("family");  // what the headings are drawn in
    QTest::addColumn<bool>("narrowed");   // whether any heading had to be narrowed
    const QString dejavu = Dir("/usr/share/fonts/truetype/dejavu");
    QTest::addRow("Liberation (fonts-liberation2): the widths of the design, nothing narrowed")
        << Dir("/usr/share/fonts/truetype/liberation2") +
               Dir("/usr/share/fonts/truetype/liberation")
        << "Liberation Sans" << false;
    QTest::addRow("DejaVu core only: the wide DejaVu Sans, narrowed")
        << dejavu + Only({"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono*.ttf",
                          "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"})
        << "DejaVu Sans" << true;
    QTest::addRow("DejaVu with Condensed (fonts-dejavu-extra): condensed already, narrowed further")
        << dejavu << "DejaVu Sans Condensed" << true;
  }
  void headingsFit() {
    QFETCH(QString, fonts);
    QFETCH(QString, family);
    QFETCH(bool, narrowed);
    const QStringList lines = RunUnderFonts(fonts).first.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), int(std::size(Headings)) + 1);
    QVERIFY2(lines.last() == family, qPrintable("drawn in " + lines.last() +
                                                "; is the font set "
                                                "installed (scripts/test installs it)?"));
    bool anyNarrowed = false;
    for (int i = 0; i < lines.size() - 1; ++i) {
      const QStringList fields = lines[i].split(' ');
      const THeading& heading = Headings[i];
      QCOMPARE(fields[0], QString(heading.name));
      const int right = fields[1].toInt();
      qInfo("%s: right edge %d (design %d, controls at %d), %s px, stretch %s", heading.name, right,
            HeadingLeft + heading.designWidth, ControlsLeft, qPrintable(fields[2]),
            qPrintable(fields[3]));
      QVERIFY2(right <= HeadingLeft + heading.designWidth, heading.name);
      QVERIFY(right <= ControlsLeft);
      anyNarrowed = anyNarrowed || fields[2] != "14" || fields[3] != "0";
    }
    QCOMPARE(anyNarrowed, narrowed);
  }

  // An empty font set: Qt still names its aliases, but there is nothing to draw with.
  void noFontIsReportedOnce() {
    const auto [out, err] = RunUnderFonts("");
    QCOMPARE(err.count("no fonts are installed"), 1);
  }
};

int main(int argc, char** argv) {
  if (argc > 1 && qstrcmp(argv[1], MeasureArgument) == 0) return MeasureHeadings(argc, argv);
  QCoreApplication application(argc, argv);
  TestFontSets test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_FontSets.moc"
