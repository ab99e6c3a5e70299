#include "bench/seated_game.h"

#include "store/hiscores.h"

namespace ruvello::bench {

SeatedGame::SeatedGame(std::uint64_t seed, const std::vector<std::string>& names) : host(seed) {
  host.recordRepaints = false;
  GameState& state = game.state;
  state.settings.diceSpeed = DiceSpeed::Fast;
  state.settings.computerDelay = ComputerDelay::Short;
  FillDesignedHiScores(state);
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    const std::size_t index = static_cast<std::size_t>(seat) - 1;
    game.windows.setupWindow.nameBoxes[seat].text = index < names.size() ? names[index] : "";
  }
}

}  // namespace ruvello::bench
