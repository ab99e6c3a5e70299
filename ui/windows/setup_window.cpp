/*
 * Asks for the players of a game in a modal dialog with a name box and a computer box for each
 * seat. ask keeps the caller's function, runs the dialog and returns what the OK handler left in
 * players_. The handler passes the typed names to that function and closes the window only if it
 * gets players back.
 */
#include "ui/windows/setup_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>

#include "game/seats.h"
#include "ui/kit/area_check_box.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/look.h"
#include "ui/windows/controls.h"
#include "ui/windows/layout.h"

namespace ruvello {

SetupWindow::SetupWindow(MainWindow* owner) : DialogWindow(owner) {
  const SetupWindowLayout& layout = SetupLayout();
  beginLayout(layout.window);

  // Built back to front in the designed stacking order, seat 4 first.
  for (int seat = kMaxPlayers; seat >= 1; --seat) {
    // The members count seats from 1, the layout's arrays from 0, hence `at - 1`.
    const auto at = static_cast<std::size_t>(seat);
    AreaCheckBox* check = MakeCheckBox(this, layout.computerBoxes[at - 1]);
    check->setAccessibleName(
        QCoreApplication::translate("Window", "Player %1 is the computer").arg(seat));
    computerBoxes[at] = check;
  }
  okButton = MakeCommand(this, layout.okButton);
  for (int seat = kMaxPlayers; seat >= 1; --seat) {
    const auto at = static_cast<std::size_t>(seat);
    seatPanels[at] = MakePanel(this, layout.seatPanels[at - 1]);
    nameBoxes[at] = MakeTextBox(seatPanels[at], layout.nameBoxes[at - 1]);
    nameBoxes[at]->setAccessibleName(
        QCoreApplication::translate("Window", "Name of player %1").arg(seat));
  }

  // The "Computer" boxes first, then OK, then the names.
  for (std::size_t seat = 1; seat < kMaxPlayers; ++seat) {
    // Each call puts the second box right after the first, so the chain has to be built in order,
    // link by link.
    setTabOrder(computerBoxes[seat], computerBoxes[seat + 1]);
  }
  setTabOrder(computerBoxes[kMaxPlayers], okButton);
  setTabOrder(okButton, nameBoxes[1]);
  for (std::size_t seat = 1; seat < kMaxPlayers; ++seat) {
    setTabOrder(nameBoxes[seat], nameBoxes[seat + 1]);
  }

  finishLayout(layout.window);
  setDefaultButton(okButton);
  // A player types the first name at once after "&New game".
  setOpeningFocus(nameBoxes[1]);
  connect(okButton, &Button3D::clicked, this, [this] {
    // Before the first ask there is no function to call, and calling an empty std::function would
    // throw.
    std::vector<std::string> players =
        playersOf_ ? playersOf_(fields()) : std::vector<std::string>{};
    if (players.empty()) return;
    players_ = std::move(players);
    syncShown(false);
  });
}

SetupWindow::Fields SetupWindow::fields() const {
  Fields texts;
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    texts[static_cast<std::size_t>(seat - 1)] =
        nameBoxes[static_cast<std::size_t>(seat)]->text().toStdString();
  }
  return texts;
}

std::optional<std::vector<std::string>> SetupWindow::ask(const PlayersOf& playersOf) {
  playersOf_ = playersOf;
  players_.reset();
  runModal();
  // Takes the players out and leaves nullopt, so an answer is handed over only once.
  return std::exchange(players_, std::nullopt);
}

void SetupWindow::fill(const std::vector<std::string>& names) {
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    const std::size_t index = static_cast<std::size_t>(seat - 1);
    // With two names, seats 1 and 2 take indexes 0 and 1, and later seats get an empty text that
    // replaces what stood there.
    const std::string name = index < names.size() ? names[index] : std::string();
    nameBoxes[static_cast<std::size_t>(seat)]->setText(QString::fromStdString(name));
    computerBoxes[static_cast<std::size_t>(seat)]->setChecked(name == ComputerSeatName(seat));
  }
}

// `seat` must be 1 to kMaxPlayers: slot 0 holds a null pointer.
void SetupWindow::setComputerName(int seat, const std::string& name) {
  nameBoxes[static_cast<std::size_t>(seat)]->setText(QString::fromStdString(name));
}

}  // namespace ruvello
