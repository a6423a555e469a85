#pragma once
// The program's resident memory, for benchmarks that say what a run adds.

#include <unistd.h>

#include <fstream>

// Resident memory of this process in KiB.
inline long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
