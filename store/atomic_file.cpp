#include "store/atomic_file.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "store/file_kind.h"
#include "store/process.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace ruvello {

namespace {

#ifdef _WIN32

std::error_code LastError() {
  return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

// The file a save replaces, as it is before the save.
struct OldFile {
  DWORD attributes = 0;  // none when there is no such file
};

// Fills in `old` when `target` exists. The read-only attribute is how a player protects a file
// on Windows: such a file is not replaced.
std::error_code InspectTarget(const std::filesystem::path& target, OldFile& old) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
    return std::error_code(static_cast<int>(error), std::system_category());
  }
  old.attributes = attributes;
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return std::make_error_code(std::errc::permission_denied);
  }
  return {};
}

// Whether files can be made in `folder`. A folder's read-only attribute does not stop that on
// Windows, and its access lists are left to the save, which reports what they forbid.
std::error_code CheckFolder(const std::filesystem::path& folder) {
  const DWORD attributes = GetFileAttributesW(folder.empty() ? L"." : folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    // In words of the save, which cannot find the path to its temporary file.
    const DWORD error = GetLastError();
    return std::error_code(
        static_cast<int>(error == ERROR_FILE_NOT_FOUND ? ERROR_PATH_NOT_FOUND : error),
        std::system_category());
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    return std::make_error_code(std::errc::not_a_directory);
  }
  return {};
}

// The new file is as hidden (or system, or archived) as the one it replaces.
DWORD NewFileAttributes(const OldFile& old) {
  const DWORD kept =
      old.attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE);
  return kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;
}

std::error_code WriteAndFlush(const std::filesystem::path& temporary, std::string_view contents,
                              const OldFile& old) {
  HANDLE handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              NewFileAttributes(old), nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastError();
  std::error_code failure;
  while (!contents.empty() && !failure) {
    const DWORD chunk =
        contents.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(contents.size());
    DWORD written = 0;
    if (WriteFile(handle, contents.data(), chunk, &written, nullptr) == 0) {
      failure = LastError();
    } else {
      contents.remove_prefix(written);
    }
  }
  if (!failure && FlushFileBuffers(handle) == 0) failure = LastError();
  if (CloseHandle(handle) == 0 && !failure) failure = LastError();
  return failure;
}

std::error_code ReplaceWith(const std::filesystem::path& temporary,
                            const std::filesystem::path& file) {
  if (MoveFileExW(temporary.c_str(), file.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
    return LastError();
  }
  return {};
}

void RemoveTemporary(const std::filesystem::path& temporary) {
  DeleteFileW(temporary.c_str());
}

#else

std::error_code LastError() {
  return std::error_code(errno, std::generic_category());
}

// The file a save replaces, as it is before the save.
struct OldFile {
  bool exists = false;
  mode_t mode = 0;  // the permission bits
  uid_t owner = 0;
  gid_t group = 0;
};

// Fills in `old` when `target` exists, and refuses a file the player protected: one without its
// owner's write permission, for every user (root too, whom the system would let write it), and
// one this user may not write (the effective ids decide, as they do when it is opened).
std::error_code InspectTarget(const std::filesystem::path& target, OldFile& old) {
  struct stat info {};
  if (stat(target.c_str(), &info) != 0) return errno == ENOENT ? std::error_code() : LastError();
  old.exists = true;
  old.mode = static_cast<mode_t>(info.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));
  old.owner = info.st_uid;
  old.group = info.st_gid;
  if ((info.st_mode & S_IWUSR) == 0) return std::make_error_code(std::errc::permission_denied);
  if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return LastError();
  return {};
}

// Whether this user may make files in `folder`: it must be a folder, writable and searchable.
std::error_code CheckFolder(const std::filesystem::path& folder) {
  const char* name = folder.empty() ? "." : folder.c_str();
  struct stat info {};
  if (stat(name, &info) != 0) return LastError();
  if (!S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::not_a_directory);
  if (faccessat(AT_FDCWD, name, W_OK | X_OK, AT_EACCESS) != 0) return LastError();
  return {};
}

