#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace platform {
namespace {

// The translation context of this unit's texts.
class TextFileTexts {
  Q_DECLARE_TR_FUNCTIONS(TextFile)
};

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

TTextFileRead Failed(const QString& problem) { return {false, QString(), problem}; }

}  // namespace

TTextFileRead ReadTextFile(const QString& path) {
  const QString cannotRead = TextFileTexts::tr("\"%1\" could not be read: %2.");
  if (QFileInfo(path).isDir())
    return Failed(cannotRead.arg(Shown(path), TextFileTexts::tr("it is a folder")));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Failed(cannotRead.arg(Shown(path), file.errorString()));
  // One byte past the limit tells a file that is too large, also where the size is not known
  // beforehand (a pipe, a device).
  const QByteArray bytes = file.read(MaxTextFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    return Failed(cannotRead.arg(Shown(path), file.errorString()));
  }
  if (bytes.size() > MaxTextFileBytes) {
    return Failed(TextFileTexts::tr("\"%1\" is larger than 1 MiB, too large for a word list.")
                      .arg(Shown(path)));
  }
  QStringDecoder decoder(QStringConverter::Utf8);
  QString text = decoder.decode(bytes);
  if (decoder.hasError() || bytes.contains('\0')) {
    return Failed(TextFileTexts::tr("\"%1\" is not UTF-8 text.").arg(Shown(path)));
  }
  return {true, std::move(text), QString()};
}

QString WriteTextFile(const QString& path, const QString& text) {
  const QString cannotSave = TextFileTexts::tr("\"%1\" could not be saved: %2.");
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return cannotSave.arg(Shown(path), file.errorString());
  const QByteArray bytes = text.toUtf8();
  // A write that the file system cuts short (a full disk, a file-size limit) after taking part
  // of it is not reported by Qt, whose commit would then put a truncated file in place of the
  // old one; so the written size is checked first. A failed write or commit removes the
  // temporary file; the old file is never touched.
  if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
    const QString reason =
        file.error() != QFileDevice::NoError
            ? file.errorString()
            : TextFileTexts::tr("only part of it could be written; the disk may be full");
    file.cancelWriting();
    return cannotSave.arg(Shown(path), reason);
  }
  if (!file.commit()) return cannotSave.arg(Shown(path), file.errorString());
  return QString();
}

}  // namespace platform
