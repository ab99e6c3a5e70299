#pragma once

#include <QLabel>
#include <QWidget>

#include "game/windows.h"
#include "ui/kit/picture.h"
#include "ui/kit/picture_view.h"
#include "ui/kit/ss_command.h"

namespace ruvello {

// About: the globe, the title, a picture that changes when clicked, two lines and "Ok".
class Form6 : public QWidget {
  Q_OBJECT

 public:
  explicit Form6(QWidget* parent = nullptr);

  void sync(const Form6Model& model);

  QLabel* Label2 = nullptr;
  QLabel* Label1 = nullptr;
  PictureView* Image5 = nullptr;    // title
  PictureView* Image4 = nullptr;    // a store outside the client area
  PictureView* Image3 = nullptr;    // a store outside the client area
  PictureView* Image2 = nullptr;    // globe
  PictureView* Image1 = nullptr;    // picture A or B
  SSCommand* SSCommand1 = nullptr;  // "Ok"

 private:
  const Picture& picture(AboutPicture which) const;
  void syncImage(PictureView* view, const AboutImage& model);

  Picture pictureA_;
  Picture pictureB_;
  Picture none_;
};

}  // namespace ruvello
