#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/file_error.h"

namespace ruvello {

// Longest line a data file may hold, in bytes without its line end, both as stored and as
// UTF-8 text once read.
inline constexpr std::size_t kMaxLineBytes = 4096;

// Reads the first `count` lines of a text file as UTF-8 texts and stops there.
// Line ends may be CRLF, LF or a lone CR; the last line needs no line end. A file that is not
// valid UTF-8 is taken as Windows-1252 (as older Windows programs wrote it); UTF-8 byte-order
// marks at its start are dropped. On an error `lines` is left empty.
std::optional<FileError> ReadFirstLines(const std::filesystem::path& file, std::size_t count,
                                        std::vector<std::string>& lines);

// The values as the lines of a data file: UTF-8, each line ended by CRLF.
std::string JoinLines(const std::vector<std::string>& values);

// Blanks (spaces and tabs) at both ends dropped.
std::string TrimBlanks(const std::string& text);

}  // namespace ruvello
