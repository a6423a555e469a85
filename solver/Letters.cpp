#include "solver/Letters.h"

#include <array>
#include <bit>

#include "lib/MathsLib.h"

namespace solver {
namespace {

// The mask bit of every 8-bit character: the low 32 bits of IntPower(2, code - 65), worked out
// once, so a text's mask costs one table read a character.
const std::array<TLetterMask, 256>& CharacterBits() {
  static const std::array<TLetterMask, 256> bits = [] {
    std::array<TLetterMask, 256> table{};
    for (int code = 0; code < 256; ++code) {
      table[static_cast<std::size_t>(code)] =
          static_cast<TLetterMask>(MathsLib::IntPower(2, code - 65) & 0xFFFFFFFF);
    }
    return table;
  }();
  return bits;
}

}  // namespace

TLetterMask LetterMask(std::string_view text) {
  const auto& bits = CharacterBits();
  TLetterMask mask = 0;
  for (char c : text) mask |= bits[static_cast<unsigned char>(c)];
  return mask;
}

std::string LettersOf(TLetterMask mask) {
  std::string letters;
  for (TLetterMask rest = mask; rest != 0; rest &= rest - 1) {
    letters += LetterOf(std::countr_zero(rest));
  }
  return letters;
}

}  // namespace solver
