#pragma once

#include "game/game.h"
#include "tests/support/fake_host.h"

namespace ruvello::screenshot {

// Window models for the pictures: each scene fills a fresh game's model the way the game
// would have left it.
void SetUpStart(Game& game);           // after start-up, no game yet
void SetUpGameInProgress(Game& game);  // a two-player game in the second player's turn
// The same game at its end; returns its announcement.
std::string SetUpGameOver(Game& game);
void SetUpHint(Game& game);  // the game in progress with the coach's advice shown

}  // namespace ruvello::screenshot
