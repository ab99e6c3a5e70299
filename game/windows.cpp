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
  for (ScoreColumn* column : {&SSPanel2, &SSPanel3, &SSPanel8, &SSPanel14}) {
    for (int row = 1; row <= kSheetRows; ++row) (*column)[row].backColour = RowColour(row);
  }
  for (Panel& name : SSPanel19) name.backColour = kDarkGrey;
  for (Panel& line : SSPanel17) line.caption = "ABC 000";
}

AboutWindowModel::AboutWindowModel()
    : Image1{AboutPicture::PictureA, 79, 118},
      Image3{AboutPicture::PictureB, 150, 87},
      Image4{AboutPicture::PictureA, 79, 118} {}

}  // namespace ruvello
