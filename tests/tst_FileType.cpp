// The puzzle file type as a desktop sees it: the shared-mime-info package file valid against the
// format's DTD, a MIME database built from it that Qt reads as the system's, and the desktop
// entry and AppStream data naming the same type. Each check needs the tool it runs
// (update-mime-database, xmllint, desktop-file-validate) and is skipped without it.

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString PuzzleType = QStringLiteral("application/x-quillor-puzzle");
const QString MimeFile = QStringLiteral(QUILLOR_MIME_FILE);

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    qFatal("cannot write %s", qPrintable(path));
}

struct TRun {
  int ExitCode = -1;
  QString Output;  // standard output and standard error
};

TRun Run(const QString& program, const QStringList& arguments,
         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit) return {};
  return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// The types the package file declares, in order.
QStringList DeclaredTypes(const QByteArray& xml) {
  QStringList types;
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement &&
        reader.name() == QLatin1String("mime-type"))
      types << reader.attributes().value(QLatin1String("type")).toString();
  }
  if (reader.hasError()) qFatal("%s", qPrintable(reader.errorString()));
  return types;
}

}  // namespace

class TestFileType : public QObject {
  Q_OBJECT

  QTemporaryDir Data;       // an XDG data folder holding the MIME database built from our file
  QString SystemTypes;      // the system's freedesktop.org.xml, which also holds the format's DTD
  QString DatabaseProblem;  // why the MIME database could not be built, if it could not

 private slots:
  // Builds the database before anything reads one: Qt's MIME database reads XDG_DATA_DIRS when
  // it is first used, and then takes this folder for the system's.
  void initTestCase() {
    QVERIFY(Data.isValid());
    SystemTypes = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                         QStringLiteral("mime/packages/freedesktop.org.xml"));
    const QString update = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (update.isEmpty() || SystemTypes.isEmpty()) {
      DatabaseProblem = QStringLiteral("update-mime-database is not installed (shared-mime-info)");
      return;
    }
    const QString packages = Data.filePath(QStringLiteral("mime/packages"));
    QVERIFY(QDir().mkpath(packages));
    QVERIFY(QFile::copy(MimeFile, packages + QStringLiteral("/" QUILLOR_APP_ID ".xml")));
    // text/plain and the other types ours is compared with come from the system's file.
    QVERIFY(QFile::copy(SystemTypes, packages + QStringLiteral("/freedesktop.org.xml")));
    qputenv("XDG_DATA_DIRS", Data.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", Data.filePath(QStringLiteral("home")).toLocal8Bit());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PKGSYSTEM_ENABLE_FSYNC"), QStringLiteral("0"));
    const TRun run = Run(update, {Data.filePath(QStringLiteral("mime"))}, environment);
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Output));
    // It warns about what it does not understand without failing.
    QVERIFY2(run.Output.isEmpty(), qPrintable(run.Output));
  }

  void fileNameGivesTheType_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addRow("puzzle file") << "words.quillor" << PuzzleType;
    QTest::addRow("glob in any case") << "WORDS.Quillor" << PuzzleType;
    QTest::addRow("another extension after it") << "words.quillor.txt"
                                                << "text/plain";
    QTest::addRow("the word without a dot") << "quillor"
                                            << "application/octet-stream";
  }

  void fileNameGivesTheType() {
    if (!DatabaseProblem.isEmpty()) QSKIP(qPrintable(DatabaseProblem));
    QFETCH(QString, name);
    QFETCH(QString, type);
    QCOMPARE(QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name(), type);
  }

  void typeIsPlainTextWithItsNames() {
    if (!DatabaseProblem.isEmpty()) QSKIP(qPrintable(DatabaseProblem));
    const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForName(PuzzleType);
    QVERIFY(type.isValid());
    QVERIFY(type.inherits(QStringLiteral("text/plain")));
    QCOMPARE(type.suffixes(), QStringList{QStringLiteral("quillor")});
    QCOMPARE(type.iconName(), QStringLiteral(QUILLOR_APP_ID));
    QCOMPARE(type.genericIconName(), QStringLiteral("text-x-generic"));
    QCOMPARE(type.comment(), QStringLiteral("Quillor puzzle"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = type.comment();
    QLocale::setDefault(QLocale::c());
    QCOMPARE(german, QStringLiteral("Quillor-Rätsel"));
    // An installed example, by its name and its content together.
    QCOMPARE(database.mimeTypeForFile(QStringLiteral(QUILLOR_EXAMPLES_DIR "/easy.quillor")).name(),
             PuzzleType);
  }

  // The DTD is the one in the system's freedesktop.org.xml (Debian ships no other schema of the
  // format). update-mime-database ignores elements it does not know, such as a misspelt
  // sub-class-of, which would leave puzzle files without the text/plain they inherit.
  void packageFileIsValid_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("valid");
    const QByteArray ours = ReadAll(MimeFile);
    QTest::addRow("the package file") << ours << true;
    QByteArray misspelt = ours;
    misspelt.replace("sub-class-of", "subclass-of");
    QTest::addRow("an element misspelt") << misspelt << false;
    const QByteArray noComment =
        QString::fromUtf8(ours)
            .remove(QRegularExpression(QStringLiteral(" *<comment[^>]*>[^<]*</comment>\n")))
            .toUtf8();
    QTest::addRow("a type without a comment") << noComment << false;
  }

  void packageFileIsValid() {
    QFETCH(QByteArray, xml);
    QFETCH(bool, valid);
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) QSKIP("xmllint is not installed (libxml2-utils)");
    if (SystemTypes.isEmpty()) QSKIP("freedesktop.org.xml is not installed (shared-mime-info)");
    const QByteArray system = ReadAll(SystemTypes);
    const QByteArray open = "<!DOCTYPE mime-info [";
    const qsizetype start = system.indexOf(open);
    const qsizetype end = system.indexOf("]>", start);
    QVERIFY2(start >= 0 && end > start, "freedesktop.org.xml holds no DTD");
    QTemporaryDir folder;
    const QString dtd = folder.filePath(QStringLiteral("mime-info.dtd"));
    const QString file = folder.filePath(QStringLiteral("package.xml"));
    WriteAll(dtd, system.mid(start + open.size(), end - start - open.size()));
    WriteAll(file, xml);
    const TRun run =
        Run(xmllint, {QStringLiteral("--noout"), QStringLiteral("--dtdvalid"), dtd, file});
    QVERIFY2((run.ExitCode == 0 && run.Output.isEmpty()) == valid, qPrintable(run.Output));
  }

  // The desktop entry offers the program for the type the package file declares, and the
  // AppStream data says it handles it.
  void desktopEntryAndMetainfoNameTheType() {
    QCOMPARE(DeclaredTypes(ReadAll(MimeFile)), QStringList{PuzzleType});
    const QString desktop = QStringLiteral(QUILLOR_DESKTOP_FILE);
    const QStringList lines = QString::fromUtf8(ReadAll(desktop)).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("MimeType=") + PuzzleType + QLatin1Char(';')));
    QVERIFY(ReadAll(QStringLiteral(QUILLOR_METAINFO_FILE))
                .contains("<mediatype>" + PuzzleType.toUtf8() + "</mediatype>"));
    const QString validate =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validate.isEmpty()) QSKIP("desktop-file-validate is not installed (desktop-file-utils)");
    const TRun run = Run(validate, {desktop});
    QVERIFY2(run.ExitCode == 0 && run.Output.isEmpty(), qPrintable(run.Output));
  }
};

QTEST_GUILESS_MAIN(TestFileType)
#include "tst_FileType.moc"
