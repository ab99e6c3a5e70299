#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/file_error.h"

namespace ruvello {

inline constexpr const char* kLastPlayersFileName = "names.json";

// names.json in the data folder: the names of the last game started, seat 1 first, so that the
// set-up opens with them. One line of JSON, {"names":["Eva","D2"]}, so that a name keeps every
// character a name box takes, line ends and quotes too.

// Longest name kept, in bytes: the set-up gives three characters of at most four bytes each, and
// the bound keeps the line of four names, escaped, far inside kMaxLineBytes.
inline constexpr std::size_t kMaxKeptNameBytes = 64;

// The file is only a convenience the player never needs to mend: a missing, unreadable or
// damaged one (not JSON, not 1 to 4 names, a name empty or past kMaxKeptNameBytes) is no error and
// remembers nothing. It is read as the other files are, its first line only and that bounded.
std::vector<std::string> LoadLastPlayers(const std::filesystem::path& folder);
// Writes names.json for `names`, atomically.
std::optional<FileError> SaveLastPlayers(const std::vector<std::string>& names,
                                         const std::filesystem::path& folder);

// The file's line and what it holds, apart from the file for the fuzz target.
std::vector<std::string> ParseLastPlayers(std::string_view line);
std::string LastPlayersLine(const std::vector<std::string>& names);

}  // namespace ruvello
