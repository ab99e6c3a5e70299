#include "game/seats.h"

namespace ruvello {

std::string ComputerSeatName(int seat) {
  return "D" + std::to_string(seat);
}

bool IsComputerSeat(const GameState& state, int seat) {
  if (seat < 1 || seat > kMaxPlayers) return false;
  // "D1".."D4", whichever seat: read in place, as it is asked at every turn.
  const std::string& name = state.playerNames[seat];
  return name.size() == 2 && name[0] == 'D' && name[1] >= '1' && name[1] < '1' + kMaxPlayers;
}

}  // namespace ruvello
