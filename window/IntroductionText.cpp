#include "window/IntroductionText.h"

#include <QCoreApplication>
#include <QStringList>

namespace window {
namespace {

// The five paragraphs, each as its hand-broken lines joined by "\n". Some lines end with a
// blank before their break, as typed; the reflow joins them either way. A translation breaks
// its lines where it likes.
constexpr const char* Paragraphs[] = {
    QT_TRANSLATE_NOOP("window::IntroductionText",
                      "Four dice carry one letter on each of their six faces, and no letter \n"
                      "appears twice, so 24 letters of the alphabet are used. Throwing the dice \n"
                      "at random, you can spell each of these sixteen words: BITE, BREW, CLAY,\n"
                      "FLEW, HELM, JUMP, JURY, MUTE, NIGH, POST, QUIZ, RAGE, TILE, TREK, TROD\n"
                      "and ZERO. Which letters stand on each die?"),
    QT_TRANSLATE_NOOP("window::IntroductionText",
                      "The puzzle comes from a book of brain teasers. It looks innocent, yet it\n"
                      "resisted every attempt of ours for a long time and stayed unsolved on the \n"
                      "shelf."),
    QT_TRANSLATE_NOOP(
        "window::IntroductionText",
        "The first idea: the four letters of a word are thrown at the same time, so \n"
        "no two of them can ever stand on the same die. Going through all the words\n"
        "gives, for every letter, a list of the letters that are forbidden on its die."),
    QT_TRANSLATE_NOOP(
        "window::IntroductionText",
        "The rest of the method follows from that list. Every letter that is not \n"
        "forbidden is allowed on the same die, which gives a second list: the letters\n"
        "allowed beside each letter. Step 1: choose a word; its four letters go on \n"
        "four different dice. Step 2: for each die, form every combination of five \n"
        "further letters from the allowed list of its letter; one of them per die is\n"
        "the solution. Step 3: drop every combination that holds two letters which are\n"
        "forbidden on one die. Step 4: one last pass picks one combination per die so\n"
        "that the four together hold all 24 letters."),
    QT_TRANSLATE_NOOP("window::IntroductionText",
                      "Thanks go to a fellow puzzler whose solving program, shared with us, grew\n"
                      "into this one."),
};

}  // namespace

std::string IntroductionText() {
  std::string text;
  for (const char* paragraph : Paragraphs) {
    const QString translated = QCoreApplication::translate("window::IntroductionText", paragraph);
    for (const QString& line : translated.split(u'\n')) {
      text += line.toStdString();
      text += "\r\n";
    }
    text += "\r\n";  // the empty line after each paragraph
  }
  text += "\r\n";  // and one more at the end
  return text;
}

}  // namespace window
