#pragma once

#include <filesystem>

namespace ruvello {

struct Game;

// "&Exit": saves hi.dat, then cfg.dat, then players.dat, each atomically, into `folder`. A
// failure is reported through the host and stops there (cfg.dat is not written when hi.dat
// failed); the program ends either way, with a non-zero status when this returns false.
bool SaveOnExit(Game& game, const std::filesystem::path& folder);

}  // namespace ruvello
