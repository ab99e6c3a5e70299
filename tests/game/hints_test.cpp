/*
 * Checks which category buttons turn dark red for given dice, and that marking leaves the score
 * sheet alone. Scripted faces go through ThrowDice, or MarkScoringCategories is called directly;
 * the marks are then read back from the caption colours that CategoryButtonsOf derives from the
 * state.
 */
#include <set>

#include "game/dice.h"
#include "game/hints.h"
#include "tests/support/game_fixture.h"
#include "view/main_view.h"

namespace ruvello {
namespace {

using testing::GameTest;

class HintsTest : public GameTest {
 protected:
  std::set<int> MarkedButtons() {
    std::set<int> marked;
    const ByCategory<CategoryButtonView> buttons = CategoryButtonsOf(game.state);
    for (const CategoryInfo& category : kCategories) {
      if (buttons[category.id].captionColour == kDarkRed)
        marked.insert(static_cast<int>(category.id));
    }
    return marked;
  }
};

TEST_F(HintsTest, ThrowMarksTheCombinationsTheDiceScore) {
  struct Case {
    std::vector<int> faces;
    std::set<int> marked;
  };
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  // The numbers are category ids. Upper categories and Chance score too but get no mark: 1 2 3 4 6
  // 6 marks only 1 Pair, which is 6. Each throw must also drop the marks of the one before.
  for (const Case& c :
       {Case{{1, 2, 3, 4, 5, 6}, {12, 13, 14}}, Case{{6, 6, 6, 5, 5, 1}, {6, 7, 9, 15}},
        Case{{3, 3, 3, 3, 3, 3}, {6, 9, 10, 11, 19}}, Case{{1, 2, 3, 4, 6, 6}, {6}}}) {
    host.scriptFaces(c.faces);
    ThrowDice(game);
    EXPECT_EQ(MarkedButtons(), c.marked);
  }
}

TEST_F(HintsTest, MarkingEntersNothing) {
  SetDice({3, 3, 3, 3, 3, 3});
  MarkScoringCategories(game);
  for (int row = 1; row <= kSheetRows; ++row) EXPECT_EQ(Cell(1, row), "");
  EXPECT_EQ(game.state.lastEntry, std::nullopt);
}

}  // namespace
}  // namespace ruvello
