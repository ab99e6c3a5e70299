#include "store/atomic_file.h"

#include <cstdio>
#include <string>
#include <system_error>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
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

unsigned long ProcessId() {
  return GetCurrentProcessId();
}

std::error_code WriteAndFlush(const std::filesystem::path& temporary, std::string_view contents) {
  HANDLE handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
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

unsigned long ProcessId() {
  return static_cast<unsigned long>(getpid());
}

std::error_code WriteAndFlush(const std::filesystem::path& temporary, std::string_view contents) {
  const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                              S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
  if (descriptor < 0) return LastError();
  std::error_code failure;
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

FileError NotWritable(const std::filesystem::path& file, const std::error_code& code) {
  FileError error;
  error.file = file;
  error.problem = FileProblem::NotWritable;
  error.reason = code.message();
  return error;
}

std::filesystem::path TemporaryFileFor(const std::filesystem::path& file) {
  // One name per process: two running copies of the game never share a temporary file, and a
  // file left by a crash is simply overwritten by the next save of the same process id.
  std::filesystem::path temporary = file;
  temporary += "." + std::to_string(ProcessId()) + ".tmp";
  return temporary;
}

}  // namespace

std::optional<FileError> WriteFileAtomically(const std::filesystem::path& file,
                                             std::string_view contents) {
  const std::filesystem::path temporary = TemporaryFileFor(file);
  std::error_code failure = WriteAndFlush(temporary, contents);
  if (!failure) failure = ReplaceWith(temporary, file);
  if (!failure) return std::nullopt;
  RemoveTemporary(temporary);
  return NotWritable(file, failure);
}

}  // namespace ruvello
