#include "ui/windows/announcement_window.h"

#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/look.h"
#include "ui/windows/controls.h"

namespace ruvello {

AnnouncementWindow::AnnouncementWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcementWindow"));
  setWindowTitle(QStringLiteral("Hi-score "));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  const QColor lightGrey = Colour(kLightGrey);
  SSPanel1 = MakePanel(this, QStringLiteral("SSPanel1"), kNotInArray, Twips(120, 480, 4215, 495),
                       {}, lightGrey);
  SSPanel1->setFont(LayoutFont(QStringLiteral("Arial"), 11.25, kBold));
  SSPanel1->setBevels(Bevel::Flat, Bevel::Sunken, 1, 0);
  SSCommand1 =
      MakeCommand(this, QStringLiteral("SSCommand1"), kNotInArray, Twips(1080, 1320, 2055, 495),
                  QStringLiteral("Ok"), LayoutFont(QStringLiteral("Arial"), 14.25));
  ApplyClassicLook(this, lightGrey);
  PlaceWindow(this, Twips(1275, 2040, 4380, 1935));
}

void AnnouncementWindow::sync(const AnnouncementWindowModel& model) {
  SSPanel1->setCaption(QString::fromStdString(model.SSPanel1.caption));
  SSPanel1->setBackColour(Colour(model.SSPanel1.backColour));
  SyncVisible(this, model.visible);
}

}  // namespace ruvello
