#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/scoring.h"
#include "tests/support/game_fixture.h"

namespace ruvello {
namespace {

using testing::GameTest;
using Faces = std::array<int, 6>;

// The rule table, formulated from face counts alone (no sorting, no group reduction), so that
// it shares nothing with the procedures it checks.
std::array<int, kCategoriesPerPlayer> ScoresByRule(const Faces& faces) {
  std::array<int, 7> n{};
  int sum = 0;
  for (const int face : faces) {
    ++n[face];
    sum += face;
  }
  auto highestWith = [&n](int atLeast, int except = 0) {
    for (int f = 6; f >= 1; --f) {
      if (f != except && n[f] >= atLeast) return f;
    }
    return 0;
  };
  auto groupsOfExactly = [&n](int size) {
    int groups = 0;
    for (int f = 1; f <= 6; ++f) groups += n[f] == size ? 1 : 0;
    return groups;
  };
  auto allPresent = [&n](int from, int to) {
    for (int f = from; f <= to; ++f) {
      if (n[f] == 0) return false;
    }
    return true;
  };
  std::array<int, kCategoriesPerPlayer> score{};
  for (int f = 1; f <= 6; ++f) score[f - 1] = f * n[f];
  const int pair = highestWith(2);
  const int secondPair = pair != 0 ? highestWith(2, pair) : 0;
  const int triple = highestWith(3);
  score[6] = 2 * pair;
  score[7] = secondPair != 0 ? 2 * (pair + secondPair) : 0;
  score[8] = groupsOfExactly(2) == 3 ? sum : 0;
  score[9] = 3 * triple;
  score[10] = 4 * highestWith(4);
  score[11] = 5 * highestWith(5);
  score[12] = allPresent(1, 5) ? 15 : 0;
  score[13] = allPresent(2, 6) ? 20 : 0;
  score[14] = allPresent(1, 6) ? 25 : 0;
  const int houseRest = triple != 0 ? highestWith(2, triple) : 0;
  score[15] = houseRest != 0 ? 3 * triple + 2 * houseRest : 0;
  score[16] = groupsOfExactly(3) == 2 ? sum : 0;
  score[17] = groupsOfExactly(4) == 1 && groupsOfExactly(2) == 1 ? sum : 0;
  score[18] = sum;
  score[19] = groupsOfExactly(6) == 1 ? 50 : 0;
  return score;
}

class ScoringTest : public GameTest {
 protected:
  std::array<int, kCategoriesPerPlayer> Evaluate(const Faces& faces) {
    for (int die = 1; die <= 6; ++die)
      game.state.dice[die] = static_cast<std::int16_t>(faces[die - 1]);
    game.state.evaluateOnly = 1;
    std::array<int, kCategoriesPerPlayer> scores{};
    for (int button = 0; button < kCategoriesPerPlayer; ++button) {
      EvaluateButton(game, button);
      scores[button] = game.state.lastScore;
    }
    return scores;
  }
};

TEST_F(ScoringTest, EveryThrowAgreesWithTheRuleTable) {
  Faces faces{};
  for (int code = 0; code < 46656; ++code) {
    int rest = code;
    for (int& face : faces) {
      face = rest % 6 + 1;
      rest /= 6;
    }
    const auto expected = ScoresByRule(faces);
    const auto actual = Evaluate(faces);
    for (int button = 0; button < kCategoriesPerPlayer; ++button) {
      ASSERT_EQ(actual[button], expected[button])
          << kCategories[button].caption << " for " << faces[0] << faces[1] << faces[2] << faces[3]
          << faces[4] << faces[5];
    }
  }
}

struct EdgeCase {
  Faces dice;
  std::map<std::string, int> nonZero;  // by caption; every other category scores 0
};

const std::vector<EdgeCase> kEdgeCases = {
    {{6, 6, 6, 5, 5, 1},
     {{"1", 1},
      {"5", 10},
      {"6", 18},
      {"1 Pair", 12},
      {"2 Pairs", 22},
      {"3 of a kind", 18},
      {"House", 28},
      {"Chance", 29}}},
    {{4, 4, 4, 4, 2, 2},
     {{"2", 4},
      {"4", 16},
      {"1 Pair", 8},
      {"2 Pairs", 12},
      {"3 of a kind", 12},
      {"4 of a kind", 16},
      {"House", 16},
      {"Tower", 20},
      {"Chance", 20}}},
    {{5, 5, 5, 2, 2, 2},
     {{"2", 6},
      {"5", 15},
      {"1 Pair", 10},
      {"2 Pairs", 14},
      {"3 of a kind", 15},
      {"House", 19},
      {"Cottage", 21},
      {"Chance", 21}}},
    {{1, 1, 1, 2, 2, 2},
     {{"1", 3},
      {"2", 6},
      {"1 Pair", 4},
      {"2 Pairs", 6},
      {"3 of a kind", 6},
      {"House", 8},
      {"Cottage", 9},
      {"Chance", 9}}},
    {{6, 6, 5, 5, 4, 4},
     {{"4", 8},
      {"5", 10},
      {"6", 12},
      {"1 Pair", 12},
      {"2 Pairs", 22},
      {"3 Pairs", 30},
      {"Chance", 30}}},
    {{1, 2, 3, 4, 5, 6},
     {{"1", 1},
      {"2", 2},
      {"3", 3},
      {"4", 4},
      {"5", 5},
      {"6", 6},
      {"Small", 15},
      {"Medium", 20},
      {"Full", 25},
      {"Chance", 21}}},
    {{1, 2, 3, 4, 5, 5},
     {{"1", 1},
      {"2", 2},
      {"3", 3},
      {"4", 4},
      {"5", 10},
      {"1 Pair", 10},
      {"Small", 15},
      {"Chance", 20}}},
    {{2, 3, 4, 5, 6, 6},
     {{"2", 2},
      {"3", 3},
      {"4", 4},
      {"5", 5},
      {"6", 12},
      {"1 Pair", 12},
      {"Medium", 20},
      {"Chance", 26}}},
    {{3, 3, 3, 3, 3, 3},
     {{"3", 18},
      {"1 Pair", 6},
      {"3 of a kind", 9},
      {"4 of a kind", 12},
      {"5 of a kind", 15},
      {"Chance", 18},
      {"Zumbo", 50}}},
    {{5, 5, 5, 5, 5, 2},
     {{"2", 2},
      {"5", 25},
      {"1 Pair", 10},
      {"3 of a kind", 15},
      {"4 of a kind", 20},
      {"5 of a kind", 25},
      {"Chance", 27}}},
};

TEST_F(ScoringTest, EdgeCasesInEveryOrderOfTheDice) {
  for (const EdgeCase& edge : kEdgeCases) {
    Faces faces = edge.dice;
    std::sort(faces.begin(), faces.end());
    do {
      const auto scores = Evaluate(faces);
      for (const Category& category : kCategories) {
        const auto it = edge.nonZero.find(std::string(category.caption));
        const int expected = it == edge.nonZero.end() ? 0 : it->second;
        ASSERT_EQ(scores[category.button], expected)
            << category.caption << " for " << faces[0] << faces[1] << faces[2] << faces[3]
            << faces[4] << faces[5];
      }
    } while (std::next_permutation(faces.begin(), faces.end()));
  }
}

TEST_F(ScoringTest, EnteringWritesTheCurrentPlayersCellAndUndoRecord) {
  game.state.currentPlayer = 3;
  SetDice({6, 6, 6, 5, 5, 1});
  ScoreHouse(game);
  EXPECT_EQ(game.state.lastScore, 28);
  EXPECT_EQ(Cell(3, kHouse), "28");
  EXPECT_EQ(game.state.undoPlayer, 3);
  EXPECT_EQ(game.state.undoCategory, kHouse);
  EXPECT_EQ(game.state.undoDice, game.state.dice);
  ScoreSmall(game);
  EXPECT_EQ(Cell(3, kSmall), "0") << "a combination not formed is entered as 0";
}

TEST(CategoryTable, ButtonsAndRowsMapBothWays) {
  for (int button = 0; button < kCategoriesPerPlayer; ++button) {
    const int row = CategoryOfButton(button);
    EXPECT_EQ(row, button < 6 ? button + 1 : button + 3);
    EXPECT_EQ(ButtonOfCategory(row), button);
  }
  for (const int computed : {kSumRow, kBonusRow, kTotalRow, 0, 24}) {
    EXPECT_EQ(ButtonOfCategory(computed), -1);
  }
}

}  // namespace
}  // namespace ruvello
