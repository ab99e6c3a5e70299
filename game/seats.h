#pragma once

#include <string>

#include "game/state.h"

namespace ruvello {

// The name that makes seat 1..4 a computer seat: "D<seat>".
std::string ComputerSeatName(int seat);

// A seat is played by the computer when its name is exactly "D1".."D4".
bool IsComputerSeat(const GameState& state, int seat);

}  // namespace ruvello
