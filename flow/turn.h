#pragma once

namespace ruvello {

struct Game;

enum class ThrowRequest { Button, Key };

// The human player's throw, by the Throw button or the key "k"; refused while the throws-left
// display reads 0.
void HumanThrow(Game& game, ThrowRequest request);

// Holds or releases die 1..6 after the first throw of the turn.
void ToggleHold(Game& game, int die);

// "Reset hold": releases all dice.
void ResetHolds(Game& game);

// Takes back the last category entry and gives the turn back to the player who made it.
void UndoLastEntry(Game& game);

// A character typed on the main window: "k"/"K" throws, "1".."6" hold, "h"/"H" asks for a hint;
// others are ignored.
void KeyTyped(Game& game, char character);

}  // namespace ruvello
