#include "text/ExplanationText.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <array>
#include <bit>
#include <iterator>

#include "text/LevelText.h"

namespace text {
namespace {

using solver::TContradiction;
using solver::TRule;
using solver::TStep;
using TKind = TContradiction::TKind;

QString Tr(const char* source) {
  return QCoreApplication::translate("text::ExplanationText", source);
}
// A text whose verb follows the number `n` of letters or words it names (German inflects it).
QString Tr(const char* source, int n) {
  return QCoreApplication::translate("text::ExplanationText", source, nullptr, n);
}
// What a link rests on, in brackets after it: a clause of its own, whose word order may differ
// from the link's.
struct TBracketed {
  const char* Source;
  const char* Comment;  // "in brackets"
};
QString TrInBrackets(TBracketed text, int n) {
  return QCoreApplication::translate("text::ExplanationText", text.Source, text.Comment, n);
}

// "A", "A and B", "A, B and C".
QString ListText(const QStringList& items) {
  if (items.size() <= 1) return items.value(0);
  return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 and %2"))
      .arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.back());
}

// "A", "A or B", "A, B or C".
QString EitherText(const QStringList& items) {
  if (items.size() <= 1) return items.value(0);
  return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 or %2"))
      .arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.back());
}

QStringList LetterItems(solver::TLetterMask letters) {
  QStringList items;
  for (char c : solver::LettersOf(letters)) items << QString(QLatin1Char(c));
  return items;
}
QString LettersText(solver::TLetterMask letters) { return ListText(LetterItems(letters)); }

QString DiceText(unsigned dice) {
  QStringList items;
  for (unsigned b = dice; b != 0; b &= b - 1) items << QString::number(std::countr_zero(b) + 1);
  return ListText(items);
}

// The one die of a dice mask.
int DieOf(unsigned dice) { return std::countr_zero(dice) + 1; }

QString Word(const std::string& word) { return QString::fromStdString(word); }
QStringList WordItems(const std::vector<std::string>& words) {
  QStringList items;
  for (const std::string& word : words) items << Word(word);
  return items;
}

// A count of faces or letters: a word up to six, digits beyond.
QString NumberText(int n) {
  static const char* const Words[] = {
      QT_TRANSLATE_NOOP("text::ExplanationText", "one"),
      QT_TRANSLATE_NOOP("text::ExplanationText", "two"),
      QT_TRANSLATE_NOOP("text::ExplanationText", "three"),
      QT_TRANSLATE_NOOP("text::ExplanationText", "four"),
      QT_TRANSLATE_NOOP("text::ExplanationText", "five"),
      QT_TRANSLATE_NOOP("text::ExplanationText", "six"),
  };
  constexpr int Named = static_cast<int>(std::size(Words));
  return n >= 1 && n <= Named ? Tr(Words[n - 1]) : QString::number(n);
}

// The letters of `word` in `letters`, in the word's order.
QString WordLettersText(const std::string& word, solver::TLetterMask letters) {
  QStringList items;
  for (char c : word) {
    if ((letters & solver::LetterBit(c)) != 0) items << QString(QLatin1Char(c));
  }
  return ListText(items);
}

// "die 3" or "dice 1 and 2", for the texts that take either.
bool OneDie(unsigned dice) { return std::popcount(dice) == 1; }

// One cause of a placement; `first`: the first word or step named, which says what it does.
QString CauseText(const solver::TCause& cause, bool first) {
  using TCauseKind = solver::TCause::TKind;
  const QString dice = DiceText(cause.Dice);
  switch (cause.Kind) {
    case TCauseKind::Word:
      // The word's letters on those dice are left to the reader, as a setter leaves them.
      if (first) {
        return (OneDie(cause.Dice)
                    ? Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 keeps it off die %2"))
                    : Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 keeps it off dice %2")))
            .arg(Word(cause.Word), dice);
      }
      return (OneDie(cause.Dice) ? Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 off die %2"))
                                 : Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 off dice %2")))
          .arg(Word(cause.Word), dice);
    case TCauseKind::FullDie:
      return (OneDie(cause.Dice)
                  ? Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "die %1 is full"))
                  : Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "dice %1 are full")))
          .arg(dice);
    case TCauseKind::Step:
      if (first) {
        return (OneDie(cause.Dice)
                    ? Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "step %1 keeps it off die %2"))
                    : Tr(QT_TRANSLATE_NOOP("text::ExplanationText",
                                           "step %1 keeps it off dice %2")))
            .arg(QString::number(cause.Step), dice);
      }
      return (OneDie(cause.Dice)
                  ? Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "step %1 off die %2"))
                  : Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "step %1 off dice %2")))
          .arg(QString::number(cause.Step), dice);
  }
  return {};
}

