#include "view/rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/score_sheet.h"
#include "game/state.h"

namespace ruvello {
namespace {

std::string Shown(const Faces& faces) {
  std::string text;
  for (const int face : faces) text += std::to_string(face);
  return text;
}

// The Rules window states what each example throw scores; the game's own scoring must agree,
// and every example must form its category.
TEST(Rules, EveryExampleScoresWhatTheRulesSay) {
  for (const CategoryRule& rule : CategoryRules()) {
    const std::string_view caption = kCategories[static_cast<std::size_t>(rule.category)].caption;
    SCOPED_TRACE(std::string(caption) + " with " + Shown(rule.example));
    EXPECT_EQ(Score(rule.category, rule.example), rule.exampleScore);
    EXPECT_GT(rule.exampleScore, 0) << "an example that does not form its category";
    EXPECT_FALSE(rule.rule.empty());
    EXPECT_EQ(rule.rule.find('\n'), std::string_view::npos) << "a rule is one line";
  }
}

struct ShapeCase {
  Category category;
  std::string_view named;  // how the rule names the shape
  Faces faces;             // a throw of that shape
  bool accepted;           // whether the rule says it forms the category
};

// Where a rule names a shape of the dice as accepted or refused, the scoring agrees.
TEST(Rules, TheShapesARuleNamesScoreAsItSays) {
  const ShapeCase cases[] = {
      {Category::ThreePairs, "2 + 2 + 2", {4, 1, 4, 6, 1, 6}, true},
      {Category::ThreePairs, "not 4 + 2", {5, 5, 5, 5, 2, 2}, false},
      {Category::House, "Three alike and a pair", {2, 2, 2, 6, 6, 1}, true},
      {Category::House, "4 + 2", {3, 3, 3, 3, 6, 6}, true},
      {Category::House, "3 + 3", {2, 2, 2, 5, 5, 5}, true},
      {Category::House, "a pair of another face", {4, 4, 4, 4, 1, 2}, false},
      {Category::House, "a pair of another face", {6, 6, 6, 6, 6, 1}, false},
      {Category::House, "a pair of another face", {3, 3, 3, 3, 3, 3}, false},
      {Category::Cottage, "3 + 3", {1, 4, 1, 4, 1, 4}, true},
      {Category::Cottage, "three of another", {4, 4, 4, 4, 4, 4}, false},
      {Category::Cottage, "three of another", {5, 5, 5, 5, 1, 1}, false},
  };
  for (const ShapeCase& shape : cases) {
    const std::string_view rule = CategoryRules()[static_cast<std::size_t>(shape.category)].rule;
    SCOPED_TRACE(std::string(rule) + " with " + Shown(shape.faces));
    EXPECT_NE(rule.find(shape.named), std::string_view::npos) << "the rule names the shape";
    EXPECT_EQ(Score(shape.category, shape.faces) > 0, shape.accepted);
  }
}

// A House counts the highest face shown three times three times and the highest other pair
// twice, as its rule says: of 3 + 3 the higher face is the three.
TEST(Rules, AHouseCountsTheHigherThree) {
  const std::string_view rule = CategoryRules()[static_cast<std::size_t>(Category::House)].rule;
  ASSERT_NE(rule.find("3 \u00d7 higher three + 2 \u00d7 pair"), std::string_view::npos);
  const struct {
    Faces faces;
    int score;
  } cases[] = {
      {{2, 2, 2, 5, 5, 5}, 3 * 5 + 2 * 2},
      {{3, 3, 3, 3, 6, 6}, 3 * 3 + 2 * 6},
      {{2, 2, 2, 6, 6, 1}, 3 * 2 + 2 * 6},
  };
  for (const auto& house : cases) {
    SCOPED_TRACE(Shown(house.faces));
    EXPECT_EQ(Score(Category::House, house.faces), house.score);
  }
}

// The bonus text's own example is a Sum that just earns the bonus on a real sheet, one point
// less earns none, and the figures it names are the sheet's.
TEST(Rules, TheBonusTextAgreesWithTheSheet) {
  const std::string_view bonus = RulesTopics()[3].text;
  ASSERT_EQ(RulesTopics()[3].heading, "Bonus");
  ScoreSheet sheet;
  const Category numbers[] = {Category::Ones,  Category::Twos,  Category::Threes,
                              Category::Fours, Category::Fives, Category::Sixes};
  for (int face = 1; face <= kFaces; ++face) sheet.enter(numbers[face - 1], 4 * face);
  EXPECT_TRUE(sheet.hasBonus());
  EXPECT_NE(bonus.find("= " + std::to_string(sheet.upperSum())), std::string_view::npos);
  EXPECT_EQ(sheet.total(), sheet.upperSum() + kBonusAmount);
  EXPECT_NE(bonus.find("Bonus of " + std::to_string(kBonusAmount)), std::string_view::npos);
  sheet.enter(Category::Ones, 3);
  EXPECT_FALSE(sheet.hasBonus());
  EXPECT_NE(bonus.find("above " + std::to_string(sheet.upperSum())), std::string_view::npos);
}

struct TipCase {
  std::vector<int> dice;  // die 1 first; 0 for a die not thrown
  Category category;
  std::string scoreLine;  // empty: no score is told
};

TEST(Rules, CategoryTipTellsTheRuleAndWhatTheDiceScoreInIt) {
  const std::vector<TipCase> cases = {
      {{0, 0, 0, 0, 0, 0}, Category::House, ""},
      {{6, 5, 6, 5, 6, 0}, Category::House, ""},
      {{6, 5, 6, 5, 6, 1}, Category::House, "These dice score 28 here."},
      {{6, 5, 6, 5, 6, 1}, Category::Small, "These dice score 0 here."},
      {{6, 5, 6, 5, 6, 1}, Category::Sixes, "These dice score 18 here."},
      {{3, 3, 3, 3, 3, 3}, Category::Zumbo, "These dice score 50 here."},
  };
  for (const TipCase& tip : cases) {
    GameState state;
    for (int die = 1; die <= kDiceCount; ++die) {
      state.dice[die] = static_cast<std::int16_t>(tip.dice[static_cast<std::size_t>(die - 1)]);
    }
    const std::string rule(CategoryRules()[static_cast<std::size_t>(tip.category)].rule);
    SCOPED_TRACE(rule);
    EXPECT_EQ(CategoryTip(state, tip.category),
              tip.scoreLine.empty() ? rule : rule + "\n" + tip.scoreLine);
  }
}

}  // namespace
}  // namespace ruvello
