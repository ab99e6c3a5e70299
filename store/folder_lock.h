#pragma once

#include <filesystem>
#include <string>

namespace ruvello {

inline constexpr const char* kLockFileName = "ruvello.lock";

enum class LockOutcome {
  Locked,          // this copy holds the folder
  NothingToGuard,  // there is no lock file and none can be made: nothing can be saved there
  HeldElsewhere,   // another running copy holds the folder
  Unusable,        // the lock file's name is taken by something that cannot be locked
};

// One copy of the program per data folder: a second copy on the same folder would write its
// files over this one's at "&Exit". The lock is the system's own lock on a file in the folder,
// so it ends with the process that holds it, however that ends: a copy that crashed leaves
// nothing that stops the next start.
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock() { unlock(); }
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // A folder in which no lock can be made (one this user may not write) is not refused: nothing
  // can be saved there either, and the start-up says so. A lock file this user may not write
  // (one left by a start as another user) is locked all the same, read-only; a lock file that
  // cannot be locked at all refuses the start, since the game could not tell a second copy.
  LockOutcome tryLock();
  // Unusable: what is wrong with the lock file, in words for the player.
  const std::string& problem() const { return problem_; }
  // Gives the folder free again and removes the lock file; also done when the lock goes out of
  // scope.
  void unlock();

 private:
  std::filesystem::path file_;
  std::string problem_;
#ifdef _WIN32
  void* handle_ = nullptr;  // the open lock file, which no one else may open meanwhile
#else
  int descriptor_ = -1;  // the open lock file, locked
#endif
};

// What a second copy tells the player before it ends.
std::string AlreadyRunningMessage(const std::filesystem::path& folder);

// Why the game does not start with `folder`, when the lock says it must not; empty when it may.
std::string RefusedStartMessage(const DataFolderLock& lock, LockOutcome outcome,
                                const std::filesystem::path& folder);

}  // namespace ruvello
