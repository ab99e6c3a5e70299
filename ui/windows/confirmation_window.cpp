#include "ui/windows/confirmation_window.h"

#include <QLabel>

#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/look.h"
#include "ui/windows/controls.h"

namespace ruvello {

ConfirmationWindow::ConfirmationWindow(MainWindow* owner) : DialogWindow(owner) {
  setObjectName(QStringLiteral("confirmationWindow"));
  setWindowTitle(QStringLiteral("Undo"));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  const QColor lightGrey = Colour(kLightGrey);
  const QFont large = LayoutFont(QStringLiteral("Arial"), 14.25);
  question = MakePanel(this, QStringLiteral("question"), kNotInArray, Twips(120, 120, 4215, 495),
                       QStringLiteral("Are you satisfied with your selection?"), lightGrey);
  question->setFont(LayoutFont(QStringLiteral("Arial"), 11.25, kBold));
  question->setBevels(Bevel::Flat, Bevel::Sunken, 1, 0);
  noButton = MakeCommand(this, QStringLiteral("noButton"), kNotInArray, Twips(600, 840, 855, 495),
                         QStringLiteral("No"), large);
  yesButton = MakeCommand(this, QStringLiteral("yesButton"), kNotInArray,
                          Twips(2880, 840, 855, 495), QStringLiteral("Yes"), large);
  settingsHint = MakeLabel(this, QStringLiteral("settingsHint"), Twips(120, 1680, 4215, 255),
                           QStringLiteral("This option can  be disabled in the settings menu"),
                           LayoutFont(QStringLiteral("Arial"), 6.75), lightGrey);
  ApplyClassicLook(this, lightGrey);
  placeAt(Twips(765, 2175, 4380, 1935));
  setDefaultButton(yesButton);
  connect(yesButton, &Button3D::clicked, this, [this] { answer(true); });
  connect(noButton, &Button3D::clicked, this, [this] { answer(false); });
}

bool ConfirmationWindow::ask() {
  runModal();
  return keep_;
}

void ConfirmationWindow::answer(bool keep) {
  keep_ = keep;
  syncShown(false);
}

}  // namespace ruvello
