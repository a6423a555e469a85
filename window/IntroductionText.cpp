#include "window/IntroductionText.h"

#include <string_view>

namespace U_Quillor2 {
namespace {

// Some lines end with a blank before their break, as typed; the reflow joins them either way.
constexpr std::string_view Lines[] = {
    "Four dice carry one letter on each of their six faces, and no letter ",
    "appears twice, so 24 letters of the alphabet are used. Throwing the dice ",
    "at random, you can spell each of these sixteen words: BITE, BREW, CLAY,",
    "FLEW, HELM, JUMP, JURY, MUTE, NIGH, POST, QUIZ, RAGE, TILE, TREK, TROD",
    "and ZERO. Which letters stand on each die?",
    "",
    "The puzzle comes from a book of brain teasers. It looks innocent, yet it",
    "resisted every attempt of ours for a long time and stayed unsolved on the ",
    "shelf.",
    "",
    "The first idea: the four letters of a word are thrown at the same time, so ",
    "no two of them can ever stand on the same die. Going through all the words",
    "gives, for every letter, a list of the letters that are forbidden on its die.",
    "",
    "The rest of the method follows from that list. Every letter that is not ",
    "forbidden is allowed on the same die, which gives a second list: the letters",
    "allowed beside each letter. Step 1: choose a word; its four letters go on ",
    "four different dice. Step 2: for each die, form every combination of five ",
    "further letters from the allowed list of its letter; one of them per die is",
    "the solution. Step 3: drop every combination that holds two letters which are",
    "forbidden on one die. Step 4: one last pass picks one combination per die so",
    "that the four together hold all 24 letters.",
    "",
    "Thanks go to a fellow puzzler whose solving program, shared with us, grew",
    "into this one.",
    "",
    "",
};

}  // namespace

std::string IntroductionText() {
  std::string text;
  for (std::string_view line : Lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace U_Quillor2
