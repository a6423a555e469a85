#pragma once
// The program's units in dependency order, each with its start-up and shutdown section.
// Start-up runs the sections first to last; shutdown runs those of the started units last to first.

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace app {

struct TUnit {
  const char* Name;
  void (*Initialization)();
  void (*Finalization)();
};

// TovanUtils, UBigIntsV4, MathsLib, UcomboV2, U_Quillor2, then the program itself.
std::span<const TUnit> ProgramUnits();

class TUnitRunner {
 public:
  explicit TUnitRunner(std::span<const TUnit> units) : units_(units) {}
  ~TUnitRunner() { ShutDown(); }
  TUnitRunner(const TUnitRunner&) = delete;
  TUnitRunner& operator=(const TUnitRunner&) = delete;

  // Runs every start-up section in order. When one throws, shuts down the units started so far,
  // in reverse, and rethrows.
  void StartUp();
  // StartUp that reports instead of throwing: the error's message on failure, whatever was
  // thrown ("an unknown error occurred" for what is no standard exception), nothing on success.
  std::optional<std::string> TryStartUp();
  // Runs the shutdown sections of the started units in reverse; a second call does nothing.
  void ShutDown();
  std::size_t Started() const { return started_; }

 private:
  std::span<const TUnit> units_;
  std::size_t started_ = 0;
};

}  // namespace app
