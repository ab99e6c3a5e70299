#include "store/folder_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "store/file_error.h"
#include "tests/store/temp_folder.h"
#include "tests/support/child_process.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace ruvello {
namespace {

using testing::TempFolder;
#ifndef _WIN32
using testing::RunAsPlayer;
#endif

TEST(DataFolderLock, ASecondCopyIsRefusedUntilTheFirstEnds) {
  TempFolder folder;
  auto first = std::make_unique<DataFolderLock>(folder.path());
  ASSERT_EQ(first->tryLock(), LockOutcome::Locked);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / kLockFileName));

  DataFolderLock second(folder.path());
  EXPECT_EQ(second.tryLock(), LockOutcome::HeldElsewhere);
  // However long the first copy has been running (Windows lets no one touch the file).
  std::error_code untouchable;
  std::filesystem::last_write_time(
      folder.path() / kLockFileName,
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(5), untouchable);
  EXPECT_EQ(second.tryLock(), LockOutcome::HeldElsewhere)
      << "an old lock of a running copy is not stale";
  EXPECT_EQ(RefusedStartMessage(second, LockOutcome::HeldElsewhere, folder.path()),
            AlreadyRunningMessage(folder.path()));

  first.reset();
  EXPECT_FALSE(std::filesystem::exists(folder.path() / kLockFileName));
  EXPECT_EQ(second.tryLock(), LockOutcome::Locked);
  EXPECT_EQ(RefusedStartMessage(second, LockOutcome::Locked, folder.path()), "");
}

TEST(DataFolderLock, TheMessageNamesTheFolder) {
  const std::filesystem::path folder = std::filesystem::path("home") / "eva" / "ruvello";
  EXPECT_EQ(AlreadyRunningMessage(folder),
            "Ruvello II is already running with the files in " + PathText(folder) +
                ".\nSwitch to that window, or end it before starting the game again.");
}

TEST(DataFolderLock, AFolderThatTakesNoLockIsNotRefused) {
  TempFolder folder;
  DataFolderLock lock(folder.path() / "gone");
  EXPECT_EQ(lock.tryLock(), LockOutcome::NothingToGuard)
      << "the start-up tells the player that nothing can be kept";
  EXPECT_EQ(RefusedStartMessage(lock, LockOutcome::NothingToGuard, folder.path()), "");
}

// A folder of the lock's name is locked as the file would be, and stays the player's.
TEST(DataFolderLock, AFolderOfTheLocksNameHoldsToo) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / kLockFileName);
  {
    DataFolderLock first(folder.path());
    ASSERT_EQ(first.tryLock(), LockOutcome::Locked);
    DataFolderLock second(folder.path());
    EXPECT_EQ(second.tryLock(), LockOutcome::HeldElsewhere);
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / kLockFileName));
  DataFolderLock next(folder.path());
  EXPECT_EQ(next.tryLock(), LockOutcome::Locked);
}

#ifndef _WIN32
// A copy that crashed leaves its lock file behind, but no lock.
TEST(DataFolderLock, TheLockOfACrashedCopyIsTakenOver) {
  TempFolder folder;
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    DataFolderLock crashed(folder.path());
    _exit(crashed.tryLock() == LockOutcome::Locked ? 0 : 1);  // no destructor: the file stays
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(std::filesystem::exists(folder.path() / kLockFileName));

  DataFolderLock next(folder.path());
  EXPECT_EQ(next.tryLock(), LockOutcome::Locked);
  DataFolderLock another(folder.path());
  EXPECT_EQ(another.tryLock(), LockOutcome::HeldElsewhere) << "taken over, and held";
}

// A lock file the player may not write (left by a start as another user, or protected): locked
// all the same, and a second copy of the player's is refused.
TEST(DataFolderLock, ALockFileThePlayerMayNotWriteStillHolds) {
  TempFolder folder;
  folder.Write(kLockFileName, "");
  ASSERT_EQ(chmod((folder.path() / kLockFileName).c_str(), 0444), 0);
  const std::string report = RunAsPlayer(folder.path(), [&] {
    DataFolderLock first(folder.path());
    DataFolderLock second(folder.path());
    const LockOutcome firstOutcome = first.tryLock();
    const LockOutcome secondOutcome = second.tryLock();
    return std::to_string(static_cast<int>(firstOutcome)) + " " +
           std::to_string(static_cast<int>(secondOutcome));
  });
  EXPECT_EQ(report, std::to_string(static_cast<int>(LockOutcome::Locked)) + " " +
                        std::to_string(static_cast<int>(LockOutcome::HeldElsewhere)));
}

// What cannot be locked refuses the start, rather than letting copies run side by side; a pipe
// is never waited on.
TEST(DataFolderLock, ALockFileThatCannotBeLockedRefusesTheStart) {
  TempFolder pipeFolder;
  ASSERT_EQ(mkfifo((pipeFolder.path() / kLockFileName).c_str(), 0666), 0);
  DataFolderLock onPipe(pipeFolder.path());
  EXPECT_EQ(onPipe.tryLock(), LockOutcome::Unusable);
  EXPECT_EQ(RefusedStartMessage(onPipe, LockOutcome::Unusable, pipeFolder.path()),
            "The game cannot start: its lock file " + PathText(pipeFolder.path() / kLockFileName) +
                " cannot be locked (it is a named pipe (FIFO), not a file), so it could not keep "
                "a second copy from saving over this one's files.\nRemove it, and start the game "
                "again.");

  TempFolder closedFolder;
  closedFolder.Write(kLockFileName, "");
  ASSERT_EQ(chmod((closedFolder.path() / kLockFileName).c_str(), 0), 0);
  const std::string report = RunAsPlayer(closedFolder.path(), [&] {
    DataFolderLock lock(closedFolder.path());
    const LockOutcome outcome = lock.tryLock();
    return outcome == LockOutcome::Unusable ? lock.problem() : "not refused";
  });
  EXPECT_EQ(report, "Permission denied");
}
#endif

}  // namespace
}  // namespace ruvello
