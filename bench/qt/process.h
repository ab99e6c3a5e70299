#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>

namespace ruvello::qtbench {

// A program started in a folder, with at most one argument, ended when this goes out of scope.
class Process {
 public:
  Process(const std::filesystem::path& program, const std::filesystem::path& folder,
          const std::string& argument = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }

  // CPU time of all its threads so far, to the nanosecond the scheduler keeps.
  double cpuSeconds() const;
  // CPU time as /proc/<pid>/stat gives it, in clock ticks turned to seconds.
  double cpuSecondsFromStat() const;
  // A line of /proc/<pid>/status in kB, such as "VmHWM".
  long statusKilobytes(const std::string& field) const;
  // The resident kB by what the memory holds, from /proc/<pid>/smaps.
  std::map<std::string, long> residentByKind() const;

 private:
  pid_t pid_;
};

}  // namespace ruvello::qtbench
