/*
 * Checks how a game is started from the four name fields and how the turn then moves from seat to
 * seat until the sheets are full. A game starts either from the fields, through PlayersFromFields
 * and StartGameOf, or from OpenSetup, where the host answers for the player. From there HumanThrow
 * and ChooseCategory play a human turn, and the throw has to come before the entry. Results are
 * read from the game state and from the view functions computed from it; the state counts seats
 * from 1, the name panels from 0.
 */
#include <array>
#include <string>
#include <vector>

#include "flow/choice.h"
#include "flow/rotation.h"
#include "flow/turn.h"
#include "game/seats.h"
#include "tests/support/game_fixture.h"
#include "view/main_view.h"

namespace ruvello {
namespace {

using testing::GameTest;

class RotationTest : public GameTest {
 protected:
  RotationTest() { game.state.settings.diceSpeed = DiceSpeed::Fast; }
  // The set-up's name fields as typed, and its "OK".
  void Fields(std::array<const char*, 4> texts) {
    for (std::size_t seat = 0; seat < texts.size(); ++seat) fields_[seat] = texts[seat];
  }
  // The fields keep their texts, so a second call starts a new game with the same names.
  void ConfirmSetup() { StartGameOf(game, PlayersFromFields(fields_)); }
  std::array<std::string, kMaxPlayers> fields_;
};

TEST_F(RotationTest, SetupOkTakesTheFilledFieldsFromTheTop) {
  struct Case {
    std::array<const char*, 4> fields;
    int players;
    std::array<const char*, 4> names;
  };
  // Two rules meet here: the first empty field ends the list, and a name is cut to 3 characters.
  // The first case gives 2 players, since "Dan" comes after a gap, and "Anders" becomes "And". The
  // cut counts characters and not bytes: "日本語" takes 9 bytes in UTF-8 and stays whole.
  for (const Case& c : {
           Case{{"Anders", "Bo", "", "Dan"}, 2, {"And", "Bo", "", ""}},
           Case{{"Ann", "", "Cid", ""}, 1, {"Ann", "", "", ""}},
           Case{{"Åsa", "Örjan", "日本語です", "x"}, 4, {"Åsa", "Örj", "日本語", "x"}},
       }) {
    Fields(c.fields);
    ConfirmSetup();
    EXPECT_EQ(game.state.playerCount, c.players);
    EXPECT_FALSE(NewGameOffered(game.state));
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(game.state.playerNames[seat], c.names[seat - 1]);
      EXPECT_EQ(NamePanelsOf(game.state)[seat - 1].caption, c.names[seat - 1]);
    }
  }
}

TEST_F(RotationTest, NewGameAsksForThePlayersAndStartsTheirGame) {
  OpenSetup(game);  // closed without "OK"
  EXPECT_EQ(host.setupsShown, 1);
  EXPECT_EQ(game.state.phase, Phase::NoGame);
  EXPECT_TRUE(NewGameOffered(game.state));
  // With names to give, the host confirms the set-up. Seat 1 is "D1", a computer seat, so its
  // whole turn is played inside OpenSetup, and seat 2 is up when the call returns.
  host.players = {"D1", "Bo"};
  OpenSetup(game);
  EXPECT_EQ(game.state.playerCount, 2);
  EXPECT_EQ(game.state.playerNames[2], "Bo");
  EXPECT_FALSE(Cell(1, kTotalRow).empty()) << "the computer seat played its turn";
  EXPECT_EQ(game.state.currentPlayer, 2);
  EXPECT_FALSE(NewGameOffered(game.state));
}

TEST_F(RotationTest, SetupOkWithTheFirstFieldEmptyStartsNothing) {
  Fields({"", "Bo", "Cid", "Dan"});
  EXPECT_TRUE(PlayersFromFields(fields_).empty());
  ConfirmSetup();
  EXPECT_TRUE(NewGameOffered(game.state));
  EXPECT_EQ(ThrowsLeftText(game.state), "0");
  EXPECT_EQ(NamePanelsOf(game.state)[1].caption, "");
}

TEST_F(RotationTest, StartGameGivesSeatOneThreeThrowsAndAllButtons) {
  Fields({"Ann", "Bo", "", ""});
  ConfirmSetup();
  EXPECT_EQ(game.state.currentPlayer, 1);
  EXPECT_EQ(ThrowsLeftText(game.state), "3");
  EXPECT_EQ(NamePanelsOf(game.state)[0].backColour, kCyan);
  for (const int other : {1, 2, 3})
    EXPECT_EQ(NamePanelsOf(game.state)[other].backColour, kDarkGrey);
  EXPECT_EQ(CountUsedCategories(game), 0);
  EXPECT_TRUE(ThrowShown(game.state));
  EXPECT_TRUE(ThrowEnabled(game.state, game.busy > 0));
}

TEST_F(RotationTest, UnusedThrowsCarryOverAndTheTurnWraps) {
  Fields({"Ann", "Bo", "Cid", ""});
  ConfirmSetup();
  HumanThrow(game);
  ChooseCategory(game, Category::Chance);
  EXPECT_EQ(game.state.currentPlayer, 2);
  EXPECT_EQ(NamePanelsOf(game.state)[0].backColour, kDarkGrey);
  EXPECT_EQ(NamePanelsOf(game.state)[1].backColour, kCyan);
  EXPECT_EQ(ThrowsLeftText(game.state), "3");
  EXPECT_EQ(game.state.dice, DiceFaces{});
  for (int turn = 0; turn < 2; ++turn) {
    HumanThrow(game);
    ChooseCategory(game, Category::Chance);
  }
  // Seat 1 got 3 throws, used one and kept 2. Seats 2 and 3 then took a turn each, and coming back
  // to seat 1 added 3 more: 2 + 3 = 5.
  EXPECT_EQ(game.state.currentPlayer, 1);
  EXPECT_EQ(ThrowsLeftText(game.state), "5") << "2 carried over + 3";
}

// The dark red marks are the latest throw's: the next seat, or the same seat in a game of
// one, starts its turn without any.
TEST_F(RotationTest, TheMarksGoWhenTheTurnPasses) {
  for (const std::array<const char*, 4>& names :
       {std::array<const char*, 4>{"Ann", "", "", ""}, {"Ann", "Bo", "", ""}}) {
    Fields(names);
    ConfirmSetup();
    host.scriptFaces({1, 2, 3, 4, 5, 6});
    HumanThrow(game);
    // Makes sure there is a mark to lose, or the loop below would prove nothing. Chance is entered
    // and not Full, so Full is still open and its mark has to go because the turn passed.
    ASSERT_EQ(CategoryButtonsOf(game.state)[Category::Full].captionColour, kDarkRed) << names[1];
    ChooseCategory(game, Category::Chance);
    const ByCategory<CategoryButtonView> buttons = CategoryButtonsOf(game.state);
    for (const CategoryInfo& category : kCategories) {
      EXPECT_NE(buttons[category.id].captionColour, kDarkRed)
          << category.caption << ", second name '" << names[1] << "'";
    }
  }
}

TEST_F(RotationTest, OnePlayerGameEndsAfterTwentyTurnsAndCanBeStartedAgain) {
  game.state.hiScores = DesignedHiScoreTable();
  Fields({"Ann", "", "", ""});
  ConfirmSetup();
  for (int turn = 1; turn <= 20; ++turn) {
    ASSERT_EQ(game.state.currentPlayer, 1);
    // Each turn adds 3 throws and uses 1, and this check comes before the turn's own throw: 3 on
    // turn 1, 6 - 1 = 5 on turn 2, 60 - 19 = 41 on turn 20.
    ASSERT_EQ(game.state.throwsLeft[1], 3 * turn - (turn - 1)) << "turn " << turn;
    HumanThrow(game);
    for (const CategoryInfo& category : kCategories) {
      // A visible button marks a category that can still be chosen. The break keeps it to one
      // entry a turn, which makes 20 turns for 20 categories.
      if (CategoryButtonsOf(game.state)[category.id].visible) {
        ChooseCategory(game, category.id);
        break;
      }
    }
  }
  EXPECT_FALSE(ThrowShown(game.state));
  EXPECT_TRUE(NewGameOffered(game.state));
  EXPECT_EQ(CountUsedCategories(game), 20);
  EXPECT_EQ(game.state.hiScores[1].name, "Ann") << "placed in a fresh table";

  ConfirmSetup();
  EXPECT_EQ(Cell(1, kTotalRow), "");
  EXPECT_EQ(CountUsedCategories(game), 0);
  EXPECT_EQ(ThrowsLeftText(game.state), "3");
  EXPECT_TRUE(ThrowShown(game.state));
  EXPECT_TRUE(ThrowEnabled(game.state, game.busy > 0));
  EXPECT_FALSE(ResetHoldEnabled(game.state)) << "until the first throw";
  HumanThrow(game);
  EXPECT_TRUE(ResetHoldEnabled(game.state));
}

TEST_F(RotationTest, ComputerSeatsAreThoseNamedD1ToD4) {
  for (const auto& [name, computer] : std::vector<std::pair<std::string, bool>>{{"D1", true},
                                                                                {"D2", true},
                                                                                {"D3", true},
                                                                                {"D4", true},
                                                                                {"D5", false},
                                                                                {"d1", false},
                                                                                {"D", false},
                                                                                {"", false},
                                                                                {"Ann", false}}) {
    // The name alone decides, upper and lower case told apart; no game has to be running.
    game.state.playerNames[1] = name;
    EXPECT_EQ(IsComputerSeat(game.state, 1), computer) << name;
  }
}

TEST_F(RotationTest, AllComputerSeatsPlayTheWholeGameFromSetup) {
  Fields({"D3", "D2", "", ""});
  // With no human seat to wait for, both seats play all their turns inside this call, so the
  // sheets are full when it returns.
  ConfirmSetup();
  EXPECT_FALSE(ThrowShown(game.state));
  EXPECT_EQ(game.state.currentPlayer, 1);
  for (const int seat : {1, 2}) {
    for (const CategoryInfo& category : kCategories) {
      EXPECT_FALSE(Cell(seat, category.id).empty()) << seat << " " << category.caption;
    }
  }
  for (int row = 1; row <= kSheetRows; ++row) EXPECT_EQ(Cell(3, row), "");
}

}  // namespace
}  // namespace ruvello
