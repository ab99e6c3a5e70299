/*
 * Feeds the hi-score table of the game state to the list window. The rows are assigned on opening
 * and again after a reset, so the open list follows the table.
 */
#include "flow/hi_score_list.h"

#include "game/game.h"
#include "store/hiscores.h"

namespace ruvello {

void ShowHiScoreList(Game& game) {
  HiScoreListWindowModel& window = game.windows.hiScoreListWindow;
  window.visible = true;
  window.rows = game.state.hiScores;
  // Reopening drops the AfterReset form that an earlier reset may have left.
  window.form = HiScoreListForm::AsOpened;
}

void ResetHiScores(Game& game) {
  FillDesignedHiScores(game.state);
  game.windows.hiScoreListWindow.rows = game.state.hiScores;
  game.windows.hiScoreListWindow.form = HiScoreListForm::AfterReset;
  game.state.topTenSpacing = TopTenSpacing::FourBlanks;
}

void CloseHiScoreList(Game& game) {
  game.windows.hiScoreListWindow.visible = false;
  game.windows.mainWindow.visible = true;
}

}  // namespace ruvello
