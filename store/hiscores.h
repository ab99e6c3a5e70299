#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/state.h"
#include "store/file_error.h"

namespace ruvello {

inline constexpr const char* kHiScoreFileName = "hi.dat";

// The value by which a points text ranks: a whole number counts as itself (so "000" is 0),
// anything else counts as 0.
std::int64_t PointsValue(const std::string& points);

// Every row ("000", "ABC"): the designed table of a fresh installation and of "Reset".
void FillDesignedHiScores(GameState& state);

// hi.dat in `folder`: 200 lines, the points and the name of rows 1..100 in turn. A failed load
// leaves the table as it was.
std::optional<FileError> LoadHiScores(GameState& state, const std::filesystem::path& folder);
std::optional<FileError> SaveHiScores(const GameState& state, const std::filesystem::path& folder);
std::optional<FileError> SaveHiScoreTable(const HiScoreTable& table,
                                          const std::filesystem::path& folder);

}  // namespace ruvello
