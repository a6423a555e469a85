/*
 * Turns the solver's letter masks and choices into the text lines the solver page shows. Letter
 * lines are built either from the puzzle's words or from its relations. Combo lines are written
 * from a mask by one helper, and the solution listing is built on them: it writes the four dice
 * first and then reads those lines back to make the sorted part.
 */
#include "window/SolverLines.h"

#include <QCoreApplication>
#include <bit>

#include "lib/TovanUtils.h"
#include "platform/Format.h"

namespace window {
namespace {

std::string LetterLine(int index, const std::string& letters) {
  return std::string{solver::LetterOf(index), ':'} + letters;
}

std::size_t Die(int die) { return static_cast<std::size_t>(die); }

}  // namespace

std::vector<std::string> NotAllowedLines(const solver::TPuzzle& puzzle) {
  std::vector<std::string> lines;
  for (int n = 0; n < solver::LetterCount; ++n) {
    const char letter = solver::LetterOf(n);
    std::string listed;
    for (const std::string& word : puzzle.Words) {
      // A letter is listed if it shares at least one word with the index letter. With the words
      // CAB and BAD, the line for A is "A:CBD": B is met twice but listed once. A letter found in
      // no word gets only its heading, as "Q:".
      if (word.find(letter) == std::string::npos) continue;
      for (char c : word) {
        if (c != letter && listed.find(c) == std::string::npos) listed += c;
      }
    }
    lines.push_back(LetterLine(n, listed));
  }
  return lines;
}

std::vector<std::string> AllowedLines(const solver::TRelations& relations) {
  std::vector<std::string> lines;
  for (int n = 0; n < solver::LetterCount; ++n) {
    lines.push_back(
        LetterLine(n, solver::LettersOf(relations.Allowed[static_cast<std::size_t>(n)])));
  }
  return lines;
}

namespace {

// Writes the combo line of `set` into `line`, whose room it reuses.
void WriteComboLine(char letter, solver::TLetterMask set, std::string& line) {
  line.assign(1, letter);
  // The starting letter is taken out of the mask, since it already stands first. Each round writes
  // the lowest set bit and `m &= m - 1` clears it, so the rest come out alphabetically: for T with
  // AHJTWZ, bits 0, 7, 9, 22 and 25 give "TAHJWZ".
  for (solver::TLetterMask m = set & ~solver::LetterBit(letter); m != 0; m &= m - 1) {
    line.push_back(solver::LetterOf(std::countr_zero(m)));
  }
}

}  // namespace

std::string ComboLine(char letter, solver::TLetterMask set) {
  std::string line;
  WriteComboLine(letter, set, line);
  return line;
}

std::vector<std::string> ComboLines(char letter, const solver::TCandidateSets& sets) {
  std::vector<std::string> lines;
  lines.reserve(sets.size());
  std::string line;
  for (solver::TLetterMask set : sets) {
    WriteComboLine(letter, set, line);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> SolutionListing(const std::string& startingWord,
                                         const solver::TChoice& choice) {
  std::vector<std::string> lines;
  for (int d = 0; d < solver::DieCount; ++d) {
    // The first four letters of the starting word are the dice's starting letters, so a shorter
    // word makes at() throw.
    lines.push_back(platform::FormatComboLine(
        ComboLine(startingWord.at(Die(d)), choice.Sets[Die(d)]), choice.Numbers[Die(d)]));
  }
  lines.emplace_back();
  // The heading is for the eye only, so it is shown in the user's language; the combo lines
  // above and below it keep their format.
  lines.push_back(QCoreApplication::translate(
                      "window::SolverLines",
                      QT_TRANSLATE_NOOP("window::SolverLines", "Solution with sorted face letters"))
                      .toStdString());
  for (int d = 0; d < solver::DieCount; ++d) {
    // The combo line with its six letters sorted in place, the bracketed number kept.
    std::string line = lines[Die(d)];
    // The cut relies on the combo standing at the very start of the line, one character per face;
    // whatever follows it is carried over unsorted.
    std::string faces = line.substr(0, solver::FacesPerDie);
    TovanUtils::SortLetters(faces);
    lines.push_back(faces + line.substr(faces.size()));
  }
  return lines;
}

// Needs no sort, unlike the listing: the letters come straight from the mask, which has no
// starting letter put first.
std::string SortedSolutionLine(const solver::TChoice& choice, int die) {
  return platform::FormatComboLine(solver::LettersOf(choice.Sets.at(Die(die))),
                                   choice.Numbers.at(Die(die)));
}

}  // namespace window
