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
    text->setGeometry(Twips(120, 105, 975, 285));
    text->setFont(nameFont);
    SetColours(text, lightGrey);
    seatPanels[static_cast<std::size_t>(seat)] = frame;
    nameBoxes[static_cast<std::size_t>(seat)] = text;
  }

  // The "Computer" boxes first, then OK, then the names.
  for (std::size_t seat = 1; seat < kMaxPlayers; ++seat) {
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
  connect(okButton, &Button3D::clicked, this, [this] {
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
  return std::exchange(players_, std::nullopt);
}

void SetupWindow::setComputerName(int seat, const std::string& name) {
  nameBoxes[static_cast<std::size_t>(seat)]->setText(QString::fromStdString(name));
}

}  // namespace ruvello
