/*
 * Refills the list in memory after the player agrees; a refusal changes nothing.
 */
#include "flow/hi_score_list.h"

#include "game/game.h"
#include "store/hiscores.h"

namespace ruvello {

bool ResetHiScores(Game& game) {
  if (!game.host.confirmResetHiScores()) return false;
  FillDesignedHiScores(game.state);
  return true;
}

}  // namespace ruvello
