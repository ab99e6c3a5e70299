#pragma once

#include <QLabel>

#include "ui/kit/button_3d.h"
#include "ui/kit/picture.h"
#include "ui/kit/picture_box.h"
#include "ui/windows/dialog_window.h"
#include "view/windows.h"

namespace ruvello {

// About: the globe, the title, a picture that changes when clicked, two lines and "Ok".
class AboutWindow : public DialogWindow {
  Q_OBJECT

 public:
  explicit AboutWindow(MainWindow* owner);

  void sync(const AboutWindowModel& model);

  QLabel* version = nullptr;
  QLabel* programName = nullptr;
  PictureBox* title = nullptr;
  PictureBox* lastPictureStore = nullptr;  // a store outside the client area
  PictureBox* nextPictureStore = nullptr;  // a store outside the client area
  PictureBox* globe = nullptr;
  PictureBox* swapPicture = nullptr;  // the dice tower or the card table
  Button3D* okButton = nullptr;       // "Ok"

 private:
  const Picture& picture(AboutPicture which) const;
  void syncImage(PictureBox* view, const AboutImage& model);

  Picture diceTower_;
  Picture cardTable_;
  Picture none_;
};

}  // namespace ruvello
