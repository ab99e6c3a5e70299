#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace ruvello {

enum class FileProblem {
  Missing,         // no such file
  BrokenLink,      // the name is a symbolic link to nothing
  NotAFile,        // the name is taken by a folder, a device or another non-file
  Unreadable,      // it exists but cannot be opened or read
  TooShort,        // fewer lines than the program needs
  LineTooLong,     // a line exceeds kMaxLineBytes
  NumberTooLarge,  // a points line of more than 18 digits
  NotWritable,     // saving failed; the previous file is left as it was
  TooLarge,        // more bytes than such a file can hold (`limit`)
  Unusable,        // read, but what it holds makes no sense to the game (`reason`)
};

// What went wrong with one data file, detailed enough to tell the player what to fix.
struct FileError {
  std::filesystem::path file;  // as it was opened (folder / bare name)
  FileProblem problem = FileProblem::Unreadable;
  std::size_t line = 0;         // LineTooLong, NumberTooLarge: the 1-based line
  std::size_t linesFound = 0;   // TooShort
  std::size_t linesNeeded = 0;  // TooShort
  std::size_t limit = 0;        // TooLarge: the most bytes allowed
  std::string reason;           // the system's words for Unreadable and NotWritable
  std::string whatItIs;         // NotAFile, BrokenLink: "it is a folder, not a file"

  // One message that names the file, its full path and the problem.
  std::string Message() const;
  // The problem alone, "the file is missing", for a message that names the file itself.
  std::string Problem() const;
};

// An error of `problem` with `file`, the system's or the reader's words in `reason`.
FileError ErrorOf(const std::filesystem::path& file, FileProblem problem, std::string reason = {});

// The path as UTF-8 text, for messages on every platform.
std::string PathText(const std::filesystem::path& path);

}  // namespace ruvello
