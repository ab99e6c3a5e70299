#pragma once

#include <cstdint>

#include "game/constants.h"
#include "game/game.h"

namespace ruvello {

// Throws every die that is not held, with its six-frame animation, then marks the scoring
// categories. Neither checks nor changes the stock of throws. A human's throw lets events
// through after each frame and lands at once when the front end sets Game::humanRoll.landNow;
// the faces are drawn as they would be otherwise.
void ThrowDice(Game& game);

// A throw from the stock of the seat on turn, for a human and a computer seat alike: Undo goes,
// the free dice roll, the stock counts one down. Refused (false) outside a seat's turn and when
// the stock is used up, so that it never goes below 0.
bool ThrowFromStock(Game& game);

// Blanks and frees all dice at the end of a turn.
void ClearDice(Game& game);

// Seconds between the frames of the throw's animation.
double FrameDelay(DiceSpeed speed);

}  // namespace ruvello
