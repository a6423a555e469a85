/*
 * Turns the results of checks, hints and the clock into one-line texts in the user's language. A
 * function picks a source text by the state it is given, Tr looks up the translation, and the
 * numbers, letters or words are put in afterwards, so a translation may reorder the placeholders.
 * Texts that depend on a count go through Counted, and those that show a time go through
 * ClockText. Nothing is kept between calls.
 */
#include "text/PlayText.h"

#include <QCoreApplication>
#include <QLocale>
#include <bit>

#include "text/ExplanationText.h"
#include "text/LevelText.h"

namespace text {
namespace {

using solver::TConflict;
using solver::THint;

constexpr long long SecondsPerMinute = 60;
constexpr long long SecondsPerHour = 60 * SecondsPerMinute;

// The source reaches translate() as a variable, which lupdate cannot extract, so callers wrap
// their literals in QT_TRANSLATE_NOOP with this same context. A literal without it, or with
// another context, would stay untranslated.
QString Tr(const char* source) { return QCoreApplication::translate("text::PlayText", source); }

// The text for one, or the text for `n` with %1 for the number.
QString Counted(int n, const char* one, const char* many) {
  // Zero takes the plural text. The singular text is returned without arg(), so any placeholder in
  // it is left for the caller.
  return n == 1 ? Tr(one) : Tr(many).arg(n);
}

QString Letter(char letter) { return QString(QLatin1Char(letter)); }

// Where a step looks: its word, else the letter it is about, else its die.
QString Pointer(const solver::TStep& step) {
  // The order of these tests decides what is named when a step carries several of these: the
  // single word, the first of the list, the supposed letter, then the first cause that is a word.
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
  // A placement points at the word that rules out most dice, else at its letter.
  for (const solver::TCause& cause : step.Causes) {
    if (cause.Kind == solver::TCause::TKind::Word) {
      return Tr(QT_TRANSLATE_NOOP("text::PlayText", "Look at %1"))
          .arg(QString::fromStdString(cause.Word));
    }
  }
  if (step.Rule == solver::TRule::LastDie || step.Rule == solver::TRule::Elimination) {
    return Tr(QT_TRANSLATE_NOOP("text::PlayText", "Look at %1"))
        .arg(QString::fromStdString(solver::LettersOf(step.Letters)));
  }
  // Dice is a bit mask with bit 0 for die 1, and the lowest set bit is named: 0b0100 has two
  // trailing zeros, giving die 3. The mask must not be empty, as countr_zero would then return its
  // full width.
  return Tr(QT_TRANSLATE_NOOP("text::PlayText", "Look at die %1"))
      .arg(std::countr_zero(step.Dice) + 1);
}

}  // namespace

QString ConflictLine(const TConflict& conflict) {
  switch (conflict.Kind) {
    case TConflict::TKind::WordOnOneDie:
      // The three-string arg() fills %1 to %3 in one pass, which leaves %4 for the number. Die is
      // shown as it stands, without the 1 that Pointer adds to a bit index.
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
  // Solvability comes first, since the other answers speak of agreement with a solution.
  if (!check.Solvable)
    return Tr(QT_TRANSLATE_NOOP("text::PlayText", "This puzzle has no solution"));
  if (check.Agrees()) {
    return complete ? Tr(QT_TRANSLATE_NOOP("text::PlayText", "Every letter is right"))
                    : Tr(QT_TRANSLATE_NOOP("text::PlayText",
                                           "Everything so far agrees with a solution"));
  }
  return Counted(check.WrongLetters(), QT_TRANSLATE_NOOP("text::PlayText", "1 letter wrong"),
                 QT_TRANSLATE_NOOP("text::PlayText", "%1 letters wrong"));
}

QString MistakesLine(const solver::TPositionCheck& check) {
  // The false has no effect: CheckLine returns for an unsolvable puzzle before it reads
  // `complete`.
  if (!check.Solvable) return CheckLine(check, false);
  if (check.Agrees()) return Tr(QT_TRANSLATE_NOOP("text::PlayText", "No mistakes"));
  return Counted(check.Mistakes(), QT_TRANSLATE_NOOP("text::PlayText", "1 mistake marked in red"),
                 QT_TRANSLATE_NOOP("text::PlayText", "%1 mistakes marked in red"));
}

QString HintLine(const THint& hint, bool whole) {
  switch (hint.Kind) {
    case THint::TKind::Mistakes:
      return Counted(
          hint.Mistakes,
          QT_TRANSLATE_NOOP("text::PlayText", "1 letter wrong first: Show Mistakes marks it"),
          QT_TRANSLATE_NOOP("text::PlayText", "%1 letters wrong first: Show Mistakes marks them"));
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
  // % and / bind equally, left to right: 3723 % 3600 is 123, and 123 / 60 is 2. With 1 hour and 3
  // seconds left over that gives "1:02:03", while 252 gives "4:12" with its minutes unpadded.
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
  // arg() replaces the lowest placeholder left. Counted has already filled %1 in the plural, and
  // the singular has none, so in both the clock text lands in %2.
  return Counted(hints, QT_TRANSLATE_NOOP("text::PlayText", "Solved in %2 with 1 hint"),
                 QT_TRANSLATE_NOOP("text::PlayText", "Solved in %2 with %1 hints"))
      .arg(ClockText(seconds));
}

QString SolutionsLine(std::uint64_t solutions) {
  if (solutions == 1) return {};
  if (solutions == 0) return Tr(QT_TRANSLATE_NOOP("text::PlayText", "This puzzle has no solution"));
  // QLocale groups the digits in the default locale's way, such as 1,234 in US English.
  return Tr(QT_TRANSLATE_NOOP("text::PlayText", "This puzzle has %1 solutions: any one counts"))
      .arg(QLocale().toString(static_cast<qulonglong>(solutions)));
}

QString BestTimeLine(solver::TLevel level, long long seconds) {
  return Tr(QT_TRANSLATE_NOOP("text::PlayText", "Best time at %1: %2"))
      .arg(text::LevelText(level), ClockText(seconds));
}

}  // namespace text
