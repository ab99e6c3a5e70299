#include "ui/windows/announcement_window.h"

#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/look.h"
#include "ui/windows/controls.h"
#include "view/one_line_text.h"

namespace ruvello {

AnnouncementWindow::AnnouncementWindow(MainWindow* owner) : DialogWindow(owner) {
  setObjectName(QStringLiteral("announcementWindow"));
  setWindowTitle(QStringLiteral("Hi-score "));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  const QColor lightGrey = Colour(kLightGrey);
  message = MakePanel(this, QStringLiteral("message"), kNotInArray, Twips(120, 480, 4215, 495), {},
                      lightGrey);
  message->setFont(LayoutFont(QStringLiteral("Arial"), 11.25, kBold));
  message->setBevels(Bevel::Flat, Bevel::Sunken, 1, 0);
  message->setOneLine(Qt::ElideMiddle);  // the place shows, however long the name
  okButton =
      MakeCommand(this, QStringLiteral("okButton"), kNotInArray, Twips(1080, 1320, 2055, 495),
                  QStringLiteral("Ok"), LayoutFont(QStringLiteral("Arial"), 14.25));
  ApplyClassicLook(this, lightGrey);
  placeAt(Twips(1275, 2040, 4380, 1935));
  setDefaultButton(okButton);
  connect(okButton, &Button3D::clicked, this, [this] { syncShown(false); });
}

void AnnouncementWindow::setText(const std::string& text) {
  // The message carries a player's name.
  message->setCaption(Text(OneLineText(text)));
}

void AnnouncementWindow::tell(const std::string& text) {
  setText(text);
  runModal();
}

}  // namespace ruvello
