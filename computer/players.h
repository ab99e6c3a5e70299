#pragma once

#include "computer/player.h"
#include "game/settings.h"

namespace ruvello {

// The player of the computer seats at a level, made once for the whole run.
const ComputerPlayer& PlayerOf(ComputerLevel level);

}  // namespace ruvello
