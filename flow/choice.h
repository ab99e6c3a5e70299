#pragma once

namespace ruvello {

struct Game;

// A click on category button 0..19: enters the dice there and passes the turn.
void ChooseCategory(Game& game, int button);

// Plays computer seats until a human seat has the turn or the game is over.
void RunComputerSeats(Game& game);

}  // namespace ruvello
