#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "game/record.h"

namespace ruvello::sim {

// The record a game file holds (game.json, or one of `play --record`), or nothing with what is
// wrong told on `err` as "ruvello-sim COMMAND: FILE: problem".
std::optional<GameRecord> ReadRecordFile(const std::string& file, const char* command,
                                         std::ostream& err);

}  // namespace ruvello::sim