// Gives the new file the old one's owner and group where this process may (only root gives a
// file away; a member of the old group may set that group alone), then the old permissions.
std::error_code TakeOver(int descriptor, const OldFile& old) {
  if (fchown(descriptor, old.owner, old.group) != 0) {
    if (errno != EPERM) return LastError();
    if (fchown(descriptor, static_cast<uid_t>(-1), old.group) != 0 && errno != EPERM) {
      return LastError();
    }
  }
  if (fchmod(descriptor, old.mode) != 0) return LastError();
  return {};
}

std::error_code WriteAndFlush(const std::filesystem::path& temporary, std::string_view contents,
                              const OldFile& old) {
  // A first save makes the file as any program would (0666 less the umask). A file that replaces
  // another is the owner's alone until it has taken over the old file's owner and mode.
  const mode_t mode =
      old.exists ? S_IRUSR | S_IWUSR : S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
  const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (descriptor < 0) return LastError();
  std::error_code failure = old.exists ? TakeOver(descriptor, old) : std::error_code();
  while (!contents.empty() && !failure) {
    const ssize_t written = write(descriptor, contents.data(), contents.size());
    if (written < 0) {
      if (errno != EINTR) failure = LastError();
    } else {
      contents.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  if (!failure && fsync(descriptor) != 0) failure = LastError();
  if (close(descriptor) != 0 && !failure) failure = LastError();
  return failure;
}

// Makes the rename itself durable. Best effort: the new file is in place either way, and some
// file systems do not sync folders.
void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor =
      open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

std::error_code ReplaceWith(const std::filesystem::path& temporary,
                            const std::filesystem::path& file) {
  if (std::rename(temporary.c_str(), file.c_str()) != 0) return LastError();
  SyncFolder(file.parent_path());
  return {};
}

void RemoveTemporary(const std::filesystem::path& temporary) {
  unlink(temporary.c_str());
}

#endif

FileError NotWritable(const std::filesystem::path& file, const std::string& reason) {
  return ErrorOf(file, FileProblem::NotWritable, reason);
}

FileError NotWritable(const std::filesystem::path& file, const std::error_code& code) {
  return NotWritable(file, code.message());
}

// Where a save of `file` goes and what the new file keeps of the old one; the error when the
// player's file may not be replaced.
std::optional<FileError> FindTarget(const std::filesystem::path& file,
                                    std::filesystem::path& target, OldFile& old) {
  FileKind kind;
  if (const std::error_code failure = KindOf(file, kind)) return NotWritable(file, failure);
  // Only a regular file is ever renamed over: a device or a pipe at the end of a link may belong
  // to the whole machine.
  if (!kind.isRegular() && !kind.isMissing()) {
    return NotWritable(file, WhatItIs(kind, Wanted::File));
  }
  target = kind.isLink ? kind.linkTarget : file;
  if (const std::error_code failure = InspectTarget(target, old)) return NotWritable(file, failure);
  return std::nullopt;
}

std::filesystem::path TemporaryFileFor(const std::filesystem::path& file) {
  // One name per process: two running copies of the game never share a temporary file. A file
  // left by a crash is overwritten by the next save of the same process id, and removed by the
  // next start.
  std::filesystem::path temporary = file;
  temporary += TemporaryFileSuffix(ProcessId());
  return temporary;
}

}  // namespace

std::optional<FileError> WriteFileAtomically(const std::filesystem::path& file,
                                             std::string_view contents) {
  std::filesystem::path target;
  OldFile old;
  if (std::optional<FileError> error = FindTarget(file, target, old)) return error;
  const std::filesystem::path temporary = TemporaryFileFor(target);
  std::error_code failure = WriteAndFlush(temporary, contents, old);
  if (!failure) failure = ReplaceWith(temporary, target);
  if (!failure) return std::nullopt;
  RemoveTemporary(temporary);
  return NotWritable(file, failure);
}

std::string TemporaryFileSuffix(unsigned long processId) {
  return "." + std::to_string(processId) + ".tmp";
}

std::optional<FileError> CheckCanReplace(const std::filesystem::path& file) {
  std::filesystem::path target;
  OldFile old;
  if (std::optional<FileError> error = FindTarget(file, target, old)) return error;
  if (const std::error_code failure = CheckFolder(target.parent_path())) {
    return NotWritable(file, failure);
  }
  return std::nullopt;
}

}  // namespace ruvello
