#include "text/PlayText.h"

#include <QCoreApplication>
#include <QLocale>
#include <bit>

#include "text/ExplanationText.h"

namespace text {
namespace {

using solver::TConflict;
using solver::THint;

constexpr long long SecondsPerMinute = 60;
constexpr long long SecondsPerHour = 60 * SecondsPerMinute;

QString Tr(const char* source, int n = -1) {
  return QCoreApplication::translate("text::PlayText", source, nullptr, n);
}

QString Letter(char letter) { return QString(QLatin1Char(letter)); }

// Where a step looks: its word, else the letter it is about, else its die.
QString Pointer(const solver::TStep& step) {
  if (!step.Word.empty()) {
    return Tr(QT_TRANSLATE_NOOP("text::PlayText", "Look at %1"))
        .arg(QString::fromStdString(step.Word));
  }
  if (!step.Words.empty()) {
    return Tr(QT_TRANSLATE_NOOP("text::PlayText", "Look at %1"))
        .arg(QString::fromStdString(step.Words.front()));
  }
  if (step.Supposition) {
    return Tr(QT_TRANSLATE_NOOP("text::PlayText", "Look at %1"))
        .arg(Letter(step.Supposition->Letter));
  }
  if (step.Rule == solver::TRule::Partners || step.Rule == solver::TRule::LastDie) {
    return Tr(QT_TRANSLATE_NOOP("text::PlayText", "Look at %1"))
        .arg(QString::fromStdString(solver::LettersOf(step.Letters)));
  }
  return Tr(QT_TRANSLATE_NOOP("text::PlayText", "Look at die %1"))
      .arg(std::countr_zero(step.Dice) + 1);
}

}  // namespace

QString ConflictLine(const TConflict& conflict) {
  switch (conflict.Kind) {
    case TConflict::TKind::WordOnOneDie:
      return Tr(QT_TRANSLATE_NOOP("text::PlayText", "%1 has %2 and %3 on die %4"))
          .arg(QString::fromStdString(conflict.Word), Letter(conflict.Letter),
               Letter(conflict.Other))
          .arg(conflict.Die);
    case TConflict::TKind::PlacedOnMarked:
      return Tr(QT_TRANSLATE_NOOP("text::PlayText", "%1 is on die %2, marked not on it"))
          .arg(Letter(conflict.Letter))
          .arg(conflict.Die);
    case TConflict::TKind::LetterWithoutDie:
      break;
  }
  return Tr(QT_TRANSLATE_NOOP("text::PlayText", "%1 is marked not on every die"))
      .arg(Letter(conflict.Letter));
}

QString CheckLine(const solver::TPositionCheck& check, bool complete) {
  if (!check.Solvable)
    return Tr(QT_TRANSLATE_NOOP("text::PlayText", "This puzzle has no solution"));
  if (check.Agrees()) {
    return complete ? Tr(QT_TRANSLATE_NOOP("text::PlayText", "Every letter is right"))
                    : Tr(QT_TRANSLATE_NOOP("text::PlayText",
                                           "Everything so far agrees with a solution"));
  }
  return Tr(QT_TRANSLATE_NOOP("text::PlayText", "%n letter(s) wrong"), check.WrongLetters());
}

QString MistakesLine(const solver::TPositionCheck& check) {
  if (!check.Solvable) return CheckLine(check, false);
  if (check.Agrees()) return Tr(QT_TRANSLATE_NOOP("text::PlayText", "No mistakes"));
  return Tr(QT_TRANSLATE_NOOP("text::PlayText", "%n mistake(s) marked in red"), check.Mistakes());
}

QString HintLine(const THint& hint, bool whole) {
  switch (hint.Kind) {
    case THint::TKind::Mistakes:
      return Tr(
          QT_TRANSLATE_NOOP("text::PlayText", "%n letter(s) wrong first: Show Mistakes marks them"),
          hint.Mistakes);
    case THint::TKind::Step:
      return whole ? StepLine(hint.Number, hint.Step) : Pointer(hint.Step);
    case THint::TKind::Solved:
      return Tr(QT_TRANSLATE_NOOP("text::PlayText", "Nothing left to find"));
    case THint::TKind::NoSolution:
      return Tr(QT_TRANSLATE_NOOP("text::PlayText", "This puzzle has no solution"));
    case THint::TKind::SeveralSolutions:
      break;
  }
  return Tr(QT_TRANSLATE_NOOP("text::PlayText",
                              "No hint: this puzzle has several solutions, and any one counts"));
}

QString ClockText(long long seconds) {
  const long long hours = seconds / SecondsPerHour;
  const long long minutes = seconds % SecondsPerHour / SecondsPerMinute;
  const long long rest = seconds % SecondsPerMinute;
  const QChar zero(QLatin1Char('0'));
  if (hours > 0) {
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, zero).arg(rest, 2, 10, zero);
  }
  return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, zero);
}

QString SolvedLine(long long seconds, int hints) {
  if (hints == 0) {
    return Tr(QT_TRANSLATE_NOOP("text::PlayText", "Solved in %1 without a hint"))
        .arg(ClockText(seconds));
  }
  return Tr(QT_TRANSLATE_NOOP("text::PlayText", "Solved in %1 with %n hint(s)"), hints)
      .arg(ClockText(seconds));
}

QString SolutionsLine(std::uint64_t solutions) {
  if (solutions == 1) return {};
  if (solutions == 0) return Tr(QT_TRANSLATE_NOOP("text::PlayText", "This puzzle has no solution"));
  return Tr(QT_TRANSLATE_NOOP("text::PlayText", "This puzzle has %1 solutions: any one counts"))
      .arg(QLocale().toString(static_cast<qulonglong>(solutions)));
}

QString BestTimeLine(solver::TLevel level, long long seconds) {
  return Tr(QT_TRANSLATE_NOOP("text::PlayText", "Best time at %1: %2"))
      .arg(QString::fromStdString(solver::LevelText(level)), ClockText(seconds));
}

}  // namespace text
