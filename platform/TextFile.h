#pragma once
// Plain UTF-8 text files of a bounded size: read whole with the reason when that fails, and
// written so that the file on disk is either the old one or the new one, never a mix.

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

// Reads the file at `path` whole. It fails when the file cannot be opened or read (a folder,
// a missing file, no permission), holds more than MaxTextFileBytes, or is not UTF-8 text (an
// invalid byte sequence or a NUL byte).
TTextFileRead ReadTextFile(const QString& path);

// Writes `text` as UTF-8 to `path` through a temporary file that replaces the old one only once
// it is complete. Returns an empty text on success; otherwise one sentence naming the file and
// saying why it was not saved, and a file that was there before is left as it was.
QString WriteTextFile(const QString& path, const QString& text);

}  // namespace platform
