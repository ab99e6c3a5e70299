#pragma once

#include "game/game.h"
#include "tests/support/fake_host.h"
#include "view/windows.h"

namespace ruvello::screenshot {

// The pictures' scenes: each fills a fresh game and window model the way the game would have
// left them.
void SetUpStart(Game& game, Windows& windows);  // after start-up, no game yet
// A two-player game in the second player's turn.
void SetUpGameInProgress(Game& game, Windows& windows);
// The same game at its end; returns its announcement.
std::string SetUpGameOver(Game& game, Windows& windows);
// The game in progress with the coach's advice shown.
void SetUpHint(Game& game, Windows& windows);
// A whole game of EVA and D2, played by the computer from seeded dice, reviewed.
void SetUpReview(Game& game, Windows& windows);
// The statistics of a dozen such games of EVA, BOB and D2.
void SetUpStatistics(Game& game, Windows& windows);

}  // namespace ruvello::screenshot
