#include "game/windows.h"

namespace ruvello {

MainWindowModel::MainWindowModel() {
  for (Panel& name : namePanels) name.backColour = kDarkGrey;
  for (Panel& line : topTenPanels) line.caption = "ABC 000";
}

AboutWindowModel::AboutWindowModel()
    : swapPicture{AboutPicture::PictureA, 79, 118},
      nextPictureStore{AboutPicture::PictureB, 150, 87},
      lastPictureStore{AboutPicture::PictureA, 79, 118} {}

}  // namespace ruvello
