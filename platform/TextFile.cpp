#include "platform/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <cerrno>

namespace platform {
namespace {

// The translation context of this unit's texts.
class TextFileTexts {
  Q_DECLARE_TR_FUNCTIONS(TextFile)
};

// A byte of a file name that is not part of valid UTF-8 is held as this plus the byte.
constexpr char16_t ByteEscape = 0xDC00;

bool IsByteEscape(char16_t unit) { return unit >= ByteEscape + 0x80 && unit <= ByteEscape + 0xFF; }

// The length of the valid UTF-8 sequence at the start of `bytes`, or 0 where it holds none.
// Overlong forms, surrogates and code points past U+10FFFF are not valid.
qsizetype Utf8SequenceLength(const unsigned char* bytes, qsizetype available) {
  const unsigned char lead = bytes[0];
  if (lead < 0x80) return 1;
  qsizetype length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (available < length || bytes[1] < low || bytes[1] > high) return 0;
  for (qsizetype i = 2; i < length; ++i) {
    if (bytes[i] < 0x80 || bytes[i] > 0xBF) return 0;
  }
  return length;
}

// Why a file of this type is no text file to read or replace; empty for a regular file.
QString NotAFile(mode_t mode) {
  if (S_ISREG(mode)) return QString();
  if (S_ISDIR(mode)) return TextFileTexts::tr("it is a folder");
  if (S_ISFIFO(mode)) return TextFileTexts::tr("it is a named pipe, not a file");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return TextFileTexts::tr("it is a device, not a file");
  if (S_ISSOCK(mode)) return TextFileTexts::tr("it is a socket, not a file");
  return TextFileTexts::tr("it is not a regular file");
}

// The system's words for `error` (errno), but our own for a full disk: Qt calls a write that
// stopped part-way an "Unknown error".
QString WriteProblem(int error) {
  if (error == ENOSPC) return TextFileTexts::tr("the disk is full");
  return qt_error_string(error);
}

// Writes all of `bytes` to `fd`. Returns 0, or the errno of the write that stopped it. A write
// that takes only part is followed by one for the rest, which then tells why (ENOSPC, EFBIG).
int WriteAll(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A regular file that takes no byte of a write has no room left.
    if (written == 0) return ENOSPC;
    data += written;
    left -= written;
  }
  return 0;
}

// Closes a descriptor on leaving the scope.
class TDescriptor {
 public:
  explicit TDescriptor(int fd) : fd_(fd) {}
  ~TDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

TTextFileRead Failed(const QString& problem) { return {false, QString(), problem}; }

}  // namespace

QString DecodeFileName(const QByteArray& bytes) {
  QString name;
  name.reserve(bytes.size());
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  qsizetype i = 0;
  while (i < bytes.size()) {
    qsizetype run = 0;  // valid UTF-8 from i on, decoded at once
    while (i + run < bytes.size()) {
      const qsizetype length = Utf8SequenceLength(data + i + run, bytes.size() - i - run);
      if (length == 0) break;
      run += length;
    }
    name += QString::fromUtf8(bytes.constData() + i, run);
    i += run;
    if (i < bytes.size()) name += QChar(char16_t(ByteEscape + data[i++]));
  }
  return name;
}

QByteArray EncodeFileName(const QString& name) {
  QByteArray bytes;
  qsizetype start = 0;  // of the text not yet encoded
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t unit = name[i].unicode();
    // A low surrogate after a high one is half of a character, not a byte.
    if (!IsByteEscape(unit) || (i > 0 && name[i - 1].isHighSurrogate())) continue;
    bytes += QStringView(name).sliced(start, i - start).toUtf8();
    bytes += static_cast<char>(unit - ByteEscape);
    start = i + 1;
  }
  bytes += QStringView(name).sliced(start).toUtf8();
  return bytes;
}

QString ShownFileName(const QString& name) {
  QString shown = QDir::toNativeSeparators(name);
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (IsByteEscape(shown[i].unicode()) && (i == 0 || !shown[i - 1].isHighSurrogate())) {
      shown[i] = QChar::ReplacementCharacter;
    }
  }
  return shown;
}

