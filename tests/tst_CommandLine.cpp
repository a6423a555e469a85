// The command line: the puzzle file, --help and --version, usage errors; the program started
// with a file, good or unusable, through to its exit code; and the real program on a console,
// its help and its jobs, puzzles made and the PDF sheet among them.

#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "solver/Puzzle.h"
#include "tests/BoxRecorder.h"
#include "window/PuzzlePage.h"
#include "window/U_Quillor2.h"

namespace {

// Closes the main window as soon as the program shows it, noting what it showed.
struct WindowCloser {
  // Polls on a 10 ms timer, which fires only while an event loop runs. So it can be set up before
  // RunProgram is called, when Form1 may still be null, and does its work from inside the
  // program's own loop. The lambda holds `this`; the timer is a member, so the connection ends
  // with the object.
  WindowCloser() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      U_Quillor2::TForm1* form = U_Quillor2::Form1;
      // Ticks are ignored until the form is visible and no modal widget is up, so neither startup
      // nor a dialog uses up the delay.
      if (form == nullptr || !form->isVisible() || QApplication::activeModalWidget()) return;
      // The warning box, recorded in place of shown, comes from the event loop.
      if (--delay > 0) return;
      // Page and words are copied before the form closes, because closing lets RunProgram return
      // and the test compares them only afterwards.
      front = form->PageControl1->CurrentPage()->objectName();
      words = form->PuzzleInUse().Words;
      form->close();
    });
    timer.start(10);
  }
  QTimer timer;
  // Counts down only on ticks that find the form ready: 5 becomes 4, 3, 2, 1 and then 0, so the
  // fifth such tick, about 50 ms after the first, notes the state and closes the form.
  int delay = 5;
  QString front;
  std::vector<std::string> words;
};

// A file made by its name's bytes for the lifetime of a scope. It is removed by those bytes:
// QTemporaryDir finds its files by QString names and cannot remove one that is not UTF-8.
struct TRawFile {
  // Success is reported in `made` rather than by an exception, so a caller has to check it. An
  // empty `bytes` still counts as made, since writing nothing returns 0, the size asked for.
  TRawFile(const QByteArray& nativePath, const QByteArray& bytes) : path(nativePath) {
    FILE* file = std::fopen(path.constData(), "wb");
    made = file != nullptr &&
           std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file) ==
               static_cast<std::size_t>(bytes.size());
    // fclose stands first in the condition so that the file is closed even after a short write.
    // Its own result counts too, as buffered bytes may fail to reach the disk only at this point.
    if (file != nullptr) made = std::fclose(file) == 0 && made;
  }
  ~TRawFile() { ::unlink(path.constData()); }
  // A copy would unlink the same path when it died, taking the file from under the original. With
  // no move either, tests build the object in place through std::optional::emplace.
  TRawFile(const TRawFile&) = delete;
  TRawFile& operator=(const TRawFile&) = delete;
  QByteArray path;
  bool made = false;
};

}  // namespace

