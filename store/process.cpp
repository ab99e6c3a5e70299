#include "store/process.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace ruvello {

#ifdef _WIN32

unsigned long ProcessId() {
  return GetCurrentProcessId();
}

bool ProcessIsRunning(unsigned long id) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
  // Another user's process may not be opened, but it runs.
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  DWORD exitCode = 0;
  const bool running = GetExitCodeProcess(process, &exitCode) != 0 && exitCode == STILL_ACTIVE;
  CloseHandle(process);
  return running;
}

#else

unsigned long ProcessId() {
  return static_cast<unsigned long>(getpid());
}

bool ProcessIsRunning(unsigned long id) {
  const auto pid = static_cast<pid_t>(id);
  if (pid <= 0 || static_cast<unsigned long>(pid) != id) return false;
  // Another user's process may not be signalled, but it runs.
  return kill(pid, 0) == 0 || errno == EPERM;
}

#endif

}  // namespace ruvello
