#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/state.h"
#include "store/file_error.h"

namespace ruvello {

inline constexpr const char* kHiScoreFileName = "hi.dat";

// A row as hi.dat writes it: points that are a whole number rank as it; any other text ranks as
// 0 and is kept as it stands.
HiScoreRow RowFromText(const std::string& points, std::string name);

// Every row ("000", "ABC"): the designed table of a fresh installation and of "Reset".
void FillDesignedHiScores(GameState& state);

// hi.dat in `folder`: 200 lines, the points and the name of rows 1..100 in turn. Points that are
// no number rank as 0 and are written back as they were read. A failed load leaves the table as
// it was.
std::optional<FileError> LoadHiScores(GameState& state, const std::filesystem::path& folder);
std::optional<FileError> SaveHiScores(const GameState& state, const std::filesystem::path& folder);
std::optional<FileError> SaveHiScoreTable(const HiScoreTable& table,
                                          const std::filesystem::path& folder);

}  // namespace ruvello
