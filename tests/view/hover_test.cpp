// What the mouse shows on the main window: the hint labels under Undo and "Reset hold", and the
// Tip's example dice for the combination under it.
#include "view/hover.h"

#include <gtest/gtest.h>

#include <array>

#include "game/settings.h"
#include "view/main_view.h"
#include "view/windows.h"

namespace ruvello {
namespace {

class HoverTest : public ::testing::Test {
 protected:
  std::array<int, kDiceCount> PreviewCells() const { return PreviewCellsOf(window.previewFaces); }

  MainWindowModel window;
  Settings settings;  // the Tip on, as the game starts
};

TEST_F(HoverTest, HoverShowsAndHidesHintsAndClearsThePreview) {
  MouseOverUndo(window);
  MouseOverResetHold(window);
  EXPECT_TRUE(window.undoHint.visible);
  EXPECT_TRUE(window.resetHoldHint.visible);
  ShowExample(window, settings, Category::House);
  ASSERT_NE(PreviewCells()[0], kNoPicture);
  MouseOverWindow(window);
  EXPECT_FALSE(window.undoHint.visible);
  EXPECT_FALSE(window.resetHoldHint.visible);
  for (const int cell : PreviewCells()) EXPECT_EQ(cell, kNoPicture);
}

TEST_F(HoverTest, TipPreviewShowsExampleDiceForCombinations) {
  ShowExample(window, settings, Category::House);
  EXPECT_EQ(PreviewCells(), (std::array<int, 6>{2, 2, 2, 4, 4, kNoPicture}));
  ShowExample(window, settings, Category::Fours);  // a number leaves the preview as it is
  EXPECT_EQ(PreviewCells(), (std::array<int, 6>{2, 2, 2, 4, 4, kNoPicture}));
  ShowExample(window, settings, Category::Chance);  // Chance empties all six
  EXPECT_EQ(PreviewCells(), (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
  ShowExample(window, settings, Category::Zumbo);
  EXPECT_EQ(PreviewCells(), (std::array<int, 6>{5, 5, 5, 5, 5, 5}));
  EXPECT_EQ(window.previewFaces, (DiceFaces{6, 6, 6, 6, 6, 6}));
}

TEST_F(HoverTest, WithoutTipHoverShowsNothingButClearingStillWorks) {
  ShowExample(window, settings, Category::Full);
  settings.tip = false;
  ShowExample(window, settings, Category::OnePair);
  EXPECT_EQ(PreviewCells(), (std::array<int, 6>{0, 1, 2, 3, 4, 5})) << "still the Full example";
  ClearPreview(window);
  EXPECT_EQ(PreviewCells(), (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
}

}  // namespace
}  // namespace ruvello
