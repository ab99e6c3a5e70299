/*
 * Checks which category the computer enters when it has to enter one for the dice as they lie.
 * Each case opens a few categories, lays six dice and calls ChooseFinalCategory, then reads the
 * result from the undo record and from the text in the score cells. The expected choices follow a
 * fixed order of preference and not the highest score.
 */
#include "computer/final_choice.h"

#include <vector>

#include "tests/computer/computer_fixture.h"

namespace ruvello {
namespace {

using testing::ComputerTest;

// The order of the open list carries no meaning: Zumbo is expected before Small although Small is
// listed first. The score is the text of the cell, so "0" is a category given up.
struct FinalCase {
  const char* name;
  std::vector<int> dice;
  std::vector<int> open;
  int entered;
  const char* score;
};

using FinalChoiceTest = ComputerTest;

TEST_F(FinalChoiceTest, EntersExactlyOneOpenCategory) {
  // In the first case 3 of a kind brings 2 + 2 + 2 = 6 and still wins over Chance with 12. In the
  // third, Full is given up for 0 although the pair of threes would score.
  const std::vector<FinalCase> cases{
      {"a scoring 3 of a kind beats a bigger Chance",
       {2, 2, 2, 1, 1, 4},
       {kThreeOfAKind, kChance},
       kThreeOfAKind,
       "6"},
      {"Chance before a scoring pair or upper face",
       {1, 2, 3, 3, 5, 6},
       {kChance, kOnePair, kThrees},
       kChance,
       "20"},
      {"Full is the first sacrifice after Chance",
       {1, 2, 3, 3, 5, 6},
       {kFull, kOnePair, kThrees},
       kFull,
       "0"},
      {"2 Pairs is sacrificed before 1 Pair",
       {1, 2, 3, 3, 5, 6},
       {kTwoPairs, kOnePair, kThrees},
       kTwoPairs,
       "0"},
      {"Zumbo is sacrificed before Small", {1, 2, 3, 3, 5, 6}, {kSmall, kZumbo}, kZumbo, "0"},
      {"Ones are sacrificed before Sixes", {1, 2, 3, 3, 5, 6}, {kSixes, kOnes}, kOnes, "1"},
      {"a 3 of a kind of ones is enough",
       {1, 1, 1, 2, 4, 6},
       {kFiveOfAKind, kTower, kCottage, kThreePairs, kHouse, kFourOfAKind, kThreeOfAKind, kChance},
       kThreeOfAKind,
       "3"},
      {"Tower before House and 4 of a kind",
       {6, 6, 6, 6, 5, 5},
       {kHouse, kFourOfAKind, kTower, kChance},
       kTower,
       "34"},
      {"House before 4 of a kind",
       {6, 6, 6, 6, 5, 5},
       {kFourOfAKind, kHouse, kChance},
       kHouse,
       "28"},
      {"5 of a kind first",
       {4, 4, 4, 4, 4, 4},
       {kThreeOfAKind, kFiveOfAKind, kZumbo},
       kFiveOfAKind,
       "20"},
      {"3 Pairs before House",
       {6, 6, 5, 5, 4, 4},
       {kHouse, kThreePairs, kChance},
       kThreePairs,
       "30"},
      {"the last open category, scoring", {5, 5, 5, 3, 3, 1}, {kHouse}, kHouse, "21"},
      {"the last open category, sacrificed", {1, 2, 3, 4, 5, 5}, {kSixes}, kSixes, "0"},
      {"Zumbo as the last category is entered", {2, 2, 2, 2, 2, 2}, {kZumbo}, kZumbo, "50"},
  };
  for (const FinalCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one game, so the open categories and dice are set anew each time, before
    // ThrownFaces reads the dice.
    OpenOnly(c.open);
    SetDice(c.dice);
    ChooseFinalCategory(game, *ThrownFaces(game.state.dice));
    EXPECT_EQ(game.state.undoCategory, c.entered);
    EXPECT_EQ(Cell(1, c.entered), c.score);
    for (const int other : c.open) {
      if (other != c.entered) {
        // An empty cell means still open, whereas a sacrificed one shows "0", so this catches a
        // second entry even if it scored nothing.
        EXPECT_EQ(Cell(1, other), "") << "category " << other;
      }
    }
  }
}

// With seat 3 to move, the sum 6 + 5 + 4 + 3 + 2 + 2 = 22 must land in that player's column, and
// the undo record must name the same player.
TEST_F(FinalChoiceTest, EntersForTheCurrentPlayerOnly) {
  game.state.playerCount = 3;
  game.state.currentPlayer = 3;
  OpenOnly({kChance});
  SetDice({6, 5, 4, 3, 2, 2});
  ChooseFinalCategory(game, *ThrownFaces(game.state.dice));
  EXPECT_EQ(Cell(3, kChance), "22");
  EXPECT_EQ(Cell(1, kChance), "");
  EXPECT_EQ(game.state.undoPlayer, 3);
}

}  // namespace
}  // namespace ruvello
