#include "ui/windows/start_window.h"

#include "ui/kit/button_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/look.h"
#include "ui/windows/controls.h"

namespace ruvello {

StartWindow::StartWindow() : DialogWindow(nullptr) {
  setObjectName(QStringLiteral("startWindow"));
  setWindowTitle(QStringLiteral("Attention"));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  nameAndVersion =
      MakeImage(this, QStringLiteral("nameAndVersion"), kNotInArray, Twips(120, 3360, 3300, 1800));
  nameAndVersion->setPicture(Picture::FromResource(QStringLiteral("contact")));
  notice = MakeImage(this, QStringLiteral("notice"), kNotInArray, Twips(120, 120, 4965, 2820));
  notice->setPicture(Picture::FromResource(QStringLiteral("start_notice")));
  okButton =
      MakeCommand(this, QStringLiteral("okButton"), kNotInArray, Twips(3480, 3720, 1575, 1095),
                  QStringLiteral("OK"), LayoutFont(QStringLiteral("Arial"), 14.25));
  ApplyClassicLook(this, Colour(kWhite));
  placeAt(Twips(210, 810, 5175, 5265));
  setDefaultButton(okButton);
}

void StartWindow::sync(const StartWindowModel& model) {
  syncShown(model.visible);
}

}  // namespace ruvello
