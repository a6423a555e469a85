#include "text/PuzzleFile.h"

#include <unistd.h>

#include <QCoreApplication>

#include "platform/TextFile.h"
#include "text/CheckText.h"

namespace text {
namespace {

// The translation context of this unit's own texts.
class PuzzleFileTexts {
  Q_DECLARE_TR_FUNCTIONS(text::PuzzleFile)
};

// The text read, checked for a puzzle; `shown` names where it came from.
TPuzzleFileRead Checked(platform::TTextFileRead read, const QString& shown) {
  if (!read.Ok) return {false, QString(), {}, read.Problem};
  solver::TPuzzleCheck check = solver::CheckPuzzle(read.Text.toStdString());
  if (!check.Usable) {
    return {false,
            QString(),
            {},
            PuzzleFileTexts::tr("\"%1\" holds no usable puzzle: %2")
                .arg(shown, text::CheckText(check))};
  }
  return {true, std::move(read.Text), std::move(check.Puzzle), QString()};
}

}  // namespace

TPuzzleFileRead ReadPuzzleFile(const QString& path) {
  return Checked(platform::ReadTextFile(path), platform::ShownFileName(path));
}

TPuzzleFileRead ReadPuzzleFromStandardInput() {
  const QString shown = PuzzleFileTexts::tr("standard input");
  return Checked(platform::ReadTextDescriptor(STDIN_FILENO, shown), shown);
}

}  // namespace text
