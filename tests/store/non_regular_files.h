#pragma once

// Names that are no regular file, as a player or an attacker may leave them where the game looks
// for its data files: a named pipe, a device node, a socket.

#ifndef _WIN32

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/child_process.h"

namespace ruvello::testing {

// A device node of the test's own with the numbers of /dev/null, so that a fault replaces nothing
// of the machine's. Only root may make one (CI runs as root); for others a link to /dev/null
// stands in, which they could not replace anyway.
inline bool MakeDeviceNode(const std::filesystem::path& node) {
  if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) return true;
  std::error_code failure;
  std::filesystem::create_symlink("/dev/null", node, failure);
  return !failure;
}

inline bool MakeFifo(const std::filesystem::path& fifo) {
  return mkfifo(fifo.c_str(), 0666) == 0;
}

// A listening Unix socket's name; the socket itself is closed again, its name stays.
inline bool MakeSocket(const std::filesystem::path& name) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string text = name.string();
  if (text.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
  if (descriptor < 0) return false;
  const bool bound =
      bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(descriptor);
  return bound;
}

// Runs `body` in a child process that is killed after `seconds`: a read that waits for ever on a
// pipe fails the test instead of stopping the run. Returns the report, or "killed" when the
// time ran out.
inline std::string WithinSeconds(unsigned seconds, const std::function<std::string()>& body) {
  const ChildEnd end = RunInChild([&] {
    alarm(seconds);
    return body();
  });
  if (WIFSIGNALED(end.status)) return "killed";
  return end.report;
}

}  // namespace ruvello::testing

#endif
