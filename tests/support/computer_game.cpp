/*
 * Plays one game between computer seats on a seeded FakeHost and returns a copy of its record,
 * since game and host end with the function.
 */
#include "tests/support/computer_game.h"

#include <string>
#include <vector>

#include "flow/rotation.h"
#include "game/game.h"
#include "tests/support/fake_host.h"

namespace ruvello {

GameRecord ComputerGameRecord(std::uint64_t seed, int seats, ComputerLevel level) {
  FakeHost host(seed);
  // With recording off and no callbacks set, the host's showsFrames() is false.
  host.recordRepaints = false;
  Game game(host);
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  game.state.settings.computerLevel = level;
  std::vector<std::string> names;
  for (int seat = 1; seat <= seats; ++seat) names.push_back("D" + std::to_string(seat));
  StartGameOf(game, names);
  return game.state.record;
}

}  // namespace ruvello