// QTest runs the private slots as tests and calls a slot named X_data first to fill the rows for
// X. The earlier tests call the app functions inside this process; the later ones start
// QUILLOR_PROGRAM as a child process in a temporary folder and judge it by its output, its status
// and the files it leaves.
class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  // QTest calls this before the first test. The version rows of reading() expect exactly this name
  // and number, and those rows run in this process, so nothing in a child process sets them.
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
    // After "--" an argument is a file name even when it looks like an option, so "-h" must come
    // back as the file and print no help.
    QTest::addRow("a file after --") << QStringList{"Quillor2", "--", "-h"} << -1 << "-h"
                                     << ""
                                     << "";
    QTest::addRow("--help") << QStringList{"Quillor2", "--help"} << 0 << ""
                            << "Usage: "
                            << "";
    QTest::addRow("-?") << QStringList{"Quillor2", "-?"} << 0 << ""
                        << "Usage: "
                        << "";
    // Help wins over a file given beside it: the expected file is empty and the exit code 0, so
    // the caller stops instead of opening a.txt.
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
    // Only the start of standard error is compared, so a hint printed after this sentence does not
    // fail the row.
    QTest::addRow("two files") << QStringList{"Quillor2", "a.txt", "b.txt"} << 1 << ""
                               << ""
                               << "Give at most one puzzle file.\n";
  }
  // Both streams are passed in as string streams, which keeps the output of a run apart from the
  // test's own. An empty ExitCode is mapped to -1 to fit the integer column.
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
    // Every string starts with the empty string, so the prefix checks above prove nothing for a
    // row that expects silence. Comparing emptiness here and for `complained` closes that gap.
    QCOMPARE(printed.str().empty(), out.isEmpty());
    // The program name between "Usage: " and the options is left open; only the rest of that line
    // is pinned.
    if (out == "Usage: ") QVERIFY(printed.str().find(" [options] [FILE]\n") != std::string::npos);
    QCOMPARE(complained.str().empty(), err.isEmpty());
  }

  // A file name reaches the program as the file system spells it, also where it is not UTF-8.
  void aFileNameKeepsItsBytes() {
    // The byte E9 opens a three-byte sequence in UTF-8, and the space after it cannot continue
    // one, so the name is invalid UTF-8. The space also ends the hex escape, which would otherwise
    // take in any hex digits that follow.
    const QByteArray name = "caf\xE9 words.txt";
    const char* const argv[] = {"Quillor2", name.constData()};
    std::ostringstream printed, complained;
    const app::TCommandLine line =
        app::ReadCommandLine(app::Arguments(2, argv), printed, complained);
    // The name is compared after the whole round trip, from bytes to QString in Arguments, through
    // the parser, and back to bytes. A lossy conversion at either end would put a replacement in
    // place of E9.
    QCOMPARE(platform::EncodeFileName(line.PuzzleFile), name);
    QCOMPARE(complained.str(), "");
  }

  // The program started with a file: a good one is in use with its page in front, a draft is on
  // that page unused; one that cannot be read gives one line on standard error and a warning
  // box, the built-in puzzle and the introduction; the program ends with 0 either way.
  void startingTheProgramWithAFile_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("bytes");  // "(fifo)" makes a named pipe with no writer
    QTest::addColumn<QString>("front");
    // The number of words in use once the window is up: 6 when the file was taken, 16 when the
    // built-in puzzle stayed in use.
    QTest::addColumn<int>("words");
    QTest::addColumn<QString>("why");  // empty for a good file
    QTest::addRow("six words") << QByteArray("puzzle.txt")
                               << QByteArray("ABCD EFGH IJKL MNOP QRST UVWX") << "TabSheet3" << 6
                               << "";
    QTest::addRow("six words, a name that is not UTF-8")
        << QByteArray("R\xE4tsel.txt") << QByteArray("ABCD EFGH IJKL MNOP QRST UVWX") << "TabSheet3"
        << 6 << "";
    // A draft opens on its page, its check saying what is wrong; the built-in puzzle stays in use.
    QTest::addRow("not yet a puzzle")
        << QByteArray("puzzle.quillor") << QByteArray("CAT") << "TabSheet3" << 16 << "";
    // The byte DC announces a two-byte sequence, but the letter R is no continuation byte, so
    // these three bytes cannot be decoded.
    QTest::addRow("not UTF-8") << QByteArray("puzzle.quillor") << QByteArray("F\xDCR")
                               << "TabSheet1" << 16 << "is not UTF-8 text.";
    // Opening a pipe for reading in the ordinary way blocks until a writer comes. There is none
    // here, so a program that did so would hang the test instead of failing a comparison.
    QTest::addRow("a named pipe, not waited for")
        << QByteArray("pipe") << QByteArray("(fifo)") << "TabSheet1" << 16
        << "could not be read: it is a named pipe, not a file.";
  }
  void startingTheProgramWithAFile() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, front);
    QFETCH(int, words);
    QFETCH(QString, why);
    QTemporaryDir folder;
    // The path is put together as bytes, because a name such as R\xE4tsel.txt has no faithful form
    // through QString's usual UTF-8 decoding. DecodeFileName then gives the spelling that
    // RunProgram is handed.
    const QByteArray native = QFile::encodeName(folder.path()) + "/" + name;
    const QString path = platform::DecodeFileName(native);
    // Declared after `folder`, so it is destroyed first: the file is unlinked by its bytes before
    // QTemporaryDir tries to remove the folder. It stays empty for the pipe, whose plain name
    // QTemporaryDir can remove itself.
    std::optional<TRawFile> file;
    if (bytes == "(fifo)") {
      QCOMPARE(mkfifo(native.constData(), 0644), 0);
    } else {
      QVERIFY(file.emplace(native, bytes).made);
    }
    // Has to exist before the program runs. A warning box really shown would be an active modal
    // widget, and WindowCloser would then wait for it and not close the form.
    const BoxRecorder warnings(platform::TBox::Warning);
    WindowCloser closer;
    std::ostringstream complained;
    // From here std::cerr writes into `complained`, a local object. The old buffer is put back
    // straight after the run and before the first comparison, since a failing QCOMPARE returns at
    // once and would leave std::cerr pointing at a destroyed buffer.
    std::streambuf* const previous = std::cerr.rdbuf(complained.rdbuf());
    // The downcast is valid because main() creates a widgets::TApplication. The rows share that
    // one object, as a process can hold only one application at a time.
    auto& application = static_cast<widgets::TApplication&>(*QCoreApplication::instance());
    const int exitCode = app::RunProgram(application, {}, path);
    std::cerr.rdbuf(previous);
    QCOMPARE(exitCode, 0);
    QCOMPARE(closer.front, front);
    QCOMPARE(int(closer.words.size()), words);
    // The full message for a bad file, the path in quotes and then the reason, such as
    // "/tmp/x/pipe" could not be read: it is a named pipe, not a file. Standard error must hold it
    // with a line end, the warning box without one.
    const std::string said = why.isEmpty() ? "" : ("\"" + path + "\" " + why).toStdString();
    QCOMPARE(complained.str(), why.isEmpty() ? "" : said + "\n");
    // Comparing whole vectors also checks the number of boxes: exactly one for a bad file, none
    // for a good one or a draft.
    QCOMPARE(warnings.texts, why.isEmpty() ? std::vector<std::string>{} : std::vector{said});
  }

  // The real program as a user runs it on a console, in the C locale: help and version with no
  // display at all; with a file, on the offscreen platform, its one line on standard error,
  // after which the program is stopped (it would wait for its window to be closed).
  void theProgramOnAConsole_data() {
    // Two of the values are markers and not arguments: theProgramOnAConsole() creates the file for
    // them and adds its name, or a pattern for it, to the command.
    QTest::addColumn<QByteArrayList>("arguments");  // "(fifo)" and "(not UTF-8)" make a file
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");  // -1: still running once it has said `err`
    QTest::addColumn<QString>("out");   // the start of standard output
    QTest::addColumn<QString>("err");   // what standard error holds
    QTest::addRow("-? with no display")
        << QByteArrayList{"-?"} << false << 0 << "Usage: " QUILLOR_PROGRAM " [options] [FILE]\n"
        << "";
    QTest::addRow("--help with no display")
        << QByteArrayList{"--help"} << false << 0 << "Usage: " QUILLOR_PROGRAM " [options] [FILE]\n"
        << "";
    QTest::addRow("--version with no display")
        << QByteArrayList{"--version"} << false << 0 << "Quillor 1.0.0.0\n"
        << "";
    QTest::addRow("a named pipe with no writer")
        << QByteArrayList{"(fifo)"} << true << -1 << ""
        << "could not be read: it is a named pipe, not a file.\n";
    // The expected text begins after the byte E4, so the row leaves open how that byte is printed
    // in the C locale.
    QTest::addRow("a file name that is not UTF-8")
        << QByteArrayList{"(not UTF-8)"} << true << -1 << ""
        << "tsel.txt\" is not UTF-8 text.\n";
  }
  void theProgramOnAConsole() {
    QFETCH(QByteArrayList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // A shell starts the program: it passes a file name on as bytes, which a glob finds in the
    // folder; QProcess would spell every argument as UTF-8.
    QTemporaryDir folder;
    // With sh -c, the first argument after the command becomes $0, here the program's path. exec
    // replaces the shell by the program, so the state, the exit code and the kill below concern
    // the program itself and not a shell around it.
    QString command = "exec \"$0\"";
    std::optional<TRawFile> file;
    for (const QByteArray& argument : arguments) {
      if (argument == "(fifo)") {
        QCOMPARE(mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0644), 0);
        command += " pipe";
      } else if (argument == "(not UTF-8)") {
        QVERIFY(file.emplace(QFile::encodeName(folder.path()) + "/R\xE4tsel.txt", "F\xDCR\n").made);
        // The shell expands the pattern in the working folder to the name's real bytes, so it must
        // stay unquoted. In the C locale the star matches the single byte E4.
        command += " R*tsel.txt";
      } else {
        // The single quotes keep the shell from reading "-?" as a pattern. They also mean that an
        // argument in the table must not contain a single quote itself.
        command += " '" + QString::fromUtf8(argument) + "'";
      }
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A display or a platform inherited from the tester's session would let the rows without a
    // display pass for the wrong reason, so these variables go first and the offscreen platform is
    // set only where a row asks for it.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(name);
    }
    environment.insert("LC_ALL", "C");
    if (display) environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start("/bin/sh", {"-c", command, QUILLOR_PROGRAM});
    QVERIFY(program.waitForStarted());
    QByteArray said;
    // A program that opened its window does not end by itself, so its standard error is gathered
    // piece by piece until the expected text is there, the program ends, or 20 seconds pass.
    if (exitCode == -1) {
      QDeadlineTimer deadline(20000);
      while (!said.contains(err.toUtf8()) && program.state() == QProcess::Running &&
             !deadline.hasExpired()) {
        // This waits on the current read channel, which is standard output unless changed, so text
        // on standard error alone need not end the wait. The short limit of 100 ms lets the loop
        // look at standard error regularly.
        program.waitForReadyRead(100);
        said += program.readAllStandardError();
      }
      QVERIFY2(said.contains(err.toUtf8()), said.constData());
      // The loop also stops when the program exits, so the state is checked separately: the
      // message must not have ended the program.
      QCOMPARE(program.state(), QProcess::Running);
      program.kill();
      // Waits for the killed process to be gone before `folder` removes the directory it runs in.
      program.waitForFinished();
      return;
    }
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QByteArray printed = program.readAllStandardOutput();
    QVERIFY2(printed.startsWith(out.toUtf8()), printed.constData());
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), err);
  }

  // The console jobs of the real program, with no display at all: on a file, on standard input
  // (a pipe), and on files they cannot use, each with its output, its messages and its status.
  void theConsoleJobs_data() {
    // Rows that give "-" receive `input` on a pipe and get no puzzle.txt; the others read it from
    // that file. An empty `input` still makes an empty file, unlike "(none)".
    QTest::addColumn<QStringList>("arguments");  // "-" reads `input` from a pipe
    // The file puzzle.txt, a puzzle or a word list; "(none)": no such file.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("locale");  // LC_ALL; C when empty
    // In these rows 0 means that the job was done, 1 a wrong command line or a result that the
    // puzzle or words cannot give, and 2 input that cannot be used.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("out");  // the lines printed; "..." stands for any lines
    QTest::addColumn<QString>("err");
    const QByteArray builtIn =
        QByteArray::fromStdString(solver::PuzzleText(solver::BuiltInPuzzle()));
    const QByteArray sixWords = "ABCD EFGH IJKL MNOP QRST UVWX\n";
    // ABCD puts A, B, C and D on four different dice. ABEF then leaves E and F only the dice of C
    // and D, while CDEF leaves them only those of A and B, so no assignment exists.
    const QByteArray noSolution = "ABCD ABEF CDEF GHIJ KLMN OPQR STUV WXGK\n";
    const QStringList builtInDice = {"AHJTWZ", "BGKLOU", "CFIMRS", "DENPQY"};
    const QString tiles =
        "\"puzzle.txt\" holds no usable puzzle: TILES: a word has at most four letters\n";
    QTest::addRow("count the built-in words")
        << QStringList{"--count", "puzzle.txt"} << builtIn << "" << 0 << QStringList{"1"} << "";
    // The first word merely names the four dice. Each of the other five can be spread over them in
    // 4! = 24 ways, and 24 to the power of 5 is 7,962,624.
    QTest::addRow("count six disjoint words") << QStringList{"--count", "puzzle.txt"} << sixWords
                                              << "" << 0 << QStringList{"7962624"} << "";
    // Counting no solutions is a successful count, printed as 0 with status 0. The same words
    // given to --solve end with status 1 and a message.
    QTest::addRow("count no solution")
        << QStringList{"--count", "puzzle.txt"} << noSolution << "" << 0 << QStringList{"0"} << "";
    QTest::addRow("solve the built-in words")
        << QStringList{"--solve", "puzzle.txt"} << builtIn << "" << 0 << builtInDice << "";
    // With many solutions --solve still prints one. Here the nth die holds the nth letter of each
    // word: A, E, I, M, Q, U are the six first letters. The option also works after the file name.
    QTest::addRow("solve six disjoint words, the dice sorted")
        << QStringList{"puzzle.txt", "--solve"} << sixWords << "" << 0
        << QStringList{"AEIMQU", "BFJNRV", "CGKOSW", "DHLPTX"} << "";
    QTest::addRow("solve no solution") << QStringList{"--solve", "puzzle.txt"} << noSolution << ""
                                       << 1 << QStringList{} << "no solution\n";
    QTest::addRow("solve no solution, in German")
        << QStringList{"--solve", "puzzle.txt"} << noSolution << "de_DE.UTF-8" << 1 << QStringList{}
        << "keine L\u00F6sung\n";
    QTest::addRow("count an unusable file")
        << QStringList{"--count", "puzzle.txt"} << QByteArray("TILES\n") << "" << 2 << QStringList{}
        << tiles;
    QTest::addRow("solve an unusable file")
        << QStringList{"--solve", "puzzle.txt"} << QByteArray("TILES\n") << "" << 2 << QStringList{}
        << tiles;
    QTest::addRow("count a missing file")
        << QStringList{"--count", "puzzle.txt"} << QByteArray("(none)") << "" << 2 << QStringList{}
        << "\"puzzle.txt\" could not be read: No such file or directory.\n";
    QTest::addRow("count standard input")
        << QStringList{"--count", "-"} << sixWords << "" << 0 << QStringList{"7962624"} << "";
    QTest::addRow("solve standard input")
        << QStringList{"--solve", "-"} << builtIn << "" << 0 << builtInDice << "";
    QTest::addRow("standard input, not UTF-8")
        << QStringList{"--count", "-"} << QByteArray("ABCD \xFF\n") << "" << 2 << QStringList{}
        << "\"standard input\" is not UTF-8 text.\n";
    // Rounding the quotient down and adding one copy always passes the limit. For a text of 100
    // bytes and a limit of 1,048,576, that is 10,485 + 1 copies, or 1,048,600 bytes.
    QTest::addRow("standard input, larger than 1 MiB")
        << QStringList{"--count", "-"}
        << builtIn.repeated(platform::MaxTextFileBytes / builtIn.size() + 1) << "" << 2
        << QStringList{} << "\"standard input\" is larger than 1 MiB, too large for a word list.\n";
    QTest::addRow("standard input unusable, in German")
        << QStringList{"--count", "-"} << QByteArray("TILES\n") << "de_DE.UTF-8" << 2
        << QStringList{}
        << "\u201EStandardeingabe\u201C enth\u00E4lt kein brauchbares R\u00E4tsel: TILES: ein Wort "
           "hat h\u00F6chstens vier Buchstaben\n";
    const QString tile = "1. T on die 1, I on die 2, L on die 3, E on die 4: TILE names the dice";
    const QString abcd = "1. A on die 1, B on die 2, C on die 3, D on die 4: ABCD names the dice";
    // The final line numbers the dice in the order that TILE names them, so CFIMRS is die 2 here,
    // while --solve prints the same dice in alphabetical order with BGKLOU second.
    QTest::addRow("explain the built-in words")
        << QStringList{"--explain", "puzzle.txt"} << builtIn << "" << 0
        << QStringList{"Level: Easy", tile, "...",
                       "Solved: 1 = AHJTWZ, 2 = CFIMRS, 3 = BGKLOU, 4 = DENPQY"}
        << "";
    // The first step places A to D, which leaves 20 of the 24 letters open, E to X. Unlike the
    // bare number from --count, the count in this sentence has separators.
    QTest::addRow("explain six disjoint words")
        << QStringList{"--explain", "puzzle.txt"} << sixWords << "" << 0
        << QStringList{"Level: none", abcd,
                       "Stuck: 7,962,624 solutions; open letters: EFGHIJKLMNOPQRSTUVWX"}
        << "";
    // Explaining why there is no solution is a finished job, so the status is 0 and the text goes
    // to standard output.
    QTest::addRow("explain no solution")
        << QStringList{"--explain", "puzzle.txt"} << noSolution << "" << 0
        << QStringList{"Level: none", abcd, "...", "No solution: E has no die left"} << "";
    QTest::addRow("explain an unusable file")
        << QStringList{"--explain", "puzzle.txt"} << QByteArray("TILES\n") << "" << 2
        << QStringList{} << tiles;
    QTest::addRow("explain standard input, in German")
        << QStringList{"--explain", "-"} << builtIn << "de_DE.UTF-8" << 0
        << QStringList{"Stufe: Leicht",
                       "1. T auf W\u00FCrfel 1, I auf W\u00FCrfel 2, L auf W\u00FCrfel 3, E auf "
                       "W\u00FCrfel 4: TILE benennt die W\u00FCrfel",
                       "..."}
        << "";
    // Ends the message of a wrong command line. Jobs that were understood but failed leave it out,
    // so the rows also tell these two kinds of error apart.
    const QString tryHelp = "Try '" QUILLOR_PROGRAM " --help' for more information.\n";
    QTest::addRow("a job without a file")
        << QStringList{"--count"} << QByteArray() << "" << 1 << QStringList{}
        << "Give the puzzle file, or - for standard input.\n" + tryHelp;
    QTest::addRow("two jobs")
        << QStringList{"--count", "--solve", "puzzle.txt"} << builtIn << "" << 1 << QStringList{}
        << "Give only one of --count, --solve, --explain, --make and --pdf.\n" + tryHelp;
    // A dictionary's words, every eighth of american-english's from the start: enough for Easy
    // and Hard from seed 1, not for Expert.
    const QByteArray words =
        "ache\nadze\naide\nales\namen\nanti\narcs\nashy\navid\naxes\nbail\nbane\nbark\nbath\nbean\n"
        "bend\nbias\nbins\nblip\nboas\nbola\nbops\nboys\nbrew\nbump\nburn\nbuys\ncalf\ncant\ncase\n"
        "chad\nchin\ncity\nclew\ncloy\ncobs\ncoin\ncome\ncopy\ncosy\ncrab\ncrop\ncues\ncurl\ndabs\n"
        "dank\ndawn\ndebt\ndeny\ndiet\ndins\ndisk\ndole\ndorm\ndown\ndrip\nduck\ndump\ndust\nears\n"
        "egis\nends\netch\nfact\nfame\nfats\nfend\nfigs\nfirm\nflak\nfled\nflow\nfoes\nfops\nfour\n"
        "from\nfurs\ngait\ngash\ngeld\n";
    // The exact words in their exact order for seed 1. They hold only while the generator draws
    // its random numbers in the same sequence, so a change there, or to the word list above,
    // changes them.
    const QStringList hard1 = {"BOLA", "AXES", "ADZE", "CHAD", "DUMP", "FIGS", "BREW",
                               "DUCK", "BURN", "COPY", "AVID", "FAME", "BATH"};
    const QStringList hard2 = {"AXES", "CLEW", "GELD", "AVID", "CHIN", "AMEN", "COPY",
                               "DUST", "BOYS", "DUCK", "CURL", "FROM", "ADZE"};
    // The easy puzzle is the hard one for the same seed with one word more: COIN comes after BOLA
    // and the other twelve words of hard1 follow, fourteen in all.
    QTest::addRow("make an easy puzzle")
        << QStringList{"--make", "--level", "easy", "--seed", "1", "--words", "puzzle.txt"} << words
        << "" << 0
        << QStringList{"# Easy, seed 1, from puzzle.txt"} + QStringList{"BOLA", "COIN"} +
               hard1.mid(1)
        << "";
    // Two puzzles are separated by an empty line, and each header names the seed that would make
    // that puzzle alone. The row also mixes "--seed=1" with separate values and writes the level
    // with a capital.
    QTest::addRow("make two hard puzzles from standard input, the next seed for the second")
        << QStringList{"--make", "--seed=1", "--number", "2", "--level", "Hard", "--words", "-"}
        << words << "" << 0
        << QStringList{"# Hard, seed 1, from standard input"} + hard1 +
               QStringList{"", "# Hard, seed 2, from standard input"} + hard2
        << "";
    QTest::addRow("make a level the words cannot give")
        << QStringList{"--make", "--level", "EXPERT", "--seed", "1", "--words", "puzzle.txt"}
        << words << "" << 1 << QStringList{}
        << "No puzzle of level Expert found from these words.\n";
    QTest::addRow("make a level the words cannot give, in German")
        << QStringList{"--make", "--level", "expert", "--seed", "1", "--words", "puzzle.txt"}
        << words << "de_DE.UTF-8" << 1 << QStringList{}
        << "Kein R\u00E4tsel der Stufe Experte aus diesen W\u00F6rtern gefunden.\n";
    // In 32 bits a sum of 2^32 wraps round to 0, a total that a weighted draw cannot work with.
    // The row expects the ordinary message and status 1. The spaces become line ends because a
    // list has one word a line.
    QTest::addRow("make from words whose letter weights add up to 2^32")
        << QStringList{"--make", "--seed", "1", "--words", "-"}
        << QByteArray(
               "nrsu dfgy aegn bdot korx gnru jnsu dgot bdru bcey gmry abeh afnp fkpu ikor "
               "ehls kopy achz fhpu dejt adkn akns gosw korw beiz ghsy prty dfpy adfm hopt "
               "enps estv bhtu bftu abfg hkly")
               .replace(' ', '\n')
        << "" << 1 << QStringList{}
        << "No dice found that the words fit with exactly one solution.\n";
    // A word and its line end take five bytes, so 50 bytes are exactly the ten words from "ache"
    // to "axes". Together they use the letters A C D E H I L M N R S T V X Y Z, sixteen in all.
    QTest::addRow("make from too few words")
        << QStringList{"--make", "--words", "puzzle.txt"} << words.first(50) << "" << 1
        << QStringList{}
        << "The word list has 10 words of four different letters, with 16 letters; a puzzle needs "
           "six words or more and 24 letters.\n";
    QTest::addRow("make from a missing word list")
        << QStringList{"--make", "--words", "puzzle.txt"} << QByteArray("(none)") << "" << 2
        << QStringList{} << "\"puzzle.txt\" could not be read.\n";
    QTest::addRow("make at an unknown level")
        << QStringList{"--make", "--level", "tricky"} << QByteArray() << "" << 1 << QStringList{}
        << "Unknown level 'tricky': give easy, medium, hard or expert.\n" + tryHelp;
    // The value is 2^32, one more than the largest seed; kept in 32 bits without a check it would
    // turn into seed 0.
    QTest::addRow("make from a seed out of range")
        << QStringList{"--make", "--seed", "4294967296"} << QByteArray() << "" << 1 << QStringList{}
        << "The seed must be a whole number from 0 to 4294967295.\n" + tryHelp;
    QTest::addRow("make no puzzles")
        << QStringList{"--make", "--number", "0"} << QByteArray() << "" << 1 << QStringList{}
        << "The number of puzzles must be a whole number from 1 up.\n" + tryHelp;
    QTest::addRow("make given a puzzle file")
        << QStringList{"--make", "puzzle.txt"} << builtIn << "" << 1 << QStringList{}
        << "--make takes no puzzle file.\n" + tryHelp;
    // Four dice of six letters hold 24 of the 26 letters, so two are left over and the line after
    // the header must name them. The puzzle's words are left open by the "...".
    QTest::addRow("make with two free letters: the file names the letters on no die")
        << QStringList{"--make", "--level", "easy",    "--seed",    "1",
                       "--free", "2",       "--words", "puzzle.txt"}
        << words << "" << 0 << QStringList{"# Easy, seed 1, from puzzle.txt", "without: J Q", "..."}
        << "";
    QTest::addRow("make with three free letters")
        << QStringList{"--make", "--free", "3"} << QByteArray() << "" << 1 << QStringList{}
        << "The free letters are 0, 1 or 2.\n" + tryHelp;
    QTest::addRow("make from common words and all words")
        << QStringList{"--make", "--common", "--all-words"} << QByteArray() << "" << 1
        << QStringList{} << "Give only one of --common and --all-words.\n" + tryHelp;
    // Common words are found by a list's file name, and standard input has none. The words
    // themselves are fine, yet the status is 2 as for input that cannot be used.
    QTest::addRow("make from the common words of standard input")
        << QStringList{"--make", "--common", "--words", "-"} << words << "" << 2 << QStringList{}
        << "No list of common words is known for standard input: give --all-words.\n";
    QTest::addRow("a level without --make")
        << QStringList{"--level", "easy", "puzzle.txt"} << builtIn << "" << 1 << QStringList{}
        << "--level, --seed, --words, --number, --common, --all-words and --free go with "
           "--make.\n" +
               tryHelp;
    QTest::addRow("free letters without --make")
        << QStringList{"--free", "1", "puzzle.txt"} << builtIn << "" << 1 << QStringList{}
        << "--level, --seed, --words, --number, --common, --all-words and --free go with "
           "--make.\n" +
               tryHelp;
    // Rows that must not leave a PDF name it out.pdf, and theConsoleJobs() checks for every --pdf
    // row that no such file exists. A row that is meant to write one has to use another name, as
    // the booklets do with book.pdf.
    QTest::addRow("a PDF of six disjoint words")
        << QStringList{"--pdf", "out.pdf", "puzzle.txt"} << sixWords << "" << 1 << QStringList{}
        << "This puzzle has 7,962,624 solutions; a sheet needs a puzzle with exactly one.\n";
    QTest::addRow("a PDF of an unusable file")
        << QStringList{"--pdf", "out.pdf", "puzzle.txt"} << QByteArray("TILES\n") << "" << 2
        << QStringList{} << tiles;
    QTest::addRow("a PDF without a puzzle file")
        << QStringList{"--pdf", "out.pdf"} << QByteArray() << "" << 1 << QStringList{}
        << "Give the puzzle file, or - for standard input.\n" + tryHelp;
    // With more than one file the message says which puzzle is meant, by number and file name.
    // With a single file, as two rows before the previous one, it does not.
    QTest::addRow("a booklet of files, the first without one solution, named")
        << QStringList{"--pdf", "out.pdf", "puzzle.txt", "puzzle.txt"} << sixWords << "" << 1
        << QStringList{}
        << "Puzzle 1, puzzle.txt: This puzzle has 7,962,624 solutions; a sheet needs a puzzle "
           "with exactly one.\n";
    // Both names lead to the same unusable file, yet the message is expected once: the job ends at
    // the first file it cannot use.
    QTest::addRow("a booklet of files, one unusable")
        << QStringList{"--pdf", "out.pdf", "puzzle.txt", "puzzle.txt"} << QByteArray("TILES\n")
        << "" << 2 << QStringList{} << tiles;
    QTest::addRow("a booklet of two files with their dice")
        << QStringList{"--pdf", "book.pdf", "--nets", "puzzle.txt", "puzzle.txt"} << builtIn << ""
        << 0 << QStringList{} << "";
    // With --pdf the made puzzles go into the booklet only, so standard output must stay empty.
    QTest::addRow("make a booklet") << QStringList{"--make",  "--level",    "easy",  "--seed",  "1",
                                                   "--words", "puzzle.txt", "--pdf", "book.pdf"}
                                    << words << "" << 0 << QStringList{} << "";
    QTest::addRow("make a booklet of a level the words cannot give: no file")
        << QStringList{"--make",  "--level",    "expert", "--seed",  "1",
                       "--words", "puzzle.txt", "--pdf",  "out.pdf", "--nets"}
        << words << "" << 1 << QStringList{}
        << "No puzzle of level Expert found from these words.\n";
    QTest::addRow("make a booklet given a puzzle file")
        << QStringList{"--make", "--pdf", "out.pdf", "puzzle.txt"} << builtIn << "" << 1
        << QStringList{} << "--make takes no puzzle file.\n" + tryHelp;
    QTest::addRow("make and solve")
        << QStringList{"--make", "--solve"} << QByteArray() << "" << 1 << QStringList{}
        << "Give only one of --count, --solve, --explain, --make and --pdf.\n" + tryHelp;
    QTest::addRow("two files without --pdf")
        << QStringList{"--count", "puzzle.txt", "puzzle.txt"} << builtIn << "" << 1 << QStringList{}
        << "Give at most one puzzle file.\n" + tryHelp;
    QTest::addRow("nets without --pdf")
        << QStringList{"--count", "--nets", "puzzle.txt"} << builtIn << "" << 1 << QStringList{}
        << "--nets goes with --pdf.\n" + tryHelp;
    QTest::addRow("a job given a value")
        << QStringList{"--count=puzzle.txt"} << builtIn << "" << 1 << QStringList{}
        << "Unexpected value after '--count'.\n" + tryHelp;
  }
  // --pdf onto a named pipe is refused as a save is, and the pipe stays.
  void aPdfOntoANamedPipeIsRefused() {
    QTemporaryDir folder;
    const QString pipe = folder.filePath("out.pdf");
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    QFile puzzle(folder.filePath("puzzle.txt"));
    QVERIFY(puzzle.open(QIODevice::WriteOnly));
    puzzle.write(QByteArray::fromStdString(solver::PuzzleText(solver::BuiltInPuzzle())));
    puzzle.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert("LC_ALL", "C");
    // The child is given the temporary folder as its runtime directory, so it does not depend on
    // the tester's session having one.
    environment.insert("XDG_RUNTIME_DIR", folder.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(QUILLOR_PROGRAM, {"--pdf", "out.pdf", "puzzle.txt"});
    // A program that opened the pipe for writing would block for want of a reader, and this wait
    // would then run out and fail.
    QVERIFY(program.waitForFinished());
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             "\"out.pdf\" could not be saved: it is a named pipe, not a file.\n");
    QCOMPARE(program.exitCode(), 2);
    // Saving by writing a new file and renaming it over the target would put a regular file in the
    // pipe's place. So the name must still exist and still not be a regular file.
    QVERIFY(!QFileInfo(pipe).isFile() && QFileInfo::exists(pipe));
  }

  void theConsoleJobs() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, locale);
    QFETCH(int, exitCode);
    QFETCH(QStringList, out);
    QFETCH(QString, err);
    QTemporaryDir folder;
    const bool piped = arguments.contains("-");
    if (!piped && input != "(none)") {
      // The block ends the file's life before the program starts, and closing it writes out what
      // is still buffered.
      QFile file(folder.filePath("puzzle.txt"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(input), input.size());
    }
    QString command = "exec \"$0\"";
    for (const QString& argument : arguments) command += " '" + argument + "'";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE can choose the language of messages ahead of LC_ALL, so a tester's own setting
    // would disturb the German and the English rows alike.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"}) {
      environment.remove(name);
    }
    environment.insert("LC_ALL", locale.isEmpty() ? "C" : locale);
    // As in a desktop session, where the GUI application of --pdf finds it.
    environment.insert("XDG_RUNTIME_DIR", folder.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    // Returns a bool for the caller to check, since QVERIFY leaves a function by a plain return
    // and cannot be used in a lambda that gives a value. As a lambda it can be run a second time
    // with the same command and input.
    const auto run = [&] {
      program.start("/bin/sh", {"-c", command, QUILLOR_PROGRAM});
      if (!program.waitForStarted()) return false;
      if (piped) program.write(input);
      // Closes the program's standard input once the bytes written are sent. Without that end of
      // file a job reading "-" would wait for more until the test's own limit.
      program.closeWriteChannel();
      return program.waitForFinished();
    };
    QVERIFY(run());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QString printed = QString::fromUtf8(program.readAllStandardOutput());
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), err);
    QCOMPARE(program.exitCode(), exitCode);
    QVERIFY(!arguments.contains("--pdf") || !QFile::exists(folder.filePath("out.pdf")));
    // Made again, the same seed gives the same puzzles.
    if (arguments.contains("--make") && exitCode == 0) {
      QVERIFY(run());
      QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), printed);
    }
    // Output is either empty or made of whole lines. That makes the step below right: "1\n" splits
    // into "1" and an empty string, and empty output into one empty string, so dropping the last
    // entry leaves the printed lines.
    QVERIFY2(printed.isEmpty() || printed.endsWith('\n'), qPrintable(printed));
    QStringList lines = printed.split('\n');
    lines.removeLast();
    const qsizetype gap = out.indexOf("...");
    if (gap < 0) {
      QCOMPARE(lines, out);
    } else {
      // Counts the expected lines behind the "...". For the built-in explanation `out` has four
      // entries with the gap at 2, so `after` is 1: the first two lines and the last are compared
      // and at least three are needed.
      const qsizetype after = out.size() - gap - 1;
      // Must come before first() and last(), which may not be asked for more entries than the list
      // has.
      QVERIFY2(lines.size() >= gap + after, qPrintable(printed));
      QCOMPARE(lines.first(gap), out.first(gap));
      QCOMPARE(lines.last(after), out.last(after));
    }
  }

  // --make takes the common words of a list when the small list of its language lies beside
  // it, unless --all-words; --common without one names the package that installs it.
  void makeTakesCommonWordsBesideTheList_data() {
    QTest::addColumn<QString>("list");  // the list's file name in the folder
    // The small list has this one name whatever the larger list is called, which the row with
    // american-english-huge relies on.
    QTest::addColumn<bool>("small");    // american-english-small beside it
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");  // the comment line, or the message on standard error
    QTest::addRow("common words by default")
        << "american-english" << true << "" << 0
        << "# Easy, seed 1, from american-english, common words";
    QTest::addRow("common words of a larger list")
        << "american-english-huge" << true << "--common" << 0
        << "# Easy, seed 1, from american-english-huge, common words";
    QTest::addRow("all words asked for") << "american-english" << true << "--all-words" << 0
                                         << "# Easy, seed 1, from american-english";
    QTest::addRow("all words without a small list")
        << "american-english" << false << "" << 0 << "# Easy, seed 1, from american-english";
    QTest::addRow("common words without a small list")
        << "american-english" << false << "--common" << 2
        << "No list of common words is installed for american-english: install the package "
           "wamerican-small, or give --all-words.\n";
  }
  void makeTakesCommonWordsBesideTheList() {
    QFETCH(QString, list);
    QFETCH(bool, small);
    QFETCH(QString, option);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    // 800 words of four different letters drawn by a fixed seed; the small list holds three of
    // every four of them.
    QStringList all, common;
    // The standard fixes the sequence of mt19937 for a seed, and the plain remainder avoids the
    // library's distributions, whose results may differ between implementations. So the same 800
    // words come out everywhere.
    std::mt19937 random(2024);
    // A letter already in the word and a word already in the list are drawn again. There are 26 *
    // 25 * 24 * 23 = 358,800 such words, so 800 different ones are soon found.
    while (all.size() < 800) {
      QString word;
      while (word.size() < 4) {
        const QChar letter(static_cast<char16_t>(u'a' + random() % 26));
        if (!word.contains(letter)) word += letter;
      }
      if (!all.contains(word)) all << word;
    }
    for (qsizetype i = 0; i < all.size(); ++i) {
      // Leaves out the entries 3, 7, 11 and so on, 200 of the 800. These are the words whose
      // appearance would show that the small list was not used.
      if (i % 4 != 3) common << all[i];
    }
    QTemporaryDir folder;
    const auto write = [&](const QString& name, const QStringList& words) {
      QFile file(folder.filePath(name));
      // The file is closed as the lambda returns, so the list is complete on disk before the
      // program reads it.
      return file.open(QIODevice::WriteOnly) && file.write((words.join('\n') + '\n').toUtf8()) > 0;
    };
    QVERIFY(write(list, all));
    if (small) QVERIFY(write("american-english-small", common));
    // The list is given by its full path, while the expected header and message name the file
    // alone.
    QStringList arguments{
        "--make", "--level", "easy", "--seed", "1", "--words", folder.filePath(list)};
    // An empty string would reach the program as an argument of its own, so it is left out.
    if (!option.isEmpty()) arguments << option;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QUILLOR_PROGRAM, arguments);
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), exitCode);
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split('\n');
    if (exitCode != 0) {
      QCOMPARE(QString::fromUtf8(program.readAllStandardError()), said);
      return;
    }
    QCOMPARE(lines.first(), said);
    // The expected header decides how strict the check is: the words must come from the small list
    // only where it says so, and otherwise from the full list.
    const bool commonOnly = said.endsWith("common words");
    for (const QString& word : lines.mid(1)) {
      // Skips the empty string after the final line end and the line that names unused letters.
      // The remaining lines are words in capitals, hence the lowering before each lookup.
      if (word.isEmpty() || word.startsWith("without:")) continue;
      QVERIFY2(all.contains(word.toLower()), qPrintable(word));
      if (commonOnly) QVERIFY2(common.contains(word.toLower()), qPrintable(word));
    }
  }

  // Booklets on the console, read back with pdfinfo: of puzzles made, and of puzzle files; the
  // dice to make add a page a puzzle.
  void aBookletOnTheConsole_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("puzzles");
    const QStringList make = {
        "--make",   "--level", "easy",        "--seed",  "1",
        "--number", "3",       "--all-words", "--words", "/usr/share/dict/american-english",
        "--pdf",    "book.pdf"};
    QTest::addRow("three made") << make << 3;
    QTest::addRow("three made, with their dice") << make + QStringList{"--nets"} << 3;
    QTest::addRow("two files, with their dice")
        << QStringList{"--pdf", "book.pdf", "--nets", "puzzle.txt", "puzzle.txt"} << 2;
  }
  void aBookletOnTheConsole() {
    QFETCH(QStringList, arguments);
    QFETCH(int, puzzles);
    // Only the rows that make puzzles need the system dictionary; the row with files still runs
    // without it.
    if (arguments.contains("--make") && !QFileInfo::exists("/usr/share/dict/american-english"))
      QSKIP("american-english (package wamerican) is not installed");
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) QSKIP("pdfinfo is not installed");
    QTemporaryDir folder;
    QFile file(folder.filePath("puzzle.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray::fromStdString(solver::PuzzleText(solver::BuiltInPuzzle()))) > 0);
    // Closed by hand because `file` lives on to the end of the test, and its buffered text must be
    // on disk before the program opens it.
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert("LC_ALL", "C");
    environment.insert("XDG_RUNTIME_DIR", folder.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(QUILLOR_PROGRAM, arguments);
    QVERIFY(program.waitForFinished());
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), "");
    QCOMPARE(program.readAllStandardOutput(), "");
    QCOMPARE(program.exitCode(), 0);
    QProcess info;
    info.start("pdfinfo", {folder.filePath("book.pdf")});
    QVERIFY(info.waitForFinished());
    const QString said = QString::fromUtf8(info.readAllStandardOutput());
    QCOMPARE(QRegularExpression("(?m)^Title: +(.*)$").match(said).captured(1),
             QStringLiteral("Letter Dice Puzzles"));
    // The title page, a page for two puzzles, an answer page or more, and the dice.
    const int pages = QRegularExpression("\\nPages: +(\\d+)\\n").match(said).captured(1).toInt();
    // The dice take a page for each puzzle, but only where the row asks for them.
    const int nets = arguments.contains("--nets") ? puzzles : 0;
    // A lower bound, since the answers may need more than one page. Three puzzles take 1 + 2 + 1 =
    // 4 pages, and 7 with their dice; two files with dice take 1 + 1 + 1 + 2 = 5. If no page count
    // was found, `pages` is 0 and the check fails.
    QVERIFY2(pages >= 1 + (puzzles + 1) / 2 + 1 + nets, qPrintable(said));
  }

  // --pdf on the built-in words, with no display: the sheet's pages written.
  void aPdfWithNoDisplay() {
    QTemporaryDir folder;
    QFile file(folder.filePath("puzzle.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray::fromStdString(solver::PuzzleText(solver::BuiltInPuzzle()))) > 0);
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no display and no platform named, the program itself has to find a way to draw the PDF
    // without a screen.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(name);
    }
    environment.insert("LC_ALL", "C");
    environment.insert("XDG_RUNTIME_DIR", folder.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(QUILLOR_PROGRAM, {"--pdf", "sheet.pdf", "puzzle.txt"});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), "");
    QCOMPARE(program.readAllStandardOutput(), "");
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QFileInfo(folder.filePath("sheet.pdf")).size() > 0);
    // Skipped only here, after the program's own results were checked, so a failure to write the
    // sheet shows even where pdfinfo is absent.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) QSKIP("pdfinfo is not installed");
    QProcess info;
    info.start("pdfinfo", {folder.filePath("sheet.pdf")});
    QVERIFY(info.waitForFinished());
    QCOMPARE(info.exitCode(), 0);
    const QByteArray said = info.readAllStandardOutput();
    // Three pages, or more where the written solution goes on over a further page.
    QVERIFY2(QRegularExpression("\\nPages: +([3-9]|\\d\\d+)\\n")
                 .match(QString::fromUtf8(said))
                 .hasMatch(),
             said.constData());
  }
};

// The application object comes first because startingTheProgramWithAFile() casts the running
// instance to this type and hands it to RunProgram. qExec returns 0 only if no test failed, and
// that becomes the exit code.
int main(int argc, char** argv) {
  widgets::TApplication application(argc, argv);
  TestCommandLine test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_CommandLine.moc"
