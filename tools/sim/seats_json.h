#pragma once

#include <string>

#include "game/state.h"

namespace ruvello::sim {

// The seats of a game as `play` and `replay` print them: "seats":[{"name":…,"rows":[the 23
// score cells as the sheet shows them],"throwsLeft":N},…] for seats 1..`seats`.
std::string SeatsJson(const GameState& state, int seats);

}  // namespace ruvello::sim
