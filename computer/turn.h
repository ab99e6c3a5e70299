#pragma once

namespace ruvello {

struct Game;
class ComputerPlayer;

// Plays the whole turn of the current player for the computer, as the player chooses: throws,
// holds, enters exactly one open category, updates the sums and pauses computerDelay seconds.
// At least one category must be open. The player's next turn and the move to the next player
// are the caller's business. Game input that the host lets through meanwhile is dropped (the
// turn is a busy section).
void PlayComputerTurn(Game& game, const ComputerPlayer& player);

}  // namespace ruvello
