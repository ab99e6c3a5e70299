#include <set>

#include "game/dice.h"
#include "game/hints.h"
#include "tests/support/game_fixture.h"
#include "view/hover.h"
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
  std::array<int, 6> PreviewCells() {
    std::array<int, 6> cells{};
    for (int i = 0; i < 6; ++i) cells[i] = PreviewCellsOf(windows.mainWindow.previewFaces)[i];
    return cells;
  }
};

TEST_F(HintsTest, ThrowMarksTheCombinationsTheDiceScore) {
  struct Case {
    std::vector<int> faces;
    std::set<int> marked;
  };
  game.state.settings.diceSpeed = DiceSpeed::Fast;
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

TEST_F(HintsTest, TipPreviewShowsExampleDiceForCombinations) {
  ShowExample(windows.mainWindow, game.state.settings, Category::House);  // House
  EXPECT_EQ(PreviewCells(), (std::array<int, 6>{2, 2, 2, 4, 4, kNoPicture}));
  ShowExample(windows.mainWindow, game.state.settings,
              Category::Fours);  // a number category leaves the preview as it is
  EXPECT_EQ(PreviewCells(), (std::array<int, 6>{2, 2, 2, 4, 4, kNoPicture}));
  ShowExample(windows.mainWindow, game.state.settings, Category::Chance);  // Chance empties all six
  EXPECT_EQ(PreviewCells(), (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
  ShowExample(windows.mainWindow, game.state.settings, Category::Zumbo);
  EXPECT_EQ(PreviewCells(), (std::array<int, 6>{5, 5, 5, 5, 5, 5}));
  EXPECT_EQ(windows.mainWindow.previewFaces, (DiceFaces{6, 6, 6, 6, 6, 6}));
}

TEST_F(HintsTest, WithoutTipHoverShowsNothingButClearingStillWorks) {
  ShowExample(windows.mainWindow, game.state.settings, Category::Full);
  game.state.settings.tip = false;
  ShowExample(windows.mainWindow, game.state.settings, Category::OnePair);
  EXPECT_EQ(PreviewCells(), (std::array<int, 6>{0, 1, 2, 3, 4, 5})) << "still the Full example";
  ClearPreview(windows.mainWindow);
  EXPECT_EQ(PreviewCells(), (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
}

}  // namespace
}  // namespace ruvello
