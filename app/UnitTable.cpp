/*
 * Holds the fixed table of units and runs their sections. The count started_ links both
 * directions: StartUp raises it and ShutDown takes it back to zero, so a failed start, an explicit
 * call and the destructor can share ShutDown.
 */
#include "app/UnitTable.h"

#include <array>

#include "combo/UcomboV2.h"
#include "lib/MathsLib.h"
#include "lib/TovanUtils.h"
#include "lib/UBigIntsV4.h"
#include "platform/Dialogs.h"
#include "window/U_Quillor2.h"

namespace app {
namespace {

void Nothing() {}

constexpr std::array<TUnit, 6> Units = {{
    {"TovanUtils", TovanUtils::Initialization, TovanUtils::Finalization},
    {"UBigIntsV4", UBigIntsV4::Initialization, UBigIntsV4::Finalization},
    {"MathsLib", MathsLib::Initialization, MathsLib::Finalization},
    {"UcomboV2", UcomboV2::Initialization, UcomboV2::Finalization},
    {"U_Quillor2", U_Quillor2::Initialization, U_Quillor2::Finalization},
    {"Quillor2", Nothing, Nothing},
}};

}  // namespace

std::span<const TUnit> ProgramUnits() { return Units; }

void TUnitRunner::StartUp() {
  try {
    // The count rises only after a section returns: if the third throws, started_ is 2 and the
    // second and first are shut down, not the third.
    for (; started_ < units_.size(); ++started_) {
      if (units_[started_].Initialization != nullptr) units_[started_].Initialization();
    }
  } catch (...) {
    ShutDown();
    throw;
  }
}

std::optional<std::string> TUnitRunner::TryStartUp() {
  try {
    StartUp();
    return std::nullopt;
  } catch (...) {
    return platform::CurrentErrorText("an unknown error occurred");
  }
}

void TUnitRunner::ShutDown() {
  while (started_ > 0) {
    // Lowered before the call, so a section is not run twice even if it throws.
    --started_;
    if (units_[started_].Finalization != nullptr) units_[started_].Finalization();
  }
}

}  // namespace app