QString PlacementText(const TStep& step) {
  if (step.Causes.size() == 1 && step.Causes.front().Kind == solver::TCause::TKind::Word &&
      std::popcount(step.Causes.front().Dice) == solver::DieCount - 1) {
    return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "completes %1"))
        .arg(Word(step.Causes.front().Word));
  }
  // The first word or step named says what it does; the others follow its verb.
  QStringList parts;
  bool named = false;
  for (const solver::TCause& cause : step.Causes) {
    const bool names = cause.Kind != solver::TCause::TKind::FullDie;
    parts << CauseText(cause, names && !named);
    named |= names;
  }
  return parts.join(QStringLiteral(", "));
}

// A contradiction as a fact of the puzzle (after "No solution: "), or as what a supposition
// would lead to (after "if A were on die 3, ": translations may need another word order there).
QString ContradictionText(const TContradiction& c, bool supposed) {
  const QString letter(QLatin1Char(c.Letter));
  switch (c.Kind) {
    case TKind::LetterWithoutDie:
      return (supposed ? Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 would have no die left"))
                       : Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 has no die left")))
          .arg(letter);
    case TKind::DieOverfull:
      return (supposed ? Tr(QT_TRANSLATE_NOOP("text::ExplanationText",
                                              "die %1 would hold more than six letters"))
                       : Tr(QT_TRANSLATE_NOOP("text::ExplanationText",
                                              "die %1 holds more than six letters")))
          .arg(c.Die);
    case TKind::DieShort:
      // The letters left for the die, so that a reader can check them against the words.
      if (c.Letters == 0) {
        return (supposed
                    ? Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "no letter could go on die %1"))
                    : Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "no letter can go on die %1")))
            .arg(c.Die);
      }
      return (supposed
                  ? Tr(QT_TRANSLATE_N_NOOP("text::ExplanationText", "only %1 could go on die %2"),
                       std::popcount(c.Letters))
                  : Tr(QT_TRANSLATE_N_NOOP("text::ExplanationText", "only %1 can go on die %2"),
                       std::popcount(c.Letters)))
          .arg(LettersText(c.Letters))
          .arg(c.Die);
    case TKind::WordWithoutDie:
      return (supposed ? Tr(QT_TRANSLATE_NOOP("text::ExplanationText",
                                              "%1 would have no letter for die %2"))
                       : Tr(QT_TRANSLATE_NOOP("text::ExplanationText",
                                              "no letter of %1 can go on die %2")))
          .arg(Word(c.Word))
          .arg(c.Die);
    case TKind::WordOnOneDie:
      return (supposed
                  ? Tr(QT_TRANSLATE_NOOP("text::ExplanationText",
                                         "%1 would have two letters on die %2"))
                  : Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 has two letters on die %2")))
          .arg(Word(c.Word))
          .arg(c.Die);
    case TKind::DiceOverfull:
      return (supposed ? Tr(QT_TRANSLATE_NOOP(
                             "text::ExplanationText",
                             "%1 could only go on dice %2, which would not have room for them all"))
                       : Tr(QT_TRANSLATE_NOOP(
                             "text::ExplanationText",
                             "%1 can only go on dice %2, which have no room for them all")))
          .arg(LettersText(c.Letters), DiceText(c.Dice));
  }
  return {};
}

}  // namespace

