/*
 * Splits signed 64-bit values into a sign and limbs by repeated division, and manages the shared
 * base and the pool of work values. Assign copies the current BaseValue into the object, so a base
 * change reaches an existing value only at its next Assign. SetBaseValue replaces the whole pool,
 * so pointers taken from it earlier dangle afterwards.
 */
#include "lib/UBigIntsV4.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace UBigIntsV4 {

std::int32_t BaseValue = 10;
std::vector<std::unique_ptr<TInteger>> ScratchPad;

namespace {

constexpr std::int32_t MinBase = 10;
constexpr std::int32_t MaxBase = 1000000;
constexpr std::int32_t StartUpBase = 100000;
// Limbs that hold any signed 64-bit magnitude (2^63 has 19 decimal digits) when Base >= 10.
constexpr std::size_t MaxLimbs = 20;

}  // namespace

TInteger::TInteger(std::int64_t Value) : Base(BaseValue) { Assign(Value); }

void TInteger::Assign(std::int64_t V) {
  Base = BaseValue;
  // |V| in unsigned arithmetic, so that the lowest value has a magnitude too.
  std::uint64_t magnitude =
      V < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(V) : static_cast<std::uint64_t>(V);
  const auto base = static_cast<std::uint64_t>(Base);
  if (magnitude < base) {
    if (V == 0) {
      SetZero();
      return;
    }
    Sign = V < 0 ? -1 : 1;
    Digits.assign(1, static_cast<std::int64_t>(magnitude));
    return;
  }
  // Sized for the worst case, then cut to the i limbs written: 1234567 in base 100000 gives 34567,
  // then 12.
  Digits.assign(MaxLimbs, 0);
  std::size_t i = 0;
  do {
    Digits[i] = static_cast<std::int64_t>(magnitude % base);
    magnitude /= base;
    ++i;
  } while (magnitude != 0);
  Sign = V < 0 ? -1 : 1;
  Digits.resize(i);
  Trim();
}

void TInteger::SetZero() {
  Digits.assign(1, 0);
  Sign = 0;
}

void TInteger::Trim() {
  if (Digits.empty()) {
    SetZero();
    return;
  }
  while (Digits.size() > 1 && Digits.back() == 0) Digits.pop_back();
  if (Digits.size() == 1 && Digits[0] == 0) Sign = 0;
}

void TInteger::Release() {
  Digits.clear();
  Sign = 0;
  delete this;
}

void SetBaseValue(std::int32_t Requested) {
  BaseValue = MinBase;
  std::int32_t r = Requested > MaxBase ? MaxBase : (Requested < MinBase ? MinBase : Requested);
  // A request of 250 shrinks to 25 and then 2, while BaseValue climbs from 10 to 100 to 1000.
  while (r > MinBase) {
    r /= 10;
    BaseValue *= 10;
  }
  for (std::unique_ptr<TInteger>& entry : ScratchPad) {
    if (entry) entry.release()->Release();
  }
  ScratchPad.clear();
  ScratchPad.reserve(ScratchPadSize);
  // The refill has to come after BaseValue is final, because each constructor copies it.
  for (std::int32_t i = 0; i < ScratchPadSize; ++i)
    ScratchPad.push_back(std::make_unique<TInteger>(0));
}

void Initialization() { SetBaseValue(StartUpBase); }

void Finalization() {
  ScratchPad.clear();
  ScratchPad.shrink_to_fit();
}

}  // namespace UBigIntsV4
