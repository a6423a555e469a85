/*
 * Turns the result of a puzzle check into one translated line for the user. CheckText picks a
 * message by the check's problem and fills it from the fields that problem uses, while the helpers
 * above it shorten words and format letters. The functions keep no state, so calls can come in any
 * order; the text follows the translators installed at the time of the call.
 */
#include "text/CheckText.h"

#include <QCoreApplication>
#include <QStringList>
#include <bit>

namespace text {
namespace {

// A word named in a message is cut to this many bytes (at a character boundary), so a paste of
// junk with no separator gives a message of one line.
constexpr std::size_t NamedWordLimit = 40;

// The context string must match the one in the QT_TRANSLATE_NOOP marks below: translations are
// looked up by context and source text, and a miss shows the English source.
QString Tr(const char* source) { return QCoreApplication::translate("text::CheckText", source); }

QString Named(const std::string& word) {
  if (word.size() <= NamedWordLimit) return QString::fromStdString(word);
  // The word is longer than the limit here, so word[cut] exists and is the first byte dropped. If
  // a two-byte character fills bytes 39 and 40, byte 40 is a continuation byte, cut falls to 39
  // and the whole character goes.
  std::size_t cut = NamedWordLimit;
  // Back up to the first byte of a UTF-8 character, never into the middle of one.
  while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
  return QString::fromStdString(word.substr(0, cut)) + QStringLiteral("...");
}

QString Letter(char letter) { return QString(QLatin1Char(letter)); }

// "without: Q X", as the line names the letters.
QString LineOf(solver::TLetterMask letters) {
  QStringList named;
  for (char c : solver::LettersOf(letters)) named << Letter(c);
  // Not translated, so the line reads the same in every language.
  return QStringLiteral("without: ") + named.join(QLatin1Char(' '));
}

}  // namespace

QString LetterList(solver::TLetterMask letters) {
  QStringList named;
  for (char c : solver::LettersOf(letters)) named << Letter(c);
  if (named.size() < 2) return named.join(QString());
  // Taking the last letter out first leaves only the others for the commas: A, B, C becomes "A, B"
  // and "C". The return above keeps an empty list from getting here.
  const QString last = named.takeLast();
  return Tr(QT_TRANSLATE_NOOP("text::CheckText", "%1 and %2"))
      .arg(named.join(QStringLiteral(", ")), last);
}

QString CheckText(const solver::TPuzzleCheck& check) {
  using TProblem = solver::TPuzzleCheck::TProblem;
  // Each case listed returns, so the empty string at the end is reached only by a value without a
  // case.
  switch (check.Problem) {
    case TProblem::None: {
      const QString counts = Tr(QT_TRANSLATE_NOOP("text::CheckText", "%1 words, %2 letters"))
                                 .arg(check.Words)
                                 .arg(check.WordLetters);
      // With all die letters found in the words there are no free letters to name; otherwise they
      // are worked out from the puzzle and added.
      if (check.WordLetters == solver::DieLetterCount) return counts;
      return Tr(QT_TRANSLATE_NOOP("text::CheckText", "%1, %2 on no die"))
          .arg(counts, LetterList(solver::LettersOnNoDie(check.Puzzle)));
    }
    case TProblem::NotALetter:
      return Tr(QT_TRANSLATE_NOOP("text::CheckText", "%1: only the letters A to Z"))
          .arg(Named(check.Word));
    case TProblem::TooLong:
      return Tr(QT_TRANSLATE_NOOP("text::CheckText", "%1: a word has at most four letters"))
          .arg(Named(check.Word));
    case TProblem::LetterTwice:
      return Tr(QT_TRANSLATE_NOOP("text::CheckText", "%1: a letter appears twice"))
          .arg(Named(check.Word));
    case TProblem::LineLetterCount:
      return Tr(QT_TRANSLATE_NOOP("text::CheckText",
                                  "The line 'without:' names %1 letters; it names two"))
          .arg(check.Count);
    // Word holds what the line names here, so it is shortened like a puzzle word.
    case TProblem::LineNotALetter:
      return Tr(QT_TRANSLATE_NOOP("text::CheckText",
                                  "The line 'without:' names %1, which is not a letter A to Z"))
          .arg(Named(check.Word));
    case TProblem::LineLetterTwice:
      return Tr(QT_TRANSLATE_NOOP("text::CheckText", "The line 'without:' names %1 twice"))
          .arg(Letter(check.Letter));
    case TProblem::LineTwice:
      return Tr(
          QT_TRANSLATE_NOOP("text::CheckText", "A second line 'without:'; one names both letters"));
    case TProblem::NoWords:
      return Tr(QT_TRANSLATE_NOOP("text::CheckText", "No words"));
    case TProblem::LetterCount:
      // Too few letters can be mended by naming the free ones, so 22 gets that hint; 25 only gets
      // the number needed.
      if (check.Count < solver::DieLetterCount) {
        return Tr(QT_TRANSLATE_NOOP("text::CheckText",
                                    "The words use %1 letters; name the two letters on no die "
                                    "with a line such as 'without: Q X'"))
            .arg(check.Count);
      }
      return Tr(QT_TRANSLATE_NOOP("text::CheckText", "The words use %1 letters; four dice need %2"))
          .arg(check.Count)
          .arg(solver::DieLetterCount);
    case TProblem::OnNoDie:
      // One arg call fills all three places at once, so a "%2" inside an inserted text would stay
      // as it is.
      return Tr(QT_TRANSLATE_NOOP("text::CheckText", "%1: %2 is on no die (%3)"))
          .arg(Named(check.Word), Letter(check.Letter), LineOf(check.OnNoDie));
    case TProblem::NoFullWord:
      return Tr(
          QT_TRANSLATE_NOOP("text::CheckText", "No word of four letters to name the dice after"));
  }
  return {};
}

}  // namespace text
