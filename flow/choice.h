#pragma once

#include "game/categories.h"

namespace ruvello {

struct Game;

// A click on a category's button: enters the dice there and passes the turn. False, with
// nothing changed, when no entry may be made there now.
bool ChooseCategory(Game& game, Category category);

// Plays computer seats until a human seat has the turn or the game is over.
void RunComputerSeats(Game& game);

}  // namespace ruvello
