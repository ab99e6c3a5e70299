#include "tools/sim/input_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <filesystem>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ruvello::sim {

namespace {

struct FileCloser {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string SystemReason(int error) {
  return std::generic_category().message(error);
}

// What a name that is not a file names instead, as the message says it.
std::string NotAFile(const char* kind) {
  return std::string("is ") + kind + ", not a file";
}

#ifdef _WIN32

std::string KindProblem(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::regular:
      return {};
    case std::filesystem::file_type::directory:
      return NotAFile("a folder");
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
      return NotAFile("a device");
    case std::filesystem::file_type::fifo:
      return NotAFile("a named pipe (FIFO)");
    case std::filesystem::file_type::socket:
      return NotAFile("a socket");
    default:
      return "is not a regular file";
  }
}

// A folder is told by its status, as it cannot be opened as a file. The names that are not
// files on disk ("NUL", "CON", "\\.\pipe\...") are told by the handle's type once open:
// opening them does not wait, reading would.
FileHandle OpenFile(const std::string& path, std::string& problem) {
  std::error_code code;
  const std::filesystem::path name(path);
  const std::filesystem::file_status status = std::filesystem::status(name, code);
  // A device's name ("NUL", "CON") has no status; opening tells what it is, or why not.
  if (!code) problem = KindProblem(status.type());
  if (!problem.empty()) return nullptr;
  errno = 0;
  FileHandle stream(_wfopen(name.c_str(), L"rb"));
  if (!stream) {
    problem = "cannot be opened: " + SystemReason(errno);
    return nullptr;
  }
  const DWORD type = GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream.get()))));
  if (type == FILE_TYPE_CHAR) problem = NotAFile("a device");
  if (type == FILE_TYPE_PIPE) problem = NotAFile("a named pipe");
  if (type != FILE_TYPE_DISK && problem.empty()) problem = "is not a regular file";
  if (!problem.empty()) return nullptr;
  return stream;
}

#else

std::string KindProblem(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return NotAFile("a folder");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return NotAFile("a device");
  if (S_ISFIFO(mode)) return NotAFile("a named pipe (FIFO)");
  if (S_ISSOCK(mode)) return NotAFile("a socket");
  return "is not a regular file";
}

// The kind is checked before opening, as opening a device can act on it and opening a socket
// fails with a reason that misleads. Opening without blocking keeps a name swapped for a FIFO
// in between from hanging the tool; the kind is checked again on what was opened.
FileHandle OpenFile(const std::string& path, std::string& problem) {
  struct stat named {};
  if (stat(path.c_str(), &named) != 0) {
    problem = "cannot be opened: " + SystemReason(errno);
    return nullptr;
  }
  problem = KindProblem(named.st_mode);
  if (!problem.empty()) return nullptr;
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    problem = "cannot be opened: " + SystemReason(errno);
    return nullptr;
  }
  FileHandle stream(fdopen(descriptor, "rb"));
  if (!stream) {
    problem = "cannot be opened: " + SystemReason(errno);
    close(descriptor);
    return nullptr;
  }
  struct stat opened {};
  if (fstat(descriptor, &opened) != 0) {
    problem = "cannot be read: " + SystemReason(errno);
    return nullptr;
  }
  problem = KindProblem(opened.st_mode);
  if (!problem.empty()) return nullptr;
  return stream;
}

#endif

// The limit as a person reads it: "32 MiB", "64 KiB", else in bytes.
std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kKiB = 1024;
  if (bytes >= kKiB * kKiB && bytes % (kKiB * kKiB) == 0) {
    return std::to_string(bytes / (kKiB * kKiB)) + " MiB";
  }
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::optional<std::string> ReadInputFile(const std::string& what, const std::string& path,
                                         std::size_t limit, std::string& problem) {
  const std::string named = what + " " + path + " ";
  const FileHandle stream = OpenFile(path, problem);
  if (!stream) {
    problem = named + problem;
    return std::nullopt;
  }
  std::string text;
  std::array<char, std::size_t{64} * 1024> buffer{};
  // One byte past the limit tells a file of exactly `limit` bytes from a longer one.
  while (text.size() <= limit) {
    const std::size_t wanted = std::min(buffer.size(), limit + 1 - text.size());
    errno = 0;
    const std::size_t got = std::fread(buffer.data(), 1, wanted, stream.get());
    text.append(buffer.data(), got);
    if (got < wanted) {
      if (std::ferror(stream.get()) != 0) {
        problem = named + "cannot be read: " + SystemReason(errno);
        return std::nullopt;
      }
      break;
    }
  }
  if (text.size() > limit) {
    problem = named + "is larger than " + SizeText(limit) + ", the most a " + what + " may hold";
    return std::nullopt;
  }
  return text;
}

}  // namespace ruvello::sim