TTextFileRead ReadTextFile(const QString& path) {
  const QString cannotRead = TextFileTexts::tr("\"%1\" could not be read: %2.");
  const QString shown = ShownFileName(path);
  const QByteArray native = EncodeFileName(path);
  // The type is checked before the file is opened, so that a named pipe is never opened, and
  // again on the opened file, which the name may no longer be. Opening does not wait (for a
  // pipe's writer, a device, a lease), and reading a regular file does not either.
  struct stat status {};
  if (::stat(native.constData(), &status) != 0)
    return Failed(cannotRead.arg(shown, qt_error_string(errno)));
  if (const QString why = NotAFile(status.st_mode); !why.isEmpty())
    return Failed(cannotRead.arg(shown, why));
  const TDescriptor file(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Fd() < 0) return Failed(cannotRead.arg(shown, qt_error_string(errno)));
  if (::fstat(file.Fd(), &status) != 0)
    return Failed(cannotRead.arg(shown, qt_error_string(errno)));
  if (const QString why = NotAFile(status.st_mode); !why.isEmpty())
    return Failed(cannotRead.arg(shown, why));
  return ReadTextDescriptor(file.Fd(), shown);
}

TTextFileRead ReadTextDescriptor(int fd, const QString& shown) {
  const QString cannotRead = TextFileTexts::tr("\"%1\" could not be read: %2.");
  // One byte past the limit tells a file that is too large, also one that grows while it is read.
  QByteArray bytes(MaxTextFileBytes + 1, Qt::Uninitialized);
  qsizetype size = 0;
  while (size < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + size, static_cast<size_t>(bytes.size() - size));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failed(cannotRead.arg(shown, qt_error_string(errno)));
    if (got == 0) break;
    size += got;
  }
  bytes.truncate(size);
  if (bytes.size() > MaxTextFileBytes) {
    return Failed(
        TextFileTexts::tr("\"%1\" is larger than 1 MiB, too large for a word list.").arg(shown));
  }
  QStringDecoder decoder(QStringConverter::Utf8);
  QString text = decoder.decode(bytes);
  if (decoder.hasError() || bytes.contains('\0')) {
    return Failed(TextFileTexts::tr("\"%1\" is not UTF-8 text.").arg(shown));
  }
  return {true, std::move(text), QString()};
}

QString WriteTextFile(const QString& path, const QString& text) {
  return WriteWholeFile(path, text.toUtf8());
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
  const QString cannotSave = TextFileTexts::tr("\"%1\" could not be saved: %2.");
  const QString shown = ShownFileName(path);
  // The temporary file would be renamed over a named pipe or a device (with the rights to do
  // so), which the user did not mean to replace. QSaveFile follows a symbolic link, as stat
  // does, and spells the name as QFile::encodeName does.
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
    if (const QString why = NotAFile(status.st_mode); !why.isEmpty())
      return cannotSave.arg(shown, why);
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return cannotSave.arg(shown, file.errorString());
  // Written on the descriptor, not through QSaveFile: Qt drops the errno of a write that stops
  // part-way (and then calls it an "Unknown error"), and its commit would put the cut file in
  // place of the old one. A file system that tells of a lack of space or a failed write only
  // when the data goes to the disk (NFS) tells it to fsync, which QSaveFile ignores; so the data
  // goes to the disk here, before the rename. A save that is not committed removes its temporary
  // file when `file` goes.
  const int written = WriteAll(file.handle(), bytes);
  if (written != 0) return cannotSave.arg(shown, WriteProblem(written));
  if (::fsync(file.handle()) != 0) return cannotSave.arg(shown, WriteProblem(errno));
  // commit closes the file before the rename and renames even when closing failed, still
  // returning true; such a save is reported as failed too.
  if (!file.commit() || file.error() != QFileDevice::NoError)
    return cannotSave.arg(shown, file.errorString());
  return QString();
}

}  // namespace platform
