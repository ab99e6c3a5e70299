#include "ui/windows/about_window.h"

#include <QLabel>

#include "ui/kit/button_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/look.h"
#include "ui/windows/controls.h"

namespace ruvello {

AboutWindow::AboutWindow(MainWindow* owner)
    : DialogWindow(owner),
      diceTower_(Picture::FromResource(QStringLiteral("dice_tower"))),
      cardTable_(Picture::FromResource(QStringLiteral("card_table"))) {
  setObjectName(QStringLiteral("aboutWindow"));
  setWindowTitle(QStringLiteral("About"));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  const QColor black = Colour(kBlack);
  const QColor green = Colour(kGreen);
  const QFont lineFont = LayoutFont(QStringLiteral("MS Sans Serif"), 12);

  okButton =
      MakeCommand(this, QStringLiteral("okButton"), kNotInArray, Twips(3600, 2520, 1695, 615),
                  QStringLiteral("Ok"), LayoutFont(QStringLiteral("MS Sans Serif"), 13.5));
  swapPicture =
      MakeImage(this, QStringLiteral("swapPicture"), kNotInArray, Twips(3600, 600, 1185, 1770));
  swapPicture->setPicture(diceTower_);
  globe = MakeImage(this, QStringLiteral("globe"), kNotInArray, Twips(0, 0, 1530, 1485));
  globe->setPicture(Picture::FromResource(QStringLiteral("globe")));
  nextPictureStore = MakeImage(this, QStringLiteral("nextPictureStore"), kNotInArray,
                               Twips(6360, 3000, 2250, 1305));
  nextPictureStore->setPicture(cardTable_);
  lastPictureStore = MakeImage(this, QStringLiteral("lastPictureStore"), kNotInArray,
                               Twips(6480, 720, 1185, 1770));
  lastPictureStore->setPicture(diceTower_);
  title = MakeImage(this, QStringLiteral("title"), kNotInArray, Twips(1560, 0, 2715, 525));
  title->setPicture(Picture::FromResource(QStringLiteral("about_title")));
  title->setAccessibleName(kProgramTitle);
  programName = MakeLabel(this, QStringLiteral("programName"), Twips(120, 1920, 2655, 495),
                          kProgramTitle, lineFont, black, green);
  version = MakeLabel(this, QStringLiteral("version"), Twips(120, 2400, 2895, 495),
                      QStringLiteral("Version ") + kProgramVersion, lineFont, black, green);

  ApplyClassicLook(this, black);
  placeAt(Twips(60, 345, 6120, 3315));
  setDefaultButton(okButton);
}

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
  if (view->size() != size) view->resize(size);
}

void AboutWindow::sync(const AboutWindowModel& model) {
  syncImage(swapPicture, model.swapPicture);
  syncImage(nextPictureStore, model.nextPictureStore);
  syncImage(lastPictureStore, model.lastPictureStore);
  syncShown(model.visible);
}

}  // namespace ruvello
