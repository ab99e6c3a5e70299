#pragma once

// Parts of a test that run in a child process: faults the test process itself must not suffer
// (a file size limit, a file system of its own), and saves and loads by a player whom file modes
// bind even when the tests run as root, as they do in CI.

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#ifndef _WIN32
#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#endif

namespace ruvello::testing {

#ifndef _WIN32

// How a child process ended and what it reported.
struct ChildEnd {
  int status = 0;  // as waitpid gives it
  std::string report;
};

// Runs `body` in a child process and returns how the child ended and the text `body` returned.
// The child ends right after `body`: with status 0, or 4 when `body` threw (the report then says
// what). Assertions in `body` would end with the child unseen: the caller asserts on the report.
inline ChildEnd RunInChild(const std::function<std::string()>& body) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    ADD_FAILURE() << "no pipe to a child process";
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    std::string report;
    int status = 0;
    try {
      report = body();
    } catch (const std::exception& thrown) {
      report = std::string("threw: ") + thrown.what();
      status = 4;
    } catch (...) {
      report = "threw";
      status = 4;
    }
    std::size_t sent = 0;
    while (sent < report.size()) {
      const ssize_t n = write(pipeEnds[1], report.data() + sent, report.size() - sent);
      if (n <= 0) _exit(3);
      sent += static_cast<std::size_t>(n);
    }
    _exit(status);
  }
  close(pipeEnds[1]);
  ChildEnd end;
  if (child < 0) {
    ADD_FAILURE() << "no child process";
    close(pipeEnds[0]);
    return end;
  }
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) end.report.append(buffer, n);
  close(pipeEnds[0]);
  EXPECT_EQ(waitpid(child, &end.status, 0), child);
  return end;
}

// The user that tests needing file modes act as when they run as root: "nobody" with its group
// (nogroup), or 65534 where the system has no such user.
struct UserIds {
  uid_t uid = 65534;
  gid_t gid = 65534;
};
inline UserIds UnprivilegedUser() {
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) return {};
  return {nobody->pw_uid, nobody->pw_gid};
}

// Runs `body` as a player whom file modes bind and returns the text it returned. As root (root
// reads and writes whatever the modes say) `folder` and everything in it are first given to the
// unprivileged user, as the player's own files, and `body` runs in a child process that has
// become that user; otherwise `body` runs right here. Either way the caller asserts on the text.
inline std::string RunAsPlayer(const std::filesystem::path& folder,
                               const std::function<std::string()>& body) {
  if (geteuid() != 0) return body();
  const UserIds player = UnprivilegedUser();
  EXPECT_EQ(lchown(folder.c_str(), player.uid, player.gid), 0) << folder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    EXPECT_EQ(lchown(entry.path().c_str(), player.uid, player.gid), 0) << entry.path();
  }
  const ChildEnd end = RunInChild([&] {
    if (setgroups(0, nullptr) != 0 || setgid(player.gid) != 0 || setuid(player.uid) != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot become the player");
    }
    return body();
  });
  EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0)
      << "the player's process ended with status " << end.status << ": " << end.report;
  return end.report;
}

#else

// Windows lets no one write a read-only file, so the test process is a player as it is.
inline std::string RunAsPlayer(const std::filesystem::path& /*folder*/,
                               const std::function<std::string()>& body) {
  return body();
}

#endif

}  // namespace ruvello::testing
