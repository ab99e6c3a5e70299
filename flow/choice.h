#pragma once

#include "game/categories.h"

namespace ruvello {

struct Game;

// A click on category button 0..19: enters the dice there and passes the turn.
void ChooseCategory(Game& game, Category category);

// Plays computer seats until a human seat has the turn or the game is over.
void RunComputerSeats(Game& game);

}  // namespace ruvello
