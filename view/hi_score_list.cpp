/*
 * Sets the rows, form and visibility of the hi-score list in the window model, from which
 * HiScoreListLines later builds the lines.
 */
#include "view/hi_score_list.h"

#include "game/state.h"
#include "view/windows.h"

namespace ruvello {

void ShowHiScoreList(Windows& windows, const GameState& state) {
  HiScoreListWindowModel& window = windows.hiScoreListWindow;
  window.visible = true;
  window.rows = state.hiScores;
  window.form = HiScoreListForm::AsOpened;
}

void ShowResetHiScores(Windows& windows, const GameState& state) {
  windows.hiScoreListWindow.rows = state.hiScores;
  windows.hiScoreListWindow.form = HiScoreListForm::AfterReset;
  // TopTenSpacingOf compares this with gamesEnded, so nothing has to clear it.
  windows.mainWindow.hiScoresResetAfterGames = state.gamesEnded;
}

void CloseHiScoreList(Windows& windows) {
  windows.hiScoreListWindow.visible = false;
  windows.mainWindow.visible = true;
}

}  // namespace ruvello
