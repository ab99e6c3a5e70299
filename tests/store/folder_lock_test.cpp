/*
 * Checks that one data folder serves one running copy of the game, by making several
 * DataFolderLock objects for the same folder. The lock lives as long as its object, and destroying
 * the object frees the folder and removes the lock file. Where fork exists, a child process that
 * ends without running destructors plays the crashed copy.
 */
#include "store/folder_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "store/file_error.h"
#include "tests/store/temp_folder.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace ruvello {
namespace {

using testing::TempFolder;

TEST(DataFolderLock, ASecondCopyIsRefusedUntilTheFirstEnds) {
  TempFolder folder;
  // Held by pointer so that the test can end the first copy midway, with reset().
  auto first = std::make_unique<DataFolderLock>(folder.path());
  ASSERT_TRUE(first->tryLock());
  EXPECT_TRUE(std::filesystem::exists(folder.path() / kLockFileName));

  DataFolderLock second(folder.path());
  EXPECT_FALSE(second.tryLock());
  // However long the first copy has been running (Windows lets no one touch the file).
  std::error_code untouchable;
  // The error_code overload does not throw, so a refusal to change the time leaves the test
  // running.
  std::filesystem::last_write_time(
      folder.path() / kLockFileName,
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(5), untouchable);
  EXPECT_FALSE(second.tryLock()) << "an old lock of a running copy is not stale";

  first.reset();
  EXPECT_FALSE(std::filesystem::exists(folder.path() / kLockFileName));
  EXPECT_TRUE(second.tryLock());
}

TEST(DataFolderLock, TheMessageNamesTheFolder) {
  const std::filesystem::path folder = std::filesystem::path("home") / "eva" / "ruvello";
  EXPECT_EQ(AlreadyRunningMessage(folder),
            "Ruvello II is already running with the files in " + PathText(folder) +
                ".\nSwitch to that window, or end it before starting the game again.");
}

TEST(DataFolderLock, AFolderThatTakesNoLockIsNotRefused) {
  TempFolder folder;
  // The folder "gone" is never made, so no lock file can be created in it; tryLock must still
  // answer true.
  DataFolderLock lock(folder.path() / "gone");
  EXPECT_TRUE(lock.tryLock()) << "the start-up tells the player that nothing can be kept";
}

#ifndef _WIN32
// A copy that crashed leaves its lock file behind, but no lock.
TEST(DataFolderLock, TheLockOfACrashedCopyIsTakenOver) {
  TempFolder folder;
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    DataFolderLock crashed(folder.path());
    _exit(crashed.tryLock() ? 0 : 1);  // no destructor: the lock file stays
  }
  int status = 0;
  // Waiting for the child ensures that its lock is gone before the next one is tried.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(std::filesystem::exists(folder.path() / kLockFileName));

  DataFolderLock next(folder.path());
  EXPECT_TRUE(next.tryLock());
  DataFolderLock another(folder.path());
  EXPECT_FALSE(another.tryLock()) << "taken over, and held";
}
#endif

}  // namespace
}  // namespace ruvello
