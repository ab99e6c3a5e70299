#include "ui/windows/start_window.h"

#include "ui/kit/button_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/look.h"
#include "ui/windows/controls.h"

namespace ruvello {

StartWindow::StartWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("startWindow"));
  setWindowTitle(QStringLiteral("Attention"));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  Image2 = MakeImage(this, QStringLiteral("Image2"), kNotInArray, Twips(120, 3360, 3300, 1800));
  Image2->setPicture(Picture::FromResource(QStringLiteral("contact")));
  Image1 = MakeImage(this, QStringLiteral("Image1"), kNotInArray, Twips(120, 120, 4965, 2820));
  Image1->setPicture(Picture::FromResource(QStringLiteral("start_notice")));
  SSCommand1 =
      MakeCommand(this, QStringLiteral("SSCommand1"), kNotInArray, Twips(3480, 3720, 1575, 1095),
                  QStringLiteral("OK"), LayoutFont(QStringLiteral("Arial"), 14.25));
  ApplyClassicLook(this, Colour(kWhite));
  PlaceWindow(this, Twips(210, 810, 5175, 5265));
}

void StartWindow::sync(const StartWindowModel& model) {
  SyncVisible(this, model.visible);
}

}  // namespace ruvello