QString ClaimsText(const TStep& step) {
  QStringList claims;
  for (const solver::TClaim& claim : step.Claims) {
    claims << (claim.On ? Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 on die %2"))
                        : Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 not on die %2")))
                  .arg(QLatin1Char(claim.Letter))
                  .arg(claim.Die);
  }
  return claims.join(QStringLiteral(", "));
}

namespace {

// What a link that keeps letters off dice rests on: its word, the letters that fill two dice,
// or the words that fill a die.
QString ExclusionReason(const TStep& link) {
  switch (link.Rule) {
    case TRule::TiedLetters:
      return Word(link.Word);
    case TRule::TiedDice:
      return TrInBrackets(QT_TRANSLATE_N_NOOP3("text::ExplanationText", "%1 would fill dice %2",
                                               "in brackets"),
                          std::popcount(link.Letters))
          .arg(LettersText(link.Letters), DiceText(link.Dice));
    case TRule::WordsFillDie: {
      const QStringList words = WordItems(link.Words);
      return TrInBrackets(QT_TRANSLATE_N_NOOP3("text::ExplanationText", "%1 would fill die %2",
                                               "in brackets"),
                          static_cast<int>(words.size()))
          .arg(ListText(words), QString::number(DieOf(link.Dice)));
    }
    default:
      return {};
  }
}

// The exclusions of a link, the letters with the same dice merged: "W and Z could not go on
// dice 3 or 4", in the order of the letters' first claims.
QString ExclusionsText(const TStep& link) {
  std::vector<std::pair<unsigned, QStringList>> groups;  // dice, letters
  std::array<unsigned, solver::LetterCount> dice{};
  QString order;
  for (const solver::TClaim& claim : link.Claims) {
    const auto n = static_cast<std::size_t>(solver::LetterIndex(claim.Letter));
    if (dice[n] == 0) order += QLatin1Char(claim.Letter);
    dice[n] |= 1U << (claim.Die - 1);
  }
  for (QChar c : order) {
    const unsigned of = dice[static_cast<std::size_t>(solver::LetterIndex(c.toLatin1()))];
    auto group =
        std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == of; });
    if (group == groups.end()) group = groups.insert(groups.end(), {of, {}});
    group->second << QString(c);
  }
  QStringList parts;
  for (const auto& [of, letters] : groups) {
    QStringList items;
    for (unsigned b = of; b != 0; b &= b - 1) items << QString::number(std::countr_zero(b) + 1);
    const int n = static_cast<int>(letters.size());
    parts << (OneDie(of)
                  ? Tr(QT_TRANSLATE_N_NOOP("text::ExplanationText", "%1 could not go on die %2"), n)
                  : Tr(QT_TRANSLATE_N_NOOP("text::ExplanationText", "%1 could not go on dice %2"),
                       n))
                 .arg(ListText(letters), EitherText(items));
  }
  //: A link of a trial's chain and, in brackets, what it rests on.
  return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 (%2)"))
      .arg(ListText(parts), ExclusionReason(link));
}

// One link of a trial's chain, as what the supposition would lead to; every link names the
// word or the die it rests on.
QString LinkText(const TStep& link) {
  QStringList on;
  for (const solver::TClaim& claim : link.Claims) {
    if (claim.On) on << QString(QLatin1Char(claim.Letter));
  }
  const int die = link.Claims.empty() ? 0 : link.Claims.front().Die;
  switch (link.Rule) {
    case TRule::CountOnDie:
      return Tr(QT_TRANSLATE_N_NOOP("text::ExplanationText", "%1 would fill die %2"),
                static_cast<int>(on.size()))
          .arg(ListText(on), QString::number(DieOf(link.Dice)));
    case TRule::Trial:
      //: A trial inside a trial's chain: its supposition is refuted in turn.
      return Tr(QT_TRANSLATE_NOOP("text::ExplanationText",
                                  "%1 could not go on die %2 (a further trial)"))
          .arg(QString(QLatin1Char(link.Supposition ? link.Supposition->Letter : 'A')),
               QString::number(link.Supposition ? link.Supposition->Die : die));
    case TRule::TiedLetters:
    case TRule::TiedDice:
    case TRule::WordsFillDie:
      return ExclusionsText(link);
    default:
      break;
  }
  if (link.Word.empty()) {
    return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 would be on die %2"))
        .arg(ListText(on), QString::number(die));
  }
  return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 would be on die %2 (%3)"))
      .arg(ListText(on), QString::number(die), Word(link.Word));
}

