#pragma once

namespace ruvello {

struct Game;

// The human player's throw, by the Throw button or the key "k": refused outside a seat's turn
// and while the seat's stock is used up.
void HumanThrow(Game& game);

// Holds or releases die 1..6 after the first throw of the turn.
void ToggleHold(Game& game, int die);

// "Reset hold": releases all dice.
void ResetHolds(Game& game);

// Takes back the last category entry and gives the turn back to the player who made it; only
// while the state keeps it for Undo (until the next throw), so never twice.
void UndoLastEntry(Game& game);

// The game's keys on the main window, which keeps them from its controls: "k"/"K" throws,
// "1".."6" hold, "h"/"H" asks for a hint; any other character is no game key.
enum class GameKey { None, Throw, Hold, Hint };
GameKey GameKeyOf(char character);

// A character typed on the main window: throws or holds as GameKeyOf says; nothing else (the
// hint is the front end's, which has its window).
void KeyTyped(Game& game, char character);

}  // namespace ruvello
