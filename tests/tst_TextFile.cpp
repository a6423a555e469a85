// Text files: only regular files are read or replaced, and reading never waits; a save that
// fails says why, also on a full disk, and leaves the old file whole; file names keep their
// bytes, UTF-8 or not.
//
// The full disk and the failing commit are real: the test runs in a mount namespace of its own
// (as root, or as another user through a user namespace) and mounts a small tmpfs, or a file
// over the file to be replaced. Where neither namespace can be had, those tests are skipped.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <future>

#include "platform/TextFile.h"

using platform::DecodeFileName;
using platform::EncodeFileName;
using platform::ReadTextFile;
using platform::WriteTextFile;

namespace {

bool privateMounts = false;  // set by main: the test has its own mount namespace

bool WriteProcFile(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

// Enters a mount namespace of its own, whose mounts no one else sees and which ends with the
// process. A user who is not root gets one inside a user namespace, which needs a process of
// one thread: call before anything starts a thread.
bool EnterPrivateMounts() {
  if (::unshare(CLONE_NEWNS) != 0) {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!WriteProcFile("/proc/self/setgroups", "deny") ||
        !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
      return false;
    }
  }
  // Nothing mounted here may reach the system's namespace through shared mounts.
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Something mounted on `target` for the lifetime of the scope.
class TMount {
 public:
  TMount(const QString& source, const QString& target, const char* type, unsigned long flags,
         const char* options)
      : target_(QFile::encodeName(target)) {
    mounted_ = ::mount(QFile::encodeName(source).constData(), target_.constData(), type, flags,
                       options) == 0;
  }
  ~TMount() {
    if (mounted_) ::umount2(target_.constData(), MNT_DETACH);
  }
  TMount(const TMount&) = delete;
  TMount& operator=(const TMount&) = delete;
  bool Mounted() const { return mounted_; }

 private:
  QByteArray target_;
  bool mounted_ = false;
};

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool WriteBytes(const QByteArray& nativePath, const QByteArray& bytes) {
  const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) ==
                       static_cast<ssize_t>(bytes.size());
  return ::close(fd) == 0 && written;
}

// Makes what a row names at `path`; returns false where it cannot be made here.
bool Make(const QString& kind, const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  if (kind == "folder") return QDir().mkdir(path);
  if (kind == "named pipe") return ::mkfifo(native.constData(), 0644) == 0;
  if (kind == "device") return ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  if (kind == "socket") {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(native.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
  }
  if (kind == "link to a named pipe") {
    return Make("named pipe", path + ".fifo") &&
           ::symlink(QFile::encodeName(path + ".fifo").constData(), native.constData()) == 0;
  }
  return kind == "nothing";
}

mode_t TypeOf(const QString& path) {
  struct stat status {};
  return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Reads `path` in a thread of its own. A read that is still waiting after a few seconds (on a
// named pipe that has no writer) is set free by a writer that opens and closes the pipe, and
// reported as blocked instead of hanging the test.
platform::TTextFileRead ReadWithoutWaiting(const QString& path, bool& blocked) {
  auto read = std::async(std::launch::async, [path] { return ReadTextFile(path); });
  blocked = read.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
  while (read.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
    const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  return read.get();
}

const QString SixWords = "ABCD\nEFGH\nIJKL\nMNOP\nQRST\nUVWX\n";

// The kinds of path that hold no regular file, each with why it is refused.
void NotAFileRows() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("why");
  QTest::addRow("a folder") << "folder"
                            << "it is a folder";
  QTest::addRow("a named pipe") << "named pipe"
                                << "it is a named pipe, not a file";
  QTest::addRow("a link to a named pipe") << "link to a named pipe"
                                          << "it is a named pipe, not a file";
  QTest::addRow("a device") << "device"
                            << "it is a device, not a file";
  QTest::addRow("a socket") << "socket"
                            << "it is a socket, not a file";
}

}  // namespace

class TestTextFile : public QObject {
  Q_OBJECT

 private slots:
  // Only a regular file is read, and the read never waits: a named pipe without a writer, a
  // device and a socket are refused by their type, and so is a link to a pipe.
  void onlyRegularFilesAreRead_data() {
    NotAFileRows();
    QTest::addRow("nothing there") << "nothing"
                                   << "No such file or directory";
  }
  void onlyRegularFilesAreRead() {
    QFETCH(QString, kind);
    QFETCH(QString, why);
    QTemporaryDir folder;
    // A device of our own is for root to make; every system has /dev/null.
    const QString path = kind == "device" ? "/dev/null" : folder.filePath("words");
    if (kind != "device") QVERIFY(Make(kind, path));
    bool blocked = false;
    const platform::TTextFileRead read = ReadWithoutWaiting(path, blocked);
    QVERIFY2(!blocked, "the read waited for a writer");
    QVERIFY(!read.Ok);
    QCOMPARE(read.Text, QString());
    QCOMPARE(read.Problem, "\"" + path + "\" could not be read: " + why + ".");
  }

  // A save to a path that holds no regular file is refused, and what is there stays as it was.
  void onlyRegularFilesAreReplaced_data() { NotAFileRows(); }
  void onlyRegularFilesAreReplaced() {
    QFETCH(QString, kind);
    QFETCH(QString, why);
    QTemporaryDir folder;
    const QString path = folder.filePath("words");
    if (!Make(kind, path)) QSKIP("cannot make one here (a device needs root)");
    const QStringList before =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    const mode_t type = TypeOf(path);
    QCOMPARE(WriteTextFile(path, SixWords), "\"" + path + "\" could not be saved: " + why + ".");
    QCOMPARE(TypeOf(path), type);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             before);
  }

  // A disk that fills during the save: the message says so, whether there was no room at all or
  // room for part of the file, and the old file stays whole with no temporary file left.
  void aFullDiskIsNamedAndKeepsTheOldFile_data() {
    QTest::addColumn<qint64>("room");  // bytes free on the disk when the save starts
    QTest::addRow("no room at all") << qint64{0};
    QTest::addRow("room for part of the file") << qint64{8192};
  }
  void aFullDiskIsNamedAndKeepsTheOldFile() {
    QFETCH(qint64, room);
    if (!privateMounts) QSKIP("no mount namespace of our own here");
    QTemporaryDir folder;
    const TMount disk("tmpfs", folder.path(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k");
    QVERIFY(disk.Mounted());
    const QString path = folder.filePath("old.txt");
    const QByteArray old = "TILE\nTREK\n";
    QVERIFY(WriteBytes(QFile::encodeName(path), old));
    // Fill the disk, then free `room` bytes of it.
    {
      QFile filler(folder.filePath("filler"));
      QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      const QByteArray block(4096, 'x');
      while (filler.write(block) == block.size()) {
      }
      QVERIFY(filler.resize(filler.size() - room));
    }
    const QString text = SixWords.repeated(4000);  // 120,000 bytes, more than the disk holds
    QCOMPARE(WriteTextFile(path, text), "\"" + path + "\" could not be saved: the disk is full.");
    QCOMPARE(FileBytes(path), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{"filler", "old.txt"}));
  }

  // A commit whose rename fails is a failed save: a file mounted over the target makes the
  // rename fail (EBUSY) after everything was written. Nothing is left behind.
  void aFailedCommitIsAFailedSave() {
    if (!privateMounts) QSKIP("no mount namespace of our own here");
    QTemporaryDir folder;
    const QString path = folder.filePath("old.txt");
    const QString over = folder.filePath("mounted.txt");
    QVERIFY(WriteBytes(QFile::encodeName(path), "TILE\n"));
    QVERIFY(WriteBytes(QFile::encodeName(over), "TREK\n"));
    {
      const TMount mounted(over, path, nullptr, MS_BIND, nullptr);
      QVERIFY(mounted.Mounted());
      const QString said = WriteTextFile(path, SixWords);
      QVERIFY2(said.startsWith("\"" + path + "\" could not be saved: "), qPrintable(said));
      QCOMPARE(said, "\"" + path + "\" could not be saved: " + qt_error_string(EBUSY) + ".");
      QCOMPARE(FileBytes(path), QByteArray("TREK\n"));
    }
    QCOMPARE(FileBytes(path), QByteArray("TILE\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{"mounted.txt", "old.txt"}));
  }

  // A file name keeps its bytes through decoding, UTF-8 or not, and the file is read by it;
  // messages show U+FFFD for what is not UTF-8.
  void fileNamesKeepTheirBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addRow("ASCII") << QByteArray("words.txt") << "words.txt";
    QTest::addRow("UTF-8 letters")
        << QByteArray("R\xC3\xA4tsel.txt") << QString::fromUtf8("R\u00E4tsel.txt");
    QTest::addRow("a four-byte character")
        << QByteArray("\xF0\x9F\x8E\xB2.txt") << QString::fromUtf8("\U0001F3B2.txt");
    QTest::addRow("a Latin-1 letter")
        << QByteArray("caf\xE9.txt") << QString::fromUtf8("caf\uFFFD.txt");
    QTest::addRow("a Latin-1 letter before a UTF-8 one")
        << QByteArray("\xE9\xC3\xA9") << QString::fromUtf8("\uFFFD\u00E9");
    QTest::addRow("an overlong slash")
        << QByteArray("a\xC0\xAF") << QString::fromUtf8("a\uFFFD\uFFFD");
    QTest::addRow("an encoded surrogate")
        << QByteArray("\xED\xB3\xA9") << QString::fromUtf8("\uFFFD\uFFFD\uFFFD");
    QTest::addRow("past U+10FFFF")
        << QByteArray("\xF4\x90\x80\x80") << QString::fromUtf8("\uFFFD\uFFFD\uFFFD\uFFFD");
    QTest::addRow("a character cut off at the end")
        << QByteArray("ab\xE2\x82") << QString::fromUtf8("ab\uFFFD\uFFFD");
  }
  void fileNamesKeepTheirBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString name = DecodeFileName(bytes);
    QCOMPARE(EncodeFileName(name), bytes);
    QCOMPARE(platform::ShownFileName(name), shown);
    if (!shown.contains(QChar::ReplacementCharacter)) QCOMPARE(name, shown);

    QTemporaryDir folder;
    const QByteArray native = QFile::encodeName(folder.path()) + "/" + bytes;
    // QTemporaryDir finds its files by QString names and could not remove this one.
    const auto removed = qScopeGuard([&native] { ::unlink(native.constData()); });
    QVERIFY(WriteBytes(native, SixWords.toUtf8()));
    const platform::TTextFileRead read = ReadTextFile(folder.path() + "/" + name);
    QVERIFY2(read.Ok, qPrintable(read.Problem));
    QCOMPARE(read.Text, SixWords);
    const QString missing = folder.path() + "/" + DecodeFileName(bytes + "\xFF");
    QCOMPARE(ReadTextFile(missing).Problem, "\"" + platform::ShownFileName(missing) +
                                                "\" could not be read: No such file or directory.");
  }
};

int main(int argc, char** argv) {
  privateMounts = EnterPrivateMounts();
  QCoreApplication application(argc, argv);
  TestTextFile test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_TextFile.moc"