// The last link, which only the contradiction after it rests on: letters or words that fill
// dice say so alone, "GIFT would fill die 3", and the reader sees the letters they keep off
// in the contradiction.
QString LastLinkText(const TStep& link) {
  switch (link.Rule) {
    case TRule::TiedDice:
      return Tr(QT_TRANSLATE_N_NOOP("text::ExplanationText", "%1 would fill dice %2"),
                std::popcount(link.Letters))
          .arg(LettersText(link.Letters), DiceText(link.Dice));
    case TRule::WordsFillDie: {
      const QStringList words = WordItems(link.Words);
      return Tr(QT_TRANSLATE_N_NOOP("text::ExplanationText", "%1 would fill die %2"),
                static_cast<int>(words.size()))
          .arg(ListText(words), QString::number(DieOf(link.Dice)));
    }
    default:
      return LinkText(link);
  }
}

// A link that puts one letter on a die because of its word.
bool WordPlacement(const TStep& link) {
  return (link.Rule == TRule::LastDie || link.Rule == TRule::OnlyPlaceInWord) &&
         !link.Word.empty() && link.Claims.size() == 1 && link.Claims.front().On;
}

// The end of the run of links from `from` that place letters because of the same word.
std::size_t SameWordEnd(const std::vector<TStep>& chain, std::size_t from) {
  std::size_t end = from + 1;
  if (!WordPlacement(chain[from])) return end;
  while (end < chain.size() && WordPlacement(chain[end]) && chain[end].Word == chain[from].Word) {
    ++end;
  }
  return end;
}

// Links from..end, each placing a letter because of one word, as one: "G would be on die 2 and
// I on die 1 (GIBE)"; `gapped`: without the verb, after a placement.
QString PlacementsText(const std::vector<TStep>& chain, std::size_t from, std::size_t end,
                       bool gapped) {
  QStringList parts;
  for (std::size_t i = from; i < end; ++i) {
    const solver::TClaim& claim = chain[i].Claims.front();
    parts << (i == from && !gapped
                  ? Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 would be on die %2"))
                  : Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 on die %2")))
                 .arg(QLatin1Char(claim.Letter))
                 .arg(claim.Die);
  }
  return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 (%2)"))
      .arg(ListText(parts), Word(chain[from].Word));
}

}  // namespace

