#pragma once
// Big integers held as a sign and limbs in a power-of-ten base, with the unit's base setting and
// its scratchpad of work values.

#include <cstdint>
#include <memory>
#include <vector>

namespace UBigIntsV4 {

// Number of work values in the scratchpad.
inline constexpr std::int32_t ScratchPadSize = 20;

// The base of the limbs of new values: a power of ten from 10 to 1,000,000. 10 until start-up,
// 100,000 (five decimal digits per limb) after it.
extern std::int32_t BaseValue;

// Limbs, least significant first.
using TDigits = std::vector<std::int64_t>;

// Value = Sign * sum(Digits[i] * Base^i). Invariants after every operation: each limb lies in
// 0 .. Base - 1; the highest limb is nonzero unless the value is zero; zero is the single limb 0
// with Sign 0. Sign is -1, 0 or +1.
class TInteger {
 public:
  std::int32_t Sign = 0;
  TDigits Digits;
  std::int32_t Base = 0;

  // Takes Base from BaseValue, then assigns Value.
  explicit TInteger(std::int64_t Value);

  // Sets the value to V under the current BaseValue (copied into Base). Every signed 64-bit V is
  // held exactly, the lowest one included; at most 20 limbs are needed, as Base >= 10.
  void Assign(std::int64_t V);
  // Sets the value to zero: the single limb 0, Sign 0.
  void SetZero();
  // Drops high-order zero limbs, keeping at least one; an empty or all-zero value becomes zero.
  void Trim();
  // Empties Digits, sets Sign to 0 and ends the object's life with `delete this`. Only for an
  // object created by `new` that nothing else owns; the pointer must not be used afterwards.
  void Release();
};

// The scratchpad, owned by this unit. Empty before start-up; after SetBaseValue it holds
// ScratchPadSize zero values under the new base. Ownership: each entry is owned by its
// unique_ptr; to release one, ownership is taken out of the unique_ptr first
// (`entry.release()->Release()`), so no object is deleted twice. Dropping the list destroys the
// entries without Release.
extern std::vector<std::unique_ptr<TInteger>> ScratchPad;

// Sets BaseValue to a power of ten from 10 to 1,000,000 near Requested: the request is clamped
// to 10 .. 1,000,000, then divided by 10 until it is at most 10, BaseValue gaining a factor 10
// at each step (so 11 .. 109 give 100, 110 .. 1,099 give 1,000, and so on; a power of ten is
// kept). Then Releases every scratchpad entry, first to last, and refills the scratchpad with
// ScratchPadSize new zero values under the new base.
void SetBaseValue(std::int32_t Requested);

// Unit start-up: SetBaseValue(100000). Unit shutdown: drops the scratchpad.
void Initialization();
void Finalization();

}  // namespace UBigIntsV4
