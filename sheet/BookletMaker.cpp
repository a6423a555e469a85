/*
 * Runs the puzzle maker over consecutive seeds, explaining each puzzle before the next is made.
 * The first make without a puzzle, or a stop request, ends the run early, and the caller gets the
 * finished puzzles together with the reason. The source line for the title page is composed after
 * the loop, however the run ended.
 */
#include "sheet/BookletMaker.h"

#include <QCoreApplication>
#include <QLocale>

namespace sheet {
namespace {

QString Tr(const char* source) {
  return QCoreApplication::translate("sheet::BookletMaker", source);
}

// MadeComment's line without the comment's mark.
constexpr std::string_view CommentMark = "# ";

}  // namespace

TBookletMade MakeBookletPuzzles(const std::vector<std::string>& words,
                                const solver::TMakeRequest& request, std::uint32_t seed, int number,
                                std::string_view source, bool commonOnly, std::stop_token stop) {
  TBookletMade made;
  for (int i = 0; i < number; ++i) {
    solver::TMadePuzzle puzzle =
        solver::MakePuzzle(words, request, seed + static_cast<std::uint32_t>(i), stop);
    if (puzzle.Problem != solver::TMadePuzzle::TProblem::None) {
      made.Failed = std::move(puzzle);
      break;
    }
    std::string comment = solver::MadeComment(puzzle.Level, puzzle.Seed, source, commonOnly);
    // The prefix is cut only when it is there, so a line without it is kept whole.
    if (comment.starts_with(CommentMark)) comment.erase(0, CommentMark.size());
    solver::TExplanation explanation = solver::Explain(puzzle.Puzzle);
    made.Puzzles.push_back(
        {std::move(puzzle.Puzzle), std::move(explanation), QString::fromStdString(comment)});
    // A stop seen here comes after the puzzle was stored, so that puzzle stays in the list.
    if (stop.stop_requested()) {
      made.Failed.Problem = solver::TMadePuzzle::TProblem::Stopped;
      break;
    }
  }
  QString list = QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size()));
  if (commonOnly) list = Tr(QT_TRANSLATE_NOOP("sheet::BookletMaker", "%1, common words")).arg(list);
  // Ten puzzles from seed 5 end at 5 + 9 = 14.
  const std::uint32_t last = seed + static_cast<std::uint32_t>(number - 1);
  made.Source =
      number == 1 ? Tr(QT_TRANSLATE_NOOP("sheet::BookletMaker", "%1, seed %2")).arg(list).arg(seed)
                  : Tr(QT_TRANSLATE_NOOP("sheet::BookletMaker", "%1, seeds %2 to %3"))
                        .arg(list)
                        .arg(seed)
                        .arg(last);
  return made;
}

}  // namespace sheet
