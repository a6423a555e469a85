/*
 * Keeps each puzzle's game as a small JSON file whose name is derived from the puzzle's words and
 * letters. Save and Load must agree on the layout: a string of die digits and a string of mark
 * digits, each with one character per letter index. Load checks the whole content against the
 * puzzle and gives back either a complete game or nothing, noting the reason in the log.
 */
#include "window/PlayProgress.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace window {
namespace {

// A file larger than this is not one of ours.
constexpr qint64 MaximumFileSize = 64 * 1024;
// 32 hexadecimal digits keep 128 bits of the hash.
constexpr int HashCharacters = 32;
// Load ignores files with any other format text, so changing this makes existing games start anew.
const QString Format = QStringLiteral("quillor-play-1");

// Sorting makes the order of the words irrelevant: the same words listed differently lead to the
// same file and pass the comparison in Load.
QStringList SortedWords(const solver::TPuzzle& puzzle) {
  QStringList words;
  for (const std::string& word : puzzle.Words) words << QString::fromStdString(word);
  words.sort();
  return words;
}

QString LettersText(const solver::TPuzzle& puzzle) {
  return QString::fromStdString(solver::LettersOf(puzzle.Letters));
}

// Only logs; the file stays in place until a later Save for the puzzle replaces or removes it.
void Note(const QString& path, const char* why) {
  qWarning("Quillor: ignoring the saved game %s: %s", qUtf8Printable(path), why);
}

}  // namespace

TPlayProgress::TPlayProgress(QString folder) : folder_(std::move(folder)) {}

QString TPlayProgress::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/progress");
}

QString TPlayProgress::FileOf(const solver::TPuzzle& puzzle) const {
  // For the words CATS and BIRD the key begins "BIRD CATS/", followed by the letters. Hashing it
  // gives a file name of fixed length, whatever the words.
  const QByteArray key =
      (SortedWords(puzzle).join(QLatin1Char(' ')) + QLatin1Char('/') + LettersText(puzzle))
          .toUtf8();
  const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
  return folder_ + QLatin1Char('/') + QString::fromLatin1(hash.left(HashCharacters)) +
         QStringLiteral(".json");
}

std::optional<TPlaySaved> TPlayProgress::Load(const solver::TPuzzle& puzzle) const {
  const QString path = FileOf(puzzle);
  QFile file(path);
  if (!file.exists()) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) {
    Note(path, "it cannot be read");
    return std::nullopt;
  }
  // Tested before readAll, so an oversized file is not brought into memory.
  if (file.size() > MaximumFileSize) {
    Note(path, "it is too large");
    return std::nullopt;
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    Note(path, "it is not a saved game");
    return std::nullopt;
  }
  const QJsonObject object = document.object();
  QStringList words;
  for (const QJsonValue& word : object.value(QStringLiteral("words")).toArray())
    words << word.toString();
  words.sort();
  if (object.value(QStringLiteral("format")).toString() != Format) {
    Note(path, "it is not a saved game");
    return std::nullopt;
  }
  // The file name holds just part of a hash, so the puzzle written inside is compared as well.
  if (words != SortedWords(puzzle) ||
      object.value(QStringLiteral("letters")).toString() != LettersText(puzzle)) {
    Note(path, "it is the game of another puzzle");
    return std::nullopt;
  }
  const QString dice = object.value(QStringLiteral("dice")).toString();
  const QString marks = object.value(QStringLiteral("marks")).toString();
  // The default of -1 makes a missing or mistyped number fail the test below; missing strings fail
  // it by their length.
  const double seconds = object.value(QStringLiteral("seconds")).toDouble(-1);
  const int hints = object.value(QStringLiteral("hints")).toInt(-1);
  if (dice.size() != solver::LetterCount || marks.size() != solver::LetterCount || seconds < 0 ||
      hints < 0 || !object.value(QStringLiteral("solved")).isBool()) {
    Note(path, "it is damaged");
    return std::nullopt;
  }
  TPlaySaved saved;
  saved.Seconds = static_cast<long long>(seconds);
  saved.Hints = hints;
  saved.Solved = object.value(QStringLiteral("solved")).toBool();
  for (int n = 0; n < solver::LetterCount; ++n) {
    const char letter = solver::LetterOf(n);
    // digitValue gives -1 for a character that is not a digit, which the range test below rejects.
    const int die = dice[n].digitValue();
    bool isHex = false;
    const unsigned mark = QString(marks[n]).toUInt(&isHex, 16);
    const bool inPuzzle = (puzzle.Letters >> n & 1U) != 0;
    // One bad letter rejects the whole game. Place also refuses a letter for a die that is already
    // full, so an overfilled die counts as damage.
    if (die < 0 || die > solver::DieCount || (die != 0 && !inPuzzle) || !isHex ||
        (mark != 0 && !inPuzzle) ||
        (die != 0 &&
         saved.Position.Place(letter, die) != solver::TPosition::TPlaceResult::Placed)) {
      Note(path, "it is damaged");
      return std::nullopt;
    }
    for (int d = 1; d <= solver::DieCount; ++d) {
      // Bit d - 1 stands for die d: the digit A is binary 1010 and marks dice 2 and 4.
      if (mark >> (d - 1) & 1U) saved.Position.SetMark(letter, d, true);
    }
  }
  return saved;
}

bool TPlayProgress::Save(const solver::TPuzzle& puzzle, const TPlaySaved& saved) const {
  const QString path = FileOf(puzzle);
  // A game equal to a new one needs no file, as the caller of Load starts from the same defaults
  // when there is none.
  if (saved == TPlaySaved{}) {
    QFile::remove(path);
    return true;
  }
  QString dice, marks;
  for (int n = 0; n < solver::LetterCount; ++n) {
    const char letter = solver::LetterOf(n);
    dice += QString::number(saved.Position.DieOf(letter));
    // Four dice give four bits, at most F, so each letter takes exactly one digit. Marks on dice 1
    // and 3 give 5.
    marks += QString::number(saved.Position.MarksOf(letter), 16).toUpper();
  }
  QJsonArray words;
  for (const std::string& word : puzzle.Words) words.append(QString::fromStdString(word));
  const QJsonObject object{{QStringLiteral("format"), Format},
                           {QStringLiteral("words"), words},
                           {QStringLiteral("letters"), LettersText(puzzle)},
                           {QStringLiteral("dice"), dice},
                           {QStringLiteral("marks"), marks},
                           {QStringLiteral("seconds"), static_cast<double>(saved.Seconds)},
                           {QStringLiteral("hints"), saved.Hints},
                           {QStringLiteral("solved"), saved.Solved}};
  QDir().mkpath(folder_);
  // QSaveFile writes to a temporary file and replaces the real one on commit, so a failed write
  // leaves the previous game intact.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) < 0 || !file.commit()) {
    qWarning("Quillor: the game could not be saved in %s: %s", qUtf8Printable(path),
             qUtf8Printable(file.errorString()));
    return false;
  }
  return true;
}

}  // namespace window
