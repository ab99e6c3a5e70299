/*
 * Builds the About window from its layout and keeps it in step with its model. The constructor
 * loads both changing pictures once; `sync` then picks between them for the swap box and the two
 * stores, sets their sizes and finally shows or hides the window.
 */
#include "ui/windows/about_window.h"

#include <QLabel>

#include "ui/kit/button_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/look.h"
#include "ui/windows/controls.h"
#include "ui/windows/layout.h"

namespace ruvello {

AboutWindow::AboutWindow(MainWindow* owner)
    : DialogWindow(owner),
      // The swap box and the last store show one picture, the next store the other.
      diceTower_(PictureOf(AboutLayout().swapPicture)),
      cardTable_(PictureOf(AboutLayout().nextPictureStore)) {
  const AboutWindowLayout& layout = AboutLayout();
  beginLayout(layout.window);

  okButton = MakeCommand(this, layout.okButton);
  swapPicture = MakeImage(this, layout.swapPicture);
  swapPicture->setPicture(diceTower_);
  globe = MakeImage(this, layout.globe);
  globe->setPicture(PictureOf(layout.globe));
  nextPictureStore = MakeImage(this, layout.nextPictureStore);
  nextPictureStore->setPicture(cardTable_);
  lastPictureStore = MakeImage(this, layout.lastPictureStore);
  lastPictureStore->setPicture(diceTower_);
  title = MakeImage(this, layout.title);
  title->setPicture(PictureOf(layout.title));
  // The title is a picture, so its words reach a screen reader only through this name.
  title->setAccessibleName(kProgramTitle);
  programName = MakeLabel(this, layout.programName);
  version = MakeLabel(this, layout.version);

  finishLayout(layout.window);
  setDefaultButton(okButton);
}

// Returns a reference to a member, valid as long as the window; None gives the default-constructed
// `none_`.
const Picture& AboutWindow::picture(AboutPicture which) const {
  switch (which) {
    case AboutPicture::DiceTower:
      return diceTower_;
    case AboutPicture::CardTable:
      return cardTable_;
    case AboutPicture::None:
      break;
  }
  return none_;
}

void AboutWindow::syncImage(PictureBox* view, const AboutImage& model) {
  view->setPicture(picture(model.picture));
  // An image takes the size of its picture; its top-left corner stays.
  const QSize size(model.width, model.height);
  // The size comes from the model, not from the picture, and is left alone when it already
  // matches.
  if (view->size() != size) view->resize(size);
}

void AboutWindow::sync(const AboutWindowModel& model) {
  syncImage(swapPicture, model.swapPicture);
  syncImage(nextPictureStore, model.nextPictureStore);
  syncImage(lastPictureStore, model.lastPictureStore);
  // Comes last, so that the images are up to date before the window's visibility changes.
  syncShown(model.visible);
}

}  // namespace ruvello
