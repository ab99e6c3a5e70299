/*
 * Prepares a seeded game for the benches: repaints go unrecorded, dice and computer delay are set
 * to Fast and Short, and the names wait for start().
 */
#include "bench/seated_game.h"

#include "store/hiscores.h"

namespace ruvello::bench {

SeatedGame::SeatedGame(std::uint64_t seed, const std::vector<std::string>& names) : host(seed) {
  host.recordRepaints = false;
  GameState& state = game.state;
  state.settings.diceSpeed = DiceSpeed::Fast;
  state.settings.computerDelay = ComputerDelay::Short;
  FillDesignedHiScores(state);
  players = names;
}

}  // namespace ruvello::bench
