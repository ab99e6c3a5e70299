/*
 * Plays positions through the flow calls, asks ShowHint to fill the hint window's model and reads
 * that model back. The expected lines and marks are worked out separately from the coach's
 * functions for the same position. HintShown and HintedHolds take both the model and the game
 * state, so the later tests show whether a hint still counts after a move. The remaining cases are
 * those where there is a message or nothing in place of advice.
 */
#include "view/hint.h"

#include <functional>
#include <string>
#include <vector>

#include "computer/coach.h"
#include "flow/choice.h"
#include "flow/rotation.h"
#include "flow/turn.h"
#include "game/moves.h"
#include "tests/flow/flow_fixture.h"
#include "view/main_view.h"

namespace ruvello {
namespace {

using testing::FlowTest;

class HintTest : public FlowTest {
 protected:
  HintTest() { game.state.settings.diceSpeed = DiceSpeed::Fast; }

  // Read-only view of the model, so a test can change it only through the view's own functions.
  const HintWindowModel& hint() const { return windows.hintWindow; }
};

TEST_F(HintTest, BeforeTheFirstThrowItSaysToThrow) {
  Start({"Ann"});
  ShowHint(windows.hintWindow, game);
  ASSERT_TRUE(hint().visible);
  ASSERT_EQ(hint().lines.size(), 2u);
  EXPECT_EQ(hint().lines[0], "Throw first: a turn begins with a throw of all six dice.");
  EXPECT_TRUE(hint().lines[1].starts_with("Expected Total sum: "));
  EXPECT_EQ(hint().holds, ByDie<bool>{});
}

// The lines are the coach's options in its order: the best first, the others with how far they
// are behind it, the best entry and the best throw always among them; the dice the best holds
// are marked.
TEST_F(HintTest, TheLinesAndMarksAreTheCoachsAdvice) {
  Start({"Ann"});
  for (const DiceFaces& faces :
       {DiceFaces{2, 3, 4, 5, 5, 1}, DiceFaces{6, 6, 1, 6, 6, 6}, DiceFaces{1, 1, 2, 2, 3, 4}}) {
    // All three throws share one started game, so the sheet, phase and throw count are put back by
    // hand. Without this, the second throw would go on from the first one's turn.
    ClearSheet(game);
    game.state.phase = Phase::BeforeThrow;  // the same seat's turn, on a fresh sheet
    game.state.throwsLeft[1] = 3;
    Throw({faces[1], faces[2], faces[3], faces[4], faces[5], faces[6]});
    const GameState before = game.state;
    ShowHint(windows.hintWindow, game);
    ASSERT_TRUE(hint().visible);

    // The same position is built again from the state after the throw, so throwsLeft already
    // leaves that throw out.
    CoachPosition position;
    position.sheet = Sheet(1);
    position.throwsLeft = game.state.throwsLeft[1];
    position.faces = ThrownFaces(faces);
    const std::vector<CoachOption> options = Advise(position);
    // These are indexes into options, not options themselves, in the order in which the lines
    // appear.
    const std::vector<std::size_t> shown = OptionsToShow(options, 4);
    ASSERT_EQ(hint().lines.size(), shown.size());
    bool entryShown = false;
    bool throwShown = false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const CoachOption& option = options[shown[i]];
      EXPECT_TRUE(hint().lines[i].starts_with(Describe(option) + ": ")) << hint().lines[i];
      // The best line has nothing to be behind. A gap under 0.05, such as 0.04, would read 0.0 at
      // one decimal, so that line has no "less" either.
      EXPECT_EQ(hint().lines[i].ends_with(" less"), i > 0 && option.behindBest >= 0.05);
      entryShown = entryShown || option.move == CoachOption::Move::Enter;
      throwShown = throwShown || option.move == CoachOption::Move::Throw;
    }
    EXPECT_TRUE(entryShown && throwShown);
    // If the best option is an entry, no die may be marked. The option's holds count from 0 and
    // the dice from 1, so die 1 is holds[0].
    ByDie<bool> holds{};
    if (options.front().move == CoachOption::Move::Throw) {
      for (int die = 1; die <= kDiceCount; ++die) holds[die] = options.front().holds[die - 1];
    }
    EXPECT_EQ(hint().holds, holds);
    EXPECT_EQ(game.state.dice, before.dice) << "a hint changes nothing of the game";
    EXPECT_EQ(game.state.held, before.held);
    EXPECT_EQ(game.state.throwsLeft, before.throwsLeft);
  }
}

TEST_F(HintTest, MarkedDiceAreGreenWhileFreeAndRedOnceHeld) {
  SetDice({6, 6, 1, 6, 6, 6});
  SetHeld({1, 0, 0, 0, 0, 0});
  // Die 1 is both hinted and held, die 2 only hinted, die 3 neither. The first shows that the held
  // picture wins over the green one.
  const ByDie<bool> hinted{true, true, false, true, true, true};
  const std::array<int, kDiceCount> cells = DiceCellsOf(game.state, hinted);
  EXPECT_EQ(cells[0], DieCell(6, kHeldVariant));
  EXPECT_EQ(cells[1], DieCell(6, kGreenVariant));
  EXPECT_EQ(cells[2], DieCell(1, kPlainVariant));
}

// The advice is for the position it was asked in: every move ends it, a hold does not.
TEST_F(HintTest, GoesAtTheNextMove) {
  // The moves run in this order in one game: the undo needs the entry made just before it.
  const struct {
    const char* move;
    std::function<void()> make;
    bool ends;
  } moves[] = {
      {"hold", [this] { ToggleHold(game, 1); }, false},
      {"throw",
       [this] {
         Throw({1, 2, 3, 4, 5, 6});
       },
       true},
      {"entry", [this] { ChooseCategory(game, Category::Full); }, true},
      {"undo", [this] { UndoLastEntry(game); }, true},
      {"new game",
       [this] {
         BeginGame(game, {"Ann", "Bo"});
       },
       true},
  };
  Start({"Ann", "Bo"});
  Throw({1, 2, 3, 4, 5, 6});
  for (const auto& move : moves) {
    SCOPED_TRACE(move.move);
    // Asked anew each round, because the move before may have ended the last hint.
    ShowHint(windows.hintWindow, game);
    ASSERT_TRUE(HintShown(hint(), game.state));
    move.make();
    EXPECT_EQ(HintShown(hint(), game.state), !move.ends);
    EXPECT_EQ(HintedHolds(hint(), game.state), move.ends ? ByDie<bool>{} : hint().holds);
  }
  ShowHint(windows.hintWindow, game);
  CloseHint(windows.hintWindow);
  EXPECT_FALSE(HintShown(hint(), game.state));
  EXPECT_TRUE(hint().lines.empty());
}

TEST_F(HintTest, NoAdviceForAComputerSeatOutsideAGameOrWhileBusy) {
  game.state.playerCount = 0;
  ShowHint(windows.hintWindow, game);
  ASSERT_EQ(hint().lines.size(), 1u);
  EXPECT_EQ(hint().lines[0], "No game is being played: \"&New game\" (F2) starts one.");
  game.state.playerNames[1] = "D1";
  game.state.currentPlayer = 1;
  game.state.playerCount = 1;
  ShowHint(windows.hintWindow, game);
  ASSERT_EQ(hint().lines.size(), 1u);
  EXPECT_EQ(hint().lines[0], "The computer plays this seat.");
  // Closed first, so that visible can be true at the end only if the call during the busy section
  // opened the window.
  CloseHint(windows.hintWindow);
  const BusySection busy(game);
  ShowHint(windows.hintWindow, game);
  EXPECT_FALSE(hint().visible);
}

}  // namespace
}  // namespace ruvello
