// The command line: the puzzle file, --help and --version, usage errors; and the program started
// with a file, good or unusable, through to its exit code.

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "platform/Dialogs.h"
#include "tests/BoxRecorder.h"
#include "window/PuzzlePage.h"
#include "window/U_Quillor2.h"

namespace {

// Closes the main window as soon as the program shows it, noting what it showed.
struct WindowCloser {
  WindowCloser() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      U_Quillor2::TForm1* form = U_Quillor2::Form1;
      if (form == nullptr || !form->isVisible() || QApplication::activeModalWidget()) return;
      // The warning box, recorded in place of shown, comes from the event loop.
      if (--delay > 0) return;
      front = form->PageControl1->CurrentPage()->objectName();
      words = form->PuzzleInUse().Words;
      form->close();
    });
    timer.start(10);
  }
  QTimer timer;
  int delay = 5;
  QString front;
  std::vector<std::string> words;
};

}  // namespace

class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCoreApplication::setApplicationName("Quillor");
    QCoreApplication::setApplicationVersion("1.0.0.0");
  }

  void reading_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");  // -1: the program goes on
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("out");  // the start of what goes to standard output
    QTest::addColumn<QString>("err");  // the start of what goes to standard error
    QTest::addRow("nothing") << QStringList{"Quillor2"} << -1 << ""
                             << ""
                             << "";
    QTest::addRow("a file") << QStringList{"Quillor2", "my words.txt"} << -1 << "my words.txt"
                            << ""
                            << "";
    QTest::addRow("a file after --") << QStringList{"Quillor2", "--", "-h"} << -1 << "-h"
                                     << ""
                                     << "";
    QTest::addRow("--help") << QStringList{"Quillor2", "--help"} << 0 << ""
                            << "Usage: "
                            << "";
    QTest::addRow("-h beside a file") << QStringList{"Quillor2", "a.txt", "-h"} << 0 << ""
                                      << "Usage: "
                                      << "";
    QTest::addRow("--version") << QStringList{"Quillor2", "--version"} << 0 << ""
                               << "Quillor 1.0.0.0\n"
                               << "";
    QTest::addRow("-v") << QStringList{"Quillor2", "-v"} << 0 << ""
                        << "Quillor 1.0.0.0\n"
                        << "";
    QTest::addRow("an unknown option")
        << QStringList{"Quillor2", "--colour"} << 1 << ""
        << ""
        << "Unknown option 'colour'.\nTry 'Quillor2 --help' for more information.\n";
    QTest::addRow("two files") << QStringList{"Quillor2", "a.txt", "b.txt"} << 1 << ""
                               << ""
                               << "Give at most one puzzle file.\n";
  }
  void reading() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, file);
    QFETCH(QString, out);
    QFETCH(QString, err);
    std::ostringstream printed, complained;
    const app::TCommandLine line = app::ReadCommandLine(arguments, printed, complained);
    QCOMPARE(line.ExitCode.value_or(-1), exitCode);
    QCOMPARE(line.PuzzleFile, file);
    QVERIFY2(QString::fromStdString(printed.str()).startsWith(out), printed.str().c_str());
    QVERIFY2(QString::fromStdString(complained.str()).startsWith(err), complained.str().c_str());
    QCOMPARE(printed.str().empty(), out.isEmpty());
    if (out == "Usage: ") QVERIFY(printed.str().find(" [options] [FILE]\n") != std::string::npos);
    QCOMPARE(complained.str().empty(), err.isEmpty());
  }

  // The program started with a file: a good one is in use with its page in front; an unusable
  // one gives one line on standard error and a warning box, the built-in puzzle and the
  // introduction; the program ends with 0 either way.
  void startingTheProgramWithAFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("front");
    QTest::addColumn<int>("words");
    QTest::addColumn<QString>("why");  // empty for a good file
    QTest::addRow("six words") << QByteArray("ABCD EFGH IJKL MNOP QRST UVWX") << "TabSheet3" << 6
                               << "";
    QTest::addRow("no puzzle") << QByteArray("CAT") << "TabSheet1" << 16
                               << "holds no usable puzzle: CAT: a word needs four letters";
  }
  void startingTheProgramWithAFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, front);
    QFETCH(int, words);
    QFETCH(QString, why);
    QTemporaryDir folder;
    const QString path = folder.filePath("puzzle.txt");
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
    const BoxRecorder warnings(platform::TBox::Warning);
    WindowCloser closer;
    std::ostringstream complained;
    std::streambuf* const previous = std::cerr.rdbuf(complained.rdbuf());
    auto& application = static_cast<widgets::TApplication&>(*QCoreApplication::instance());
    const int exitCode = app::RunProgram(application, {}, path);
    std::cerr.rdbuf(previous);
    QCOMPARE(exitCode, 0);
    QCOMPARE(closer.front, front);
    QCOMPARE(int(closer.words.size()), words);
    const std::string said = why.isEmpty() ? "" : ("\"" + path + "\" " + why).toStdString();
    QCOMPARE(complained.str(), why.isEmpty() ? "" : said + "\n");
    QCOMPARE(warnings.texts, why.isEmpty() ? std::vector<std::string>{} : std::vector{said});
  }
};

int main(int argc, char** argv) {
  widgets::TApplication application(argc, argv);
  TestCommandLine test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_CommandLine.moc"
