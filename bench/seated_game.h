#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/support/fake_host.h"

namespace ruvello::bench {

// A game as ruvello-sim plays it: seeded faces, nothing recorded, no animation frames or pauses
// waited for, an empty hi-score list, placings acknowledged at once. The seats take the names
// given (empty for an unused seat); "OK" of the set-up (ConfirmSetup) starts each game.
struct SeatedGame {
  SeatedGame(std::uint64_t seed, const std::vector<std::string>& names);
  SeatedGame(const SeatedGame&) = delete;
  SeatedGame& operator=(const SeatedGame&) = delete;

  FakeHost host;
  Game game{host};
};

}  // namespace ruvello::bench
