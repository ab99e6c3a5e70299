#include "flow/hi_score_list.h"

#include "game/game.h"
#include "store/hiscores.h"

namespace ruvello {

namespace {

const std::string& Points(const GameState& state, int row) {
  return state.hiScores[row][1];
}
const std::string& Name(const GameState& state, int row) {
  return state.hiScores[row][2];
}

}  // namespace

std::string MenuListLine(const GameState& state, int row) {
  return std::to_string(row) + "      \t" + Name(state, row) + "    \t" + Points(state, row);
}

std::string ResetListLine(const GameState& state, int row) {
  return std::to_string(row) + "      " + Name(state, row) + "    " + Points(state, row);
}

std::string TopTenLine(const GameState& state, int row, TopTenForm form) {
  const char* gap = form == TopTenForm::OneBlank ? " " : "    ";
  return Name(state, row) + gap + Points(state, row);
}

void RefreshTopTen(Game& game, TopTenForm form) {
  for (int row = 1; row <= kTopTenRows; ++row) {
    game.windows.mainWindow.topTenPanels[row - 1].caption = TopTenLine(game.state, row, form);
  }
}

void ShowHiScoreList(Game& game) {
  HiScoreListWindowModel& window = game.windows.hiScoreListWindow;
  window.visible = true;
  window.list.clear();
  for (int row = 1; row <= kHiScoreRows; ++row) {
    window.list.push_back(MenuListLine(game.state, row));
  }
}

void ResetHiScores(Game& game) {
  HiScoreListWindowModel& window = game.windows.hiScoreListWindow;
  FillDesignedHiScores(game.state);
  window.list.clear();
  for (int row = 1; row <= kHiScoreRows; ++row) {
    window.list.push_back(ResetListLine(game.state, row));
  }
  RefreshTopTen(game, TopTenForm::FourBlanks);
}

void CloseHiScoreList(Game& game) {
  game.windows.hiScoreListWindow.visible = false;
  game.windows.mainWindow.visible = true;
}

}  // namespace ruvello
