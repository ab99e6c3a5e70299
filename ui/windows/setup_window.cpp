/*
 * Builds the player set-up dialog once and afterwards keeps it equal to the model handed to
 * sync(). The constructor lays out a check box, a sunken panel and a name box per seat, with the
 * OK button created between the check boxes and the panels, then links the tab order and sets
 * look, place, default button and opening focus. sync() writes only the names and marks that
 * differ and settles visibility last. The widget arrays are indexed by seat, so slot 0 stays null
 * and each loop starts at 1.
 */
#include "ui/windows/setup_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/kit/area_check_box.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/look.h"
#include "ui/windows/controls.h"

namespace ruvello {

SetupWindow::SetupWindow(MainWindow* owner) : DialogWindow(owner) {
  setObjectName(QStringLiteral("setupWindow"));
  setWindowTitle(QStringLiteral("Ruvello II"));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  const QColor lightGrey = Colour(kLightGrey);
  const QFont checkFont = LayoutFont(QStringLiteral("Arial"), 9.75);
  const QFont nameFont = LayoutFont(QStringLiteral("Arial"), 9);

  // One line per seat, player 1 at the top; built back to front in the designed stacking order,
  // seat 4 first.
  constexpr std::array<int, (kMaxPlayers + 1)> checkTops{0, 255, 780, 1305, 1830};
  // Both tables step by 525 twips a seat, and a frame sits 105 below its check box: seat 2 has 780
  // and 885. The leading 0 only fills slot 0.
  constexpr std::array<int, (kMaxPlayers + 1)> frameTops{0, 360, 885, 1410, 1935};
  for (int seat = kMaxPlayers; seat >= 1; --seat) {
    auto* check = new AreaCheckBox(QStringLiteral("Computer"), this);
    NameControl(check, QStringLiteral("computerBoxes"), seat);
    check->setAccessibleName(QStringLiteral("Player %1 is the computer").arg(seat));
    check->setGeometry(Twips(1680, checkTops[static_cast<std::size_t>(seat)], 1095, 645));
    check->setFont(checkFont);
    computerBoxes[static_cast<std::size_t>(seat)] = check;
  }
  okButton = MakeCommand(this, QStringLiteral("okButton"), kNotInArray, Twips(600, 2565, 1455, 540),
                         QStringLiteral("OK"), LayoutFont(QStringLiteral("Arial"), 14.25));
  for (int seat = kMaxPlayers; seat >= 1; --seat) {
    Panel3D* frame =
        MakePanel(this, QStringLiteral("seatPanels"), seat,
                  Twips(240, frameTops[static_cast<std::size_t>(seat)], 1215, 435), {}, lightGrey);
    frame->setBevels(Bevel::Sunken, Bevel::Flat);
    auto* text = new QLineEdit(frame);
    NameControl(text, QStringLiteral("nameBoxes"), seat);
    text->setAccessibleName(QStringLiteral("Name of player %1").arg(seat));
    // Relative to the frame, not the window: 120 + 975 leaves 120 of the frame's 1215 twips free
    // on the right, so the sunken bevel stays visible around the box.
    text->setGeometry(Twips(120, 105, 975, 285));
    text->setFont(nameFont);
    SetColours(text, lightGrey);
    seatPanels[static_cast<std::size_t>(seat)] = frame;
    nameBoxes[static_cast<std::size_t>(seat)] = text;
  }

  // The "Computer" boxes first, then OK, then the names.
  for (std::size_t seat = 1; seat < kMaxPlayers; ++seat) {
    // setTabOrder() puts its second widget right after its first, so the chain has to be linked
    // from the front, each call starting where the last one ended.
    setTabOrder(computerBoxes[seat], computerBoxes[seat + 1]);
  }
  setTabOrder(computerBoxes[kMaxPlayers], okButton);
  setTabOrder(okButton, nameBoxes[1]);
  for (std::size_t seat = 1; seat < kMaxPlayers; ++seat) {
    setTabOrder(nameBoxes[seat], nameBoxes[seat + 1]);
  }

  ApplyClassicLook(this, lightGrey);
  placeAt(Twips(720, 1845, 2835, 3315));
  setDefaultButton(okButton);
  // A player types the first name at once after "&New game".
  setOpeningFocus(nameBoxes[1]);
}

void SetupWindow::sync(const SetupWindowModel& model) {
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    const auto slot = static_cast<std::size_t>(seat);
    const QString text = QString::fromStdString(model.nameBoxes[slot].text);
    // Setting the text moves the cursor to the end and drops the selection, so an unchanged name
    // is left alone while the player types.
    if (nameBoxes[slot]->text() != text) {
      // The model's own text going in is no edit to report back.
      const QSignalBlocker quiet(nameBoxes[slot]);
      nameBoxes[slot]->setText(text);
    }
    // Only the value 1 counts as checked. Signals are not blocked here: a change made by
    // setChecked() emits toggled(), though not clicked().
    const bool checked = model.computerBoxes[slot].value == 1;
    if (computerBoxes[slot]->isChecked() != checked) computerBoxes[slot]->setChecked(checked);
  }
  // Last, so that a window about to appear already has its names and marks.
  syncShown(model.visible);
}

}  // namespace ruvello
