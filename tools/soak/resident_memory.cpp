/*
 * Tells how much of the process is in RAM, from the process counters on Windows and from the
 * status text under /proc elsewhere.
 */
#include "tools/soak/resident_memory.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <fstream>
#include <sstream>
#include <string>
#endif

namespace ruvello::soak {

#ifdef _WIN32

std::optional<std::uint64_t> ResidentBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) == 0) {
    return std::nullopt;
  }
  return counters.WorkingSetSize;
}

#else

// The VmRSS line of /proc/self/status, in kB (1024 bytes); Linux only.
std::optional<std::uint64_t> ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (!line.starts_with("VmRSS:")) continue;
    // The label is six characters long; reading the number skips the padding and stops before the
    // unit, so "VmRSS:  5120 kB" gives 5120 * 1024 = 5242880.
    std::istringstream fields(line.substr(6));
    std::uint64_t kibibytes = 0;
    if (fields >> kibibytes) return kibibytes * 1024;
  }
  return std::nullopt;
}

#endif

}  // namespace ruvello::soak
