/*
 * Plays whole games through the main window and checks what they leave in the window, in
 * `game.state` and in the files of the data folder. The menu choices come before NewGame() so that
 * the game runs with them. Seats "D1" to "D4" are played by the computer, so one human entry runs
 * the other seats too, and a game without a human is over when NewGame() returns.
 */
#include <QAction>

#include "game/categories.h"
#include "tests/app/app_fixture.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"

namespace ruvello {
namespace {

using testing::AppTest;

class FullGameTest : public AppTest {};

// One human and three computer seats at "Fast" and "&Short", to the end and "&Exit".
TEST_F(FullGameTest, OneHumanAndThreeComputersPlayToTheEnd) {
  ASSERT_TRUE(Start());
  MainWindow& form = forms.mainWindow();
  form.diceFastItem->trigger();
  form.delayShortItem->trigger();
  form.undoWithComputerItem->trigger();  // no confirmation before the computers play
  AnswerAll(true);
  NewGame({"Eva", "D2", "D3", "D4"});
  // The click on a category returns after the three computer seats have played, so each pass finds
  // seat 1 to move again.
  for (int turn = 1; turn <= 20; ++turn) {
    ASSERT_EQ(game.state.currentPlayer, 1) << "turn " << turn;
    Click(form.throwButton);
    Type('k');
    // Takes the first category still shown; the search relies on one being open, as it is in each
    // of the 20 turns.
    int open = 0;
    while (!form.categoryButtons[open]->isVisible()) ++open;
    Click(form.categoryButtons[open]);
  }
  EXPECT_FALSE(form.throwButton->isVisible());
  EXPECT_TRUE(form.newGameItem->isEnabled());
  for (int seat = 1; seat <= 4; ++seat) {
    for (const CategoryInfo& category : kCategories) {
      EXPECT_FALSE(Cell(seat, category.id).empty()) << seat << " " << category.caption;
    }
  }
  ASSERT_EQ(announcements.size(), 4u) << "every total beats a fresh table";
  EXPECT_EQ(announcements[0].rfind("Player:Eva reached the ", 0), 0u) << announcements[0];
  const std::string best = game.state.hiScores[1].name + " " + PointsText(game.state.hiScores[1]);
  EXPECT_EQ(form.topTenPanels[0]->caption().toStdString(), best);

  // The places are on disk before any "&Exit"; the close box then keeps them as they are.
  const std::string saved = folder.Read("hi.dat");
  EXPECT_EQ(saved.substr(0, saved.find("\r\n")), PointsText(game.state.hiScores[1]));
  for (const char* name : {"Eva", "D2", "D3", "D4"}) {
    // The line ends on both sides make the name match a whole line; even the first name has one
    // before it, since its points come first.
    EXPECT_NE(saved.find("\r\n" + std::string(name) + "\r\n"), std::string::npos) << name;
  }
  form.close();
  EXPECT_EQ(endStatus, 0);
  EXPECT_EQ(folder.Read("hi.dat"), saved);
}

TEST_F(FullGameTest, ExitAfterAGameSavesBothFiles) {
  const std::string defaultSettings = folder.Read("cfg.dat");
  ASSERT_TRUE(Start());
  MainWindow& form = forms.mainWindow();
  form.diceFastItem->trigger();
  form.delayShortItem->trigger();
  AnswerAll(true);
  NewGame({"D1", "D2", "D3", "D4"});
  ASSERT_EQ(announcements.size(), 4u);
  form.exitItem->trigger();
  EXPECT_EQ(endStatus, 0);
  const std::string saved = folder.Read("hi.dat");
  EXPECT_EQ(saved.substr(0, saved.find("\r\n")), PointsText(game.state.hiScores[1]));
  EXPECT_NE(folder.Read("cfg.dat"), defaultSettings) << "\"Fast\" and no pause are kept";
}

}  // namespace
}  // namespace ruvello
