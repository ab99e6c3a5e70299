/*
 * Runs a program as a child process and reads its CPU time and memory from /proc while it lives.
 * The constructor forks, and the process number it keeps is all that the readers share; each call
 * opens its /proc files afresh. The child is reaped only in the destructor, so until then its
 * number cannot pass to another process.
 */
#include "bench/qt/process.h"

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ruvello::qtbench {

namespace {

// The first match wins, so the order matters: a path with "libQt6" also holds ".so" and would
// count among the other libraries if that test came earlier.
std::string KindOf(const std::string& mapping, const std::string& program) {
  const auto holds = [&mapping](const char* part) {
    return mapping.find(part) != std::string::npos;
  };
  if (mapping.empty() || mapping == "[heap]" || holds("[anon")) return "heap and other anonymous";
  if (holds("memfd:") || holds("SYSV") || holds("/dev/shm")) return "window buffers shared with X";
  if (holds("libQt6")) return "Qt libraries";
  if (holds("fontconfig") || holds("freetype") || holds("harfbuzz") || holds("graphite") ||
      holds("brotli") || holds("/fonts/")) {
    return "fonts: libraries, files, caches";
  }
  if (holds("libpng")) return "libpng";
  if (mapping == program) return "the program itself";
  if (holds(".so")) return "other libraries";
  return "stack and the rest";
}

}  // namespace

Process::Process(const std::filesystem::path& program, const std::filesystem::path& folder,
                 const std::string& argument)
    : pid_(fork()) {
  if (pid_ < 0) throw std::runtime_error("cannot start " + program.string());
  if (pid_ == 0) {
    if (chdir(folder.c_str()) == 0) {
      // An empty argument puts the terminator in its place, so the program then gets no argument
      // at all.
      execl(program.c_str(), program.c_str(), argument.empty() ? nullptr : argument.c_str(),
            static_cast<char*>(nullptr));
    }
    // Reached only when the folder or the program could not be opened. _exit leaves without
    // running the exit handlers or flushing the buffers copied from the parent.
    _exit(127);
  }
}

Process::~Process() {
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

double Process::cpuSeconds() const {
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
  long long nanoseconds = 0;
  std::error_code gone;
  for (const auto& task : std::filesystem::directory_iterator(tasks, gone)) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long onCpu = 0;
    // A thread that ends between the listing and this read adds nothing.
    if (schedstat >> onCpu) nanoseconds += onCpu;
  }
  return static_cast<double>(nanoseconds) * 1e-9;
}

double Process::cpuSecondsFromStat() const {
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The name in parentheses may hold blanks; the fields after it are plain.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  long long ticks = 0;
  // The text starts at the third field, the state, hence the first index. With 30 and 12 ticks at
  // 100 a second the result is 0.42 s.
  for (int index = 3; fields >> field && index <= 15; ++index) {
    if (index == 14 || index == 15) ticks += std::stoll(field);  // utime, stime
  }
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long Process::statusKilobytes(const std::string& field) const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  throw std::runtime_error("no " + field + " in /proc/" + std::to_string(pid_) + "/status");
}

std::map<std::string, long> Process::residentByKind() const {
  const std::string proc = "/proc/" + std::to_string(pid_);
  // smaps names the executable by this resolved path, which lets KindOf compare the two for
  // equality.
  const std::string program = std::filesystem::read_symlink(proc + "/exe").string();
  std::ifstream smaps(proc + "/smaps");
  std::map<std::string, long> kilobytes;
  std::string line;
  std::string kind;
  while (std::getline(smaps, line)) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    if (first == "Rss:") {
      long size = 0;
      // Mapping headers start with an address range, while attribute names end in a colon. The
      // kind set here holds for the "Rss:" line that follows.
      fields >> size;
      kilobytes[kind] += size;
    } else if (first.find('-') != std::string::npos && first.back() != ':') {
      // "start-end perms offset device inode [path]"
      std::string skipped;
      std::string mapping;
      for (int field = 0; field < 4; ++field) fields >> skipped;
      std::getline(fields >> std::ws, mapping);
      kind = KindOf(mapping, program);
    }
  }
  return kilobytes;
}

}  // namespace ruvello::qtbench
