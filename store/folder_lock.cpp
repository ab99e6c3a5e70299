#include "store/folder_lock.h"

#include <system_error>

#include "game/text.h"
#include "store/file_error.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/file_kind.h"
#endif

namespace ruvello {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : file_(folder / kLockFileName) {}

#ifdef _WIN32

namespace {

std::string SystemText(DWORD error) {
  return std::system_category().message(static_cast<int>(error));
}

}  // namespace

// Opened with no sharing, the file is the lock: a second open fails while this one lasts, and
// Windows deletes the file when the handle closes, also when the process is killed. A file that
// may not be written, or a folder of that name, is held the same way, opened for reading.
LockOutcome DataFolderLock::tryLock() {
  if (handle_ != nullptr) return LockOutcome::Locked;
  HANDLE file =
      CreateFileW(file_.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  DWORD error = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
  if (error == ERROR_ACCESS_DENIED) {
    file = CreateFileW(file_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    error = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
  }
  switch (error) {
    case ERROR_SUCCESS:
      handle_ = file;
      return LockOutcome::Locked;
    case ERROR_SHARING_VIOLATION:
      return LockOutcome::HeldElsewhere;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return LockOutcome::NothingToGuard;
    default:
      problem_ = SystemText(error);
      return LockOutcome::Unusable;
  }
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

// The lock file, made when missing. One this user may not write is opened for reading: flock
// needs no more. Never waits, not even on a named pipe of that name.
int OpenLockFile(const std::filesystem::path& file) {
  constexpr int kFlags = O_CLOEXEC | O_NONBLOCK;
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
  if (descriptor >= 0) return descriptor;
  return open(file.c_str(), O_RDONLY | kFlags);
}

std::string SystemText(int error) {
  return std::generic_category().message(error);
}

}  // namespace

// flock's lock goes with the process. The holder removes the file as it lets go, so a copy that
// locked the file just as it went has locked a file no longer in the folder, and tries again.
// A folder of the lock's name is locked as it is: flock takes folders too.
LockOutcome DataFolderLock::tryLock() {
  if (descriptor_ >= 0) return LockOutcome::Locked;
  constexpr int kAttempts = 3;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int descriptor = OpenLockFile(file_);
    if (descriptor < 0) {
      if (errno == ENOENT) return LockOutcome::NothingToGuard;
      problem_ = SystemText(errno);
      return LockOutcome::Unusable;
    }
    struct stat info {};
    const bool lockable =
        fstat(descriptor, &info) == 0 && (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode));
    if (!lockable) {
      FileKind kind;
      KindOf(file_, kind);
      problem_ = WhatItIs(kind, Wanted::File);
      close(descriptor);
      return LockOutcome::Unusable;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(descriptor);
      if (error == EWOULDBLOCK) return LockOutcome::HeldElsewhere;
      problem_ = SystemText(error);
      return LockOutcome::Unusable;
    }
    if (SameFile(descriptor, file_)) {
      descriptor_ = descriptor;
      return LockOutcome::Locked;
    }
    close(descriptor);
  }
  problem_ = Translated("File", "it was replaced at every attempt to lock it");
  return LockOutcome::Unusable;
}

void DataFolderLock::unlock() {
  if (descriptor_ < 0) return;
  // Removed while still locked, so that no other copy can lock this file once it is gone. A
  // folder of the lock's name is the player's and stays.
  unlink(file_.c_str());
  close(descriptor_);
  descriptor_ = -1;
}

#endif

std::string AlreadyRunningMessage(const std::filesystem::path& folder) {
  return Filled(Translated("File",
                           "Ruvello II is already running with the files in %1.\nSwitch to that "
                           "window, or end it before starting the game again."),
                {PathText(folder)});
}

std::string RefusedStartMessage(const DataFolderLock& lock, LockOutcome outcome,
                                const std::filesystem::path& folder) {
  switch (outcome) {
    case LockOutcome::Locked:
    case LockOutcome::NothingToGuard:
      return {};
    case LockOutcome::HeldElsewhere:
      return AlreadyRunningMessage(folder);
    case LockOutcome::Unusable:
      break;
  }
  return Filled(Translated("File",
                           "The game cannot start: its lock file %1 cannot be locked (%2), so it "
                           "could not keep a second copy from saving over this one's files.\n"
                           "Remove it, and start the game again."),
                {PathText(folder / kLockFileName), lock.problem()});
}

}  // namespace ruvello
