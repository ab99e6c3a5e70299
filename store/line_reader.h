#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/file_error.h"

namespace ruvello {

// Longest line a data file may hold, in bytes as stored, without its line end.
inline constexpr std::size_t kMaxLineBytes = 4096;

// A line of a data file as the game reads it and as the file holds it.
struct StoredLine {
  std::string text;     // UTF-8
  std::string bytes;    // as stored, without the line end
  bool legacy = false;  // the bytes were no UTF-8 and were read as Windows-1252

  bool operator==(const StoredLine&) const = default;
};

// Reads the first `count` lines of a data file and stops there. The file must be a regular file
// (links followed); anything else is refused without waiting on it.
// Line ends may be CRLF, LF or a lone CR; the last line needs no line end. Each line that is not
// valid UTF-8 is taken as Windows-1252 (as older Windows programs wrote it), line by line, so
// that one such line leaves the others' letters alone; UTF-8 byte-order marks at the file's
// start are dropped. On an error `lines` is left empty.
std::optional<FileError> ReadFirstStoredLines(const std::filesystem::path& file, std::size_t count,
                                              std::vector<StoredLine>& lines);

// The whole of a data file as stored, at most `limit` bytes (a larger one is TooLarge), checked
// and opened as ReadFirstStoredLines does. On an error `bytes` is left empty.
std::optional<FileError> ReadWholeFile(const std::filesystem::path& file, std::size_t limit,
                                       std::string& bytes);

// The same, as UTF-8 texts only.
std::optional<FileError> ReadFirstLines(const std::filesystem::path& file, std::size_t count,
                                        std::vector<std::string>& lines);

// The values as the lines of a data file: UTF-8, each line ended by CRLF.
std::string JoinLines(const std::vector<std::string>& values);

// Blanks (spaces and tabs) at both ends dropped.
std::string TrimBlanks(const std::string& text);

}  // namespace ruvello
