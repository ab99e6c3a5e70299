#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/state.h"
#include "store/file_error.h"

namespace ruvello {

struct Game;

inline constexpr const char* kHiScoreFileName = "hi.dat";
inline constexpr const char* kResetPoints = "000";
inline constexpr const char* kResetName = "ABC";

// The value by which a points text ranks: a whole number counts as itself (so "000" is 0),
// anything else counts as 0.
std::int64_t PointsValue(const std::string& points);

// Lines of the hi-score list window for row 1..100: as the menu command shows it, with TABs
// that line the columns up under "Place", "Name" and "Points", and as "Reset" shows it.
std::string MenuListLine(const GameState& state, int row);
std::string ResetListLine(const GameState& state, int row);

// Caption of a top-ten panel for row 1..10: one blank between name and points at start-up and
// after a game, four blanks after "Reset".
enum class TopTenForm { OneBlank, FourBlanks };
std::string TopTenLine(const GameState& state, int row, TopTenForm form);

// Sets the ten top-ten panels of the main window from rows 1..10.
void RefreshTopTen(Game& game, TopTenForm form);

// "&Hi-score list": shows the hi-score list beside the main window and fills its list once.
void ShowHiScoreList(Game& game);

// Every row ("000", "ABC"): the designed table of a fresh installation and of "Reset".
void FillDesignedHiScores(GameState& state);

// "Reset" of the hi-score list: every row becomes ("000", "ABC"), without asking. The file is
// untouched until the program is left through "&Exit".
void ResetHiScores(Game& game);

// "<< Back" of the hi-score list: hides the list and brings the main window to the front.
void CloseHiScoreList(Game& game);

// hi.dat in `folder`: 200 lines, the points and the name of rows 1..100 in turn. A failed load
// leaves the table as it was.
std::optional<FileError> LoadHiScores(GameState& state, const std::filesystem::path& folder);
std::optional<FileError> SaveHiScores(const GameState& state, const std::filesystem::path& folder);
std::optional<FileError> SaveHiScoreTable(const HiScoreTable& table,
                                          const std::filesystem::path& folder);

}  // namespace ruvello
