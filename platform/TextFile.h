#pragma once
// Plain UTF-8 text files of a bounded size: read whole with the reason when that fails, and
// written so that the file on disk is either the old one or the new one, never a mix. Only
// regular files are read or replaced: a named pipe, a device or a socket is refused without
// being opened for the write, and opened for the read only without waiting, so neither blocks.

#include <QByteArray>
#include <QString>

namespace platform {

// A text file larger than this is not read: no puzzle or word list comes near it, and the
// limit keeps a wrongly chosen file (a disk image, a video) from being read into memory.
inline constexpr qint64 MaxTextFileBytes = 1024 * 1024;

struct TTextFileRead {
  bool Ok = false;
  QString Text;     // the file's text, a leading byte-order mark dropped; empty unless Ok
  QString Problem;  // unless Ok: one sentence naming the file and saying why it was not read
};

// Reads the file at `path` whole. It fails when the file cannot be opened or read (a missing
// file, no permission), is no regular file (a folder, a named pipe, a device, a socket), holds
// more than MaxTextFileBytes, or is not UTF-8 text (an invalid byte sequence or a NUL byte).
// `path` is taken as EncodeFileName spells it.
TTextFileRead ReadTextFile(const QString& path);

// Reads the open descriptor `fd` to its end with ReadTextFile's limits and checks, `shown` naming
// it in the problem. For standard input, which may be a pipe or a terminal: this waits for it.
TTextFileRead ReadTextDescriptor(int fd, const QString& shown);

// Writes `text` as UTF-8 to `path` through a temporary file that replaces the old one only once
// it is completely written and on the disk. Returns an empty text on success; otherwise one
// sentence naming the file and saying why it was not saved ("the disk is full" when the file
// system ran out of space, whatever part was written), and a file that was there before is left
// as it was. An existing `path` that is no regular file (a folder, a named pipe, a device) is
// refused as it stands.
QString WriteTextFile(const QString& path, const QString& text);
// The same for any bytes: a PDF, for one.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// File names as the file system spells them: bytes, which need not be valid UTF-8.
// DecodeFileName decodes valid UTF-8 and keeps each other byte b as the lone low surrogate
// U+DC00 + b (U+DC80 to U+DCFF, which decoding valid UTF-8 never gives); EncodeFileName turns
// such a name back into exactly those bytes. QFile::decodeName would put U+FFFD in their place,
// and the file could no longer be found by its name.
QString DecodeFileName(const QByteArray& bytes);
QByteArray EncodeFileName(const QString& name);

// A file name as messages show it: native separators, and U+FFFD for each byte that is not UTF-8.
QString ShownFileName(const QString& name);

}  // namespace platform
