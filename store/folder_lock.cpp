#include "store/folder_lock.h"

#include "store/file_error.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace ruvello {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : file_(folder / kLockFileName) {}

#ifdef _WIN32

// Opened with no sharing, the file is the lock: a second open fails while this one lasts, and
// Windows deletes the file when the handle closes, also when the process is killed.
bool DataFolderLock::tryLock() {
  if (handle_ != nullptr) return true;
  HANDLE file =
      CreateFileW(file_.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError() != ERROR_SHARING_VIOLATION;
  handle_ = file;
  return true;
}

void DataFolderLock::unlock() {
  if (handle_ == nullptr) return;
  CloseHandle(handle_);
  handle_ = nullptr;
}

#else

namespace {

bool SameFile(int descriptor, const std::filesystem::path& file) {
  struct stat opened {};
  struct stat named {};
  return fstat(descriptor, &opened) == 0 && stat(file.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

// flock's lock goes with the process. The holder removes the file as it lets go, so a copy that
// locked the file just as it went has locked a file no longer in the folder, and tries again.
bool DataFolderLock::tryLock() {
  if (descriptor_ >= 0) return true;
  constexpr int kAttempts = 3;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int descriptor = open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) return true;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      const bool heldElsewhere = errno == EWOULDBLOCK;
      close(descriptor);
      return !heldElsewhere;
    }
    if (SameFile(descriptor, file_)) {
      descriptor_ = descriptor;
      return true;
    }
    close(descriptor);
  }
  return true;
}

void DataFolderLock::unlock() {
  if (descriptor_ < 0) return;
  // Removed while still locked, so that no other copy can lock this file once it is gone.
  unlink(file_.c_str());
  close(descriptor_);
  descriptor_ = -1;
}

#endif

std::string AlreadyRunningMessage(const std::filesystem::path& folder) {
  return "Ruvello II is already running with the files in " + PathText(folder) +
         ".\nSwitch to that window, or end it before starting the game again.";
}

}  // namespace ruvello