QString ReasonText(const TStep& step) {
  const int count = std::popcount(step.Letters);
  switch (step.Rule) {
    case TRule::NamedDice:
      return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 names the dice"))
          .arg(Word(step.Word));
    case TRule::LastDie:
      return PlacementText(step);
    case TRule::Elimination:
      return Tr(QT_TRANSLATE_NOOP("text::ExplanationText",
                                  "by elimination, the letters in no word fill the free faces"));
    case TRule::OnlyPlaceInWord:
      // "it": the die of the step's one claim.
      return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 has no other letter for it"))
          .arg(Word(step.Word));
    case TRule::CountOnDie:
      if (count == 1) {
        return Tr(QT_TRANSLATE_NOOP("text::ExplanationText",
                                    "die %1's last face: only %2 can go on it"))
            .arg(QString::number(DieOf(step.Dice)), LettersText(step.Letters));
      }
      return Tr(QT_TRANSLATE_NOOP("text::ExplanationText",
                                  "die %1's %2 free faces: only %3 can go on them"))
          .arg(QString::number(DieOf(step.Dice)), NumberText(count), LettersText(step.Letters));
    case TRule::TiedLetters:
      return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 of %2 need dice %3 between them"))
          .arg(WordLettersText(step.Word, step.Letters), Word(step.Word), DiceText(step.Dice));
    case TRule::TiedDice:
      if (count == 1) {
        return Tr(QT_TRANSLATE_NOOP("text::ExplanationText",
                                    "%1 can only go on dice %2 and fills their one free face"))
            .arg(LettersText(step.Letters), DiceText(step.Dice));
      }
      return Tr(QT_TRANSLATE_NOOP("text::ExplanationText",
                                  "%1 can only go on dice %2 and fill their %3 free faces"))
          .arg(LettersText(step.Letters), DiceText(step.Dice), NumberText(count));
    case TRule::WordsFillDie: {
      const QStringList words = WordItems(step.Words);
      if (words.size() == 1) {
        return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%2 needs die %1's last face"))
            .arg(QString::number(DieOf(step.Dice)), words.front());
      }
      //: The words share no letter that can go on the die: each takes one of its free faces.
      return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%2 fill die %1"))
          .arg(QString::number(DieOf(step.Dice)), ListText(words));
    }
    case TRule::Trial: {
      if (!step.Supposition || !step.Contradiction) return {};
      QStringList chain;
      // After a placement, the next one leaves out its verb: "X would be on die 1 (NEXT),
      // F on die 1 (FANS)".
      bool placed = false;
      for (std::size_t i = 0; i < step.Chain.size();) {
        const std::size_t end = SameWordEnd(step.Chain, i);
        const bool placement = WordPlacement(step.Chain[i]);
        const bool last = end == step.Chain.size();
        chain << (placement ? PlacementsText(step.Chain, i, end, placed)
                  : last    ? LastLinkText(step.Chain[i])
                            : LinkText(step.Chain[i]));
        placed = placement;
        i = end;
      }
      chain << ContradictionText(*step.Contradiction, true);
      const QString reason =
          Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "if %1 were on die %2, %3"))
              .arg(QString(QLatin1Char(step.Supposition->Letter)),
                   QString::number(step.Supposition->Die), ListText(chain));
      if (step.Depth < 2) return reason;
      //: A trial that needed further trials inside it, nested this deep in all.
      return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "%1 (trials %2 deep)"))
          .arg(reason, QString::number(step.Depth));
    }
  }
  return {};
}

QString StepLine(int number, const TStep& step) {
  return QStringLiteral("%1. %2: %3")
      .arg(QString::number(number), ClaimsText(step), ReasonText(step));
}

QString OutcomeLine(const solver::TExplanation& explanation) {
  using TOutcome = solver::TExplanation::TOutcome;
  switch (explanation.Outcome) {
    case TOutcome::Solved: {
      QStringList dice;
      for (int d = 0; d < solver::DieCount; ++d) {
        dice << QStringLiteral("%1 = %2").arg(QString::number(d + 1),
                                              QString::fromStdString(solver::LettersOf(
                                                  explanation.Dice[static_cast<std::size_t>(d)])));
      }
      return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "Solved: %1"))
          .arg(dice.join(QStringLiteral(", ")));
    }
    case TOutcome::Stuck:
      return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "Stuck: %1 solutions; open letters: %2"))
          .arg(QLocale().toString(qulonglong{explanation.Solutions}),
               QString::fromStdString(solver::LettersOf(explanation.OpenLetters)));
    case TOutcome::NoSolution:
      return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "No solution: %1"))
          .arg(explanation.Contradiction ? ContradictionText(*explanation.Contradiction, false)
                                         : QString());
  }
  return {};
}

QStringList ExplanationLines(const solver::TExplanation& explanation) {
  QStringList lines;
  for (std::size_t s = 0; s < explanation.Steps.size(); ++s) {
    lines << StepLine(static_cast<int>(s + 1), explanation.Steps[s]);
  }
  lines << OutcomeLine(explanation);
  return lines;
}

QString LevelLine(const solver::TExplanation& explanation) {
  if (!explanation.Level) return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "Level: none"));
  return Tr(QT_TRANSLATE_NOOP("text::ExplanationText", "Level: %1"))
      .arg(text::LevelText(*explanation.Level));
}

}  // namespace text

namespace text {

QString ContradictionLine(const solver::TContradiction& contradiction) {
  return ContradictionText(contradiction, false);
}

}  // namespace text
