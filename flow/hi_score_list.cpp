#include "flow/hi_score_list.h"

#include "game/game.h"
#include "store/hiscores.h"

namespace ruvello {

void ResetHiScores(Game& game) {
  FillDesignedHiScores(game.state);
}

}  // namespace ruvello
