#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "flow/rotation.h"
#include "game/game.h"
#include "tests/support/fake_host.h"

namespace ruvello::bench {

// A game as ruvello-sim plays it: seeded faces, nothing recorded, no animation frames or pauses
// waited for, an empty hi-score list, placings acknowledged at once. The seats take the names
// given; start() starts each game, as the set-up's "OK" does.
struct SeatedGame {
  SeatedGame(std::uint64_t seed, const std::vector<std::string>& names);
  SeatedGame(const SeatedGame&) = delete;
  SeatedGame& operator=(const SeatedGame&) = delete;

  void start() { StartGameOf(game, players); }

  FakeHost host;
  Game game{host};
  std::vector<std::string> players;
};

}  // namespace ruvello::bench
