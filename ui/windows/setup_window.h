#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/constants.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/windows/dialog_window.h"

namespace ruvello {

// The player set-up: a name box and a "Computer" box per seat, and "OK".
class SetupWindow : public DialogWindow {
  Q_OBJECT

 public:
  explicit SetupWindow(MainWindow* owner);

  using Fields = std::array<std::string, kMaxPlayers>;  // the name boxes' texts, seat 1 first
  using PlayersOf = std::function<std::vector<std::string>(const Fields&)>;

  // Opens modally and returns the players that "OK" gives (`playersOf` the fields), once they are
  // some: "OK" with none leaves it open. Nothing when the close box or Escape closes it. The
  // boxes keep what was typed for the next time.
  std::optional<std::vector<std::string>> ask(const PlayersOf& playersOf);
  // A "Computer" box writes its seat's computer name into the seat's name box when checked, and
  // empties it when cleared.
  void setComputerName(int seat, const std::string& name);
  // Fills the boxes as a game of `names` was started: each seat's name, the "Computer" box
  // ticked where the name is the one that box writes; the seats past the names empty.
  void fill(const std::vector<std::string>& names);

  Button3D* okButton = nullptr;

  // By seat 1..4, slot 0 unused; each name box lies in its seat's panel.
  std::array<QCheckBox*, kMaxPlayers + 1> computerBoxes{};
  std::array<Panel3D*, kMaxPlayers + 1> seatPanels{};
  std::array<QLineEdit*, kMaxPlayers + 1> nameBoxes{};

 private:
  Fields fields() const;

  PlayersOf playersOf_;
  std::optional<std::vector<std::string>> players_;
};

}  // namespace ruvello
