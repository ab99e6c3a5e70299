#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "game/record.h"
#include "store/file_error.h"

namespace ruvello {

// The game in progress, kept in the data folder as it is played, so that a close, an Exit or a
// crash loses at most the move being made: its record as JSON.
inline constexpr const char* kGameFileName = "game.json";
inline constexpr int kGameFileFormat = 1;
// A whole game of four seats with every hint asked is some 60 kB; anything far larger is no
// game file.
inline constexpr std::size_t kMaxGameFileBytes = std::size_t{1} << 20;

// The file's text for a record, a move to a line:
//   {"format":1,"seats":["Eva","D2"],"computerPlayers":"classic","undoWithComputer":true,"moves":[
//   {"move":"throw","held":[],"faces":[3,2,3,4,2,1]},
//   {"move":"throw","held":[1,3],"faces":[3,5,3,3,6,3]},
//   {"move":"entry","seat":1,"category":"3 of a kind","score":9}
//   ]}
// with {"move":"hold","held":[1,3,4]} (the dice held now), {"move":"undo"}, {"move":"hint"} and
// {"move":"answer","keep":false} for the others.
std::string GameFileText(const GameRecord& record);

// The record a game file's text holds, or nothing with `problem` saying what is wrong first
// ("not JSON: …", "format 7 is not one this program reads", "move 12: no \"faces\"").
// The moves are not checked against the rules here: Replay does that.
std::optional<GameRecord> ParseGameFile(const std::string& text, std::string& problem);

// The record as the JSON object the file holds, and back, for files that keep records among
// other things (the history of finished games); and a JSON value as one line of text.
nlohmann::ordered_json RecordJson(const GameRecord& record);
std::optional<GameRecord> RecordOf(const nlohmann::ordered_json& json, std::string& problem);
std::string JsonLine(const nlohmann::ordered_json& json);

// Replaces the file in `folder` atomically with the record.
std::optional<FileError> SaveGameFile(const GameRecord& record,
                                      const std::filesystem::path& folder);

// The file in `folder`: nothing when there is none; otherwise the record, or the error that
// names the file and what is wrong with it.
struct GameFileRead {
  std::optional<GameRecord> record;
  std::optional<FileError> error;
};
GameFileRead LoadGameFile(const std::filesystem::path& folder);

// Removes the file once its game has ended; no file is no error.
std::optional<FileError> RemoveGameFile(const std::filesystem::path& folder);

// Moves the file out of the way under `ending` ("game.json.old", "game.json.bad"), replacing an
// earlier copy of that name, so that the player can take it back by hand.
std::optional<FileError> SetGameFileAside(const std::filesystem::path& folder,
                                          const std::string& ending);

}  // namespace ruvello
