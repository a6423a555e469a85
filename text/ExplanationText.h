#pragma once
// The lines of a puzzle's explanation (solver/Explanation.h), in the user's language.
//
//   step       "N. CLAIMS: REASON", CLAIMS "X on die D" or "X not on die D" joined by ", ", e.g.
//              "1. T on die 1, I on die 2, L on die 3, E on die 4: TILE names the dice"
//   last line  "Solved: 1 = AHJTWZ, 2 = CFIMRS, 3 = BGKLOU, 4 = DENPQY" (each die's letters in
//              alphabetical order), "Stuck: 7,962,624 solutions; open letters: EFGH..." (the
//              count's digits grouped as the user's locale groups them), or "No solution: " and
//              what cannot be satisfied
//   level      "Level: Easy" (Medium, Hard, Expert); "Level: none" for no or several solutions
//   trial      "if D were on die 1, K would be on die 2 (DANK), G on die 2 (GOAD), W and Z could
//              not go on dice 3 or 4 (WHIZ) and no letter of SUCH could go on die 2": each link
//              names the word or the dice it rests on; a placement after a placement leaves out
//              the verb, placements by one word make one link, and a letter's exclusions from
//              several dice one group; a last link of letters or words that fill dice says so
//              alone ("GIFT would fill die 3"), and a die short of letters names those left
//              ("only A, B, J, M and T could go on die 1")

#include <QString>
#include <QStringList>

#include "solver/Explanation.h"

namespace text {

// The line of step `number` (from 1).
QString StepLine(int number, const solver::TStep& step);
// What a step concludes and why: its CLAIMS and its REASON.
QString ClaimsText(const solver::TStep& step);
QString ReasonText(const solver::TStep& step);
// The last line.
QString OutcomeLine(const solver::TExplanation& explanation);
// One line a step, numbered from 1, then the last line.
QStringList ExplanationLines(const solver::TExplanation& explanation);
QString LevelLine(const solver::TExplanation& explanation);
// What conflicts in a puzzle without solution, as a fact: "no letter of HACK can go on die 2".
QString ContradictionLine(const solver::TContradiction& contradiction);

}  // namespace text
