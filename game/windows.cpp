/*
 * Starts the About window with PictureA on show and PictureB waiting, each at its picture's size.
 */
#include "game/windows.h"

namespace ruvello {

AboutWindowModel::AboutWindowModel()
    : swapPicture{AboutPicture::PictureA, 79, 118},
      nextPictureStore{AboutPicture::PictureB, 150, 87},
      lastPictureStore{AboutPicture::PictureA, 79, 118} {}

}  // namespace ruvello
