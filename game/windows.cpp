#include "game/windows.h"

namespace ruvello {

namespace {

Rgb RowColour(int row) {
  if (row == kSumRow || row == kTotalRow) return kLightYellow;
  if (row == kBonusRow) return kLightCyan;
  return kWhite;
}

}  // namespace

MainWindowModel::MainWindowModel() {
  for (ScoreColumn& column : scoreColumns) {
    for (int row = 1; row <= kSheetRows; ++row) column[row].backColour = RowColour(row);
  }
  for (Panel& name : namePanels) name.backColour = kDarkGrey;
  for (Panel& line : topTenPanels) line.caption = "ABC 000";
}

AboutWindowModel::AboutWindowModel()
    : swapPicture{AboutPicture::PictureA, 79, 118},
      nextPictureStore{AboutPicture::PictureB, 150, 87},
      lastPictureStore{AboutPicture::PictureA, 79, 118} {}

}  // namespace ruvello
