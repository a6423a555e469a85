#pragma once
// The check of a puzzle file in words, in the user's language: the line under the words on the
// page Your Puzzle, and what the console jobs and the file dialogs say of a file.

#include <QString>

#include "solver/Puzzle.h"

namespace text {

// "16 words, 24 letters" (with free letters "14 words, 22 letters, Q and X on no die") when
// `check` is usable; otherwise its problem, naming the word, letter or count it names:
// "FOOD: a letter appears twice", "QUIT: Q is on no die (without: Q X)", "The words use 22
// letters; name the two letters on no die with a line such as 'without: Q X'". A word past 40
// bytes is cut there, at a character boundary, ending "...".
QString CheckText(const solver::TPuzzleCheck& check);

// "Q and X": the letters of `letters` in alphabetical order, as a list in the user's language.
QString LetterList(solver::TLetterMask letters);

}  // namespace text
