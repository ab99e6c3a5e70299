#pragma once

#include <filesystem>
#include <string>

namespace ruvello {

inline constexpr const char* kLockFileName = "ruvello.lock";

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

  // False only when another running copy holds the folder. A folder in which no lock can be
  // made (one this user may not write) is not refused here: nothing can be saved there
  // either, and the start-up says so.
  bool tryLock();
  // Gives the folder free again and removes the lock file; also done when the lock goes out of
  // scope.
  void unlock();

 private:
  std::filesystem::path file_;
#ifdef _WIN32
  void* handle_ = nullptr;  // the open lock file, which no one else may open meanwhile
#else
  int descriptor_ = -1;  // the open lock file, locked
#endif
};

// What a second copy tells the player before it ends.
std::string AlreadyRunningMessage(const std::filesystem::path& folder);

}  // namespace ruvello
