#pragma once
// The letters of the dice puzzle: letter indexes, letter masks and the puzzle's fixed sizes.
//
// A letter 'A'..'Z' has the index 0..25; a letter mask has bit n set for the letter with index n.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace solver {

inline constexpr int LetterCount = 26;
inline constexpr int DieCount = 4;
inline constexpr int FacesPerDie = 6;
inline constexpr int LettersPerWord = 4;                       // each on a die of its own
inline constexpr int DieLetterCount = DieCount * FacesPerDie;  // 24
inline constexpr int FurtherFaces = FacesPerDie - 1;  // faces chosen beside a die's starting letter

// Bit n stands for the letter with index n ('A' + n).
using TLetterMask = std::uint32_t;
// Every letter A to Z.
inline constexpr TLetterMask AlphabetMask = (TLetterMask{1} << LetterCount) - 1;
// The 24 die letters of the built-in words: A to Z less V and X.
inline constexpr TLetterMask AllLettersMask = 0x035FFFFF;

// 'A'..'Z' -> 0..25.
constexpr int LetterIndex(char letter) { return static_cast<unsigned char>(letter) - 'A'; }
constexpr char LetterOf(int index) { return static_cast<char>('A' + index); }
constexpr TLetterMask LetterBit(char letter) { return TLetterMask{1} << LetterIndex(letter); }
// 'a'..'z' -> 'A'..'Z'; any other character as it is.
constexpr char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Every word of four letters A to Z as a number below WordCodes, for telling repeats at one bit
// each.
inline constexpr std::size_t WordCodes = LetterCount * LetterCount * LetterCount * LetterCount;
constexpr std::size_t WordCode(std::string_view word) {
  std::size_t code = 0;
  for (char c : word) code = code * LetterCount + static_cast<std::size_t>(LetterIndex(c));
  return code;
}

// OR over the characters c of `text` of the low 32 bits of 2^(code(c) - 65): the letters' bits for
// 'A'..'Z', nothing for "" and for a character below 'A' or above the 32 bits.
TLetterMask LetterMask(std::string_view text);

// The letters of `mask` in alphabetical order.
std::string LettersOf(TLetterMask mask);

}  // namespace solver
