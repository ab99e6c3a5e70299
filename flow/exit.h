#pragma once

#include <filesystem>

namespace ruvello {

struct Game;

// "&Exit": waits for the game in progress to be saved, then saves hi.dat, cfg.dat and
// players.dat, each atomically and each whatever became of the others, into `folder`. The failures are reported through the host in one message; the
// program ends either way, with a non-zero status when this returns false.
bool SaveOnExit(Game& game, const std::filesystem::path& folder);

}  // namespace ruvello
