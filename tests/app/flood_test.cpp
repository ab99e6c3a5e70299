#include <QAction>
#include <QTimer>
#include <random>

#include "game/categories.h"
#include "tests/app/app_fixture.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"

namespace ruvello {
namespace {

using testing::Program;

// What the game looks like after a "Slow" throw of the human in seat 1 and after his entry
// hands over to three computer seats.
struct Outcome {
  DiceFaces diceAfterThrow{};
  int stockAfterThrow = 0;
  std::array<std::array<std::string, kSheetRows + 1>, kMaxPlayers + 1> cells{};
  BySeat<int> throwsLeft{};
  int currentPlayer = 0;
  int floods = 0;
  int lowestStock = 1000;
};

// Whenever the busy game lets window events through, fires a burst of random clicks on every
// control of the main window and random keys at it.
class Flood {
 public:
  Flood(Program& program, Outcome& outcome) : program_(program), outcome_(outcome) {
    MainWindow& form = program.forms.mainWindow();
    for (Button3D* button : form.categoryButtons) targets_.push_back(button);
    for (int die = 1; die <= kDiceCount; ++die) targets_.push_back(form.dice[die]);
    targets_.insert(targets_.end(), {form.resetHoldButton, form.throwButton, form.undoButton,
                                     form.surface, form.bonusHeading, form.totalHeading});
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Burst(); });
    timer_.start();
  }

 private:
  void Burst() {
    Game& game = program_.game;
    if (game.busy == 0) return;
    static constexpr char kKeys[] = {'k', 'K', '1', '2', '3', '4', '5', '6', 'x'};
    for (int i = 0; i < 40; ++i) {
      QWidget* target = targets_[random_() % targets_.size()];
      if (target->isVisible()) program_.Click(target);
      program_.Type(kKeys[random_() % sizeof kKeys]);
      ++outcome_.floods;
      for (int seat = 1; seat <= kMaxPlayers; ++seat) {
        outcome_.lowestStock = std::min<int>(outcome_.lowestStock, game.state.throwsLeft[seat]);
      }
    }
  }

  Program& program_;
  Outcome& outcome_;
  std::vector<QWidget*> targets_;
  std::mt19937 random_{7};
  QTimer timer_;
};

Outcome Play(bool flooded) {
  Program program;
  Outcome outcome;
  EXPECT_TRUE(program.Start());
  MainWindow& form = program.forms.mainWindow();
  form.delayShortItem->trigger();        // "&Short"
  form.undoWithComputerItem->trigger();  // no confirmation: the chain follows the entry at once
  form.diceSlowItem->trigger();          // "Slow"
  program.NewGame({"Eva", "D2", "D3", "D4"});
  std::optional<Flood> flood;
  if (flooded) flood.emplace(program, outcome);
  program.Click(form.throwButton);
  outcome.diceAfterThrow = program.game.state.dice;
  outcome.stockAfterThrow = program.game.state.throwsLeft[1];
  form.diceFastItem->trigger();  // the computers' throws at "Fast", to keep the test short
  program.Click(form.categoryButtons[18]);  // Chance: the three computer turns run
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    for (int row = 1; row <= kSheetRows; ++row) outcome.cells[seat][row] = program.Cell(seat, row);
  }
  outcome.throwsLeft = program.game.state.throwsLeft;
  outcome.currentPlayer = program.game.state.currentPlayer;
  return outcome;
}

TEST(InputFlood, RandomInputDuringASlowThrowAndComputerTurnsChangesNothing) {
  const Outcome quiet = Play(false);
  const Outcome flooded = Play(true);
  EXPECT_GT(flooded.floods, 300) << "hundreds of clicks and keys were fired";
  EXPECT_GE(flooded.lowestStock, 0);
  EXPECT_EQ(flooded.diceAfterThrow, quiet.diceAfterThrow) << "one throw, not more";
  EXPECT_EQ(flooded.stockAfterThrow, 2);
  EXPECT_EQ(flooded.cells, quiet.cells) << "the same sheets as without the flood";
  EXPECT_EQ(flooded.throwsLeft, quiet.throwsLeft);
  EXPECT_EQ(flooded.currentPlayer, 1) << "Eva's turn again, intact";
  std::printf("[ flood    ] %d clicks and keys fired\n", flooded.floods);
}

}  // namespace
}  // namespace ruvello
