#pragma once

#include <QLockFile>
#include <filesystem>
#include <string>

namespace ruvello {

inline constexpr const char* kLockFileName = "ruvello.lock";

// One copy of the program per data folder: a second copy on the same folder would write its
// files over this one's at "&Exit". The lock is a file in the folder that names the process
// holding it; the lock of a copy that crashed is taken over.
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& folder);

  // False only when another running copy holds the folder. A folder in which no lock can be
  // made (one this user may not write) is not refused here: nothing can be saved there
  // either, and the start-up says so.
  bool tryLock();
  // Gives the folder free again; also done when the lock goes out of scope.
  void unlock() { file_.unlock(); }

 private:
  QLockFile file_;
};

// What a second copy tells the player before it ends.
std::string AlreadyRunningMessage(const std::filesystem::path& folder);

}  // namespace ruvello
