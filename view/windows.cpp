/*
 * Sets the About window's starting pictures; the swap picture and last store begin alike.
 */
#include "view/windows.h"

namespace ruvello {

AboutWindowModel::AboutWindowModel()
    : swapPicture{AboutPicture::DiceTower, 79, 118},
      nextPictureStore{AboutPicture::CardTable, 150, 87},
      lastPictureStore{AboutPicture::DiceTower, 79, 118} {}

}  // namespace ruvello
