/*
 * Checks the scores of a throw in two ways: against a separate step-by-step calculation for every
 * possible throw, and against a written table of awkward dice in each of their orders. ScoresOf
 * gives the scores of a throw for the whole list of categories, Score gives one of them, and the
 * two must agree. The last tests cover the steps around scoring: ThrownFaces turns the dice of the
 * state into faces only when they are complete, and RecordScore writes a score into a seat's
 * sheet.
 */
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/scoring.h"
#include "game/sheet.h"
#include "tests/game/step_by_step_scoring.h"
#include "tests/support/game_fixture.h"

namespace ruvello {
namespace {

using testing::GameTest;
using testing::StepByStepScore;

TEST(Scoring, EveryThrowAgreesWithTheStepByStepRules) {
  Faces faces{};
  // The 6^6 = 46,656 codes are read as six base-6 digits, lowest first, so each throw comes up
  // exactly once. Code 7 gives 7 % 6 + 1 = 2, then 1 % 6 + 1 = 2, then four ones: 2 2 1 1 1 1.
  for (int code = 0; code < 46656; ++code) {
    int rest = code;
    for (int& face : faces) {
      face = rest % 6 + 1;
      rest /= 6;
    }
    const CategoryScores scores = ScoresOf(faces);
    for (const CategoryInfo& category : kCategories) {
      const int expected = StepByStepScore(category.id, faces);
      ASSERT_EQ(scores[category.id], expected)
          << category.caption << " for " << faces[0] << faces[1] << faces[2] << faces[3] << faces[4]
          << faces[5];
      ASSERT_EQ(Score(category.id, faces), expected) << category.caption;
    }
  }
}

struct EdgeCase {
  Faces dice;
  std::map<std::string, int> nonZero;  // by caption; every other category scores 0
};

// Where dice can be grouped in several ways, the highest score counts: 1 1 1 2 2 2 is a House of 3
// * 2 + 2 * 1 = 8, not 3 * 1 + 2 * 2 = 7. Groups in one combination need different faces, so six
// threes score nothing in 2 Pairs, House or Cottage.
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

TEST(Scoring, EdgeCasesInEveryOrderOfTheDice) {
  for (const EdgeCase& edge : kEdgeCases) {
    Faces faces = edge.dice;
    // next_permutation stops after the last order in sequence, so starting from unsorted dice
    // would miss the earlier ones. Equal dice are not swapped for each other: 6 6 6 5 5 1 has 60
    // orders and six threes have one.
    std::sort(faces.begin(), faces.end());
    do {
      const CategoryScores scores = ScoresOf(faces);
      for (const CategoryInfo& category : kCategories) {
        const auto it = edge.nonZero.find(std::string(category.caption));
        const int expected = it == edge.nonZero.end() ? 0 : it->second;
        ASSERT_EQ(scores[category.id], expected)
            << category.caption << " for " << faces[0] << faces[1] << faces[2] << faces[3]
            << faces[4] << faces[5];
      }
    } while (std::next_permutation(faces.begin(), faces.end()));
  }
}

TEST_F(GameTest, EnteringWritesTheSeatsCellOnceOnly) {
  SetDice({6, 6, 6, 5, 5, 1});
  const Faces faces = *ThrownFaces(game.state.dice);
  EXPECT_TRUE(RecordScore(game, 3, Score(Category::House, faces), Category::House));
  EXPECT_EQ(Cell(3, Category::House), "28");
  EXPECT_TRUE(RecordScore(game, 3, Score(Category::Small, faces), Category::Small));
  EXPECT_EQ(Cell(3, Category::Small), "0") << "a combination not formed is entered as 0";
  // The refused score of 5 must leave the 28 in place. A 0 fills its cell like any other score;
  // only an empty text means open.
  EXPECT_FALSE(RecordScore(game, 3, 5, Category::House)) << "a filled category is refused";
  EXPECT_EQ(Cell(3, Category::House), "28");
}

// One blank die (0) or one face outside 1 to 6 is enough to give no faces at all, so callers must
// check the result before they dereference it.
TEST(Scoring, ThrownFacesNeedEveryDieThrown) {
  EXPECT_EQ(ThrownFaces(DiceFaces{1, 2, 3, 4, 5, 6}), (Faces{1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(ThrownFaces(DiceFaces{}).has_value());
  EXPECT_FALSE(ThrownFaces(DiceFaces{1, 2, 3, 4, 5, 0}).has_value());
  EXPECT_FALSE(ThrownFaces(DiceFaces{1, 2, 7, 4, 5, 6}).has_value());
}

}  // namespace
}  // namespace ruvello
