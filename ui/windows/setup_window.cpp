#include "ui/windows/setup_window.h"

#include <QCheckBox>
#include <QLineEdit>

#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/look.h"
#include "ui/windows/controls.h"

namespace ruvello {

SetupWindow::SetupWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("setupWindow"));
  setWindowTitle(QStringLiteral("Ruvello II"));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  const QColor lightGrey = Colour(kLightGrey);
  const QFont checkFont = LayoutFont(QStringLiteral("Arial"), 9.75);
  const QFont nameFont = LayoutFont(QStringLiteral("Arial"), 9);

  // One line per seat, player 1 at the top; built from the highest control number down.
  constexpr std::array<int, (kMaxPlayers + 1)> checkTops{0, 255, 780, 1305, 1830};
  constexpr std::array<int, (kMaxPlayers + 1)> frameTops{0, 360, 885, 1410, 1935};
  for (int seat = kMaxPlayers; seat >= 1; --seat) {
    auto* check = new QCheckBox(QStringLiteral("Computer"), this);
    NameControl(check, QStringLiteral("Check%1").arg(seat));
    check->setGeometry(Twips(1680, checkTops[static_cast<std::size_t>(seat)], 1095, 645));
    check->setFont(checkFont);
    Check[static_cast<std::size_t>(seat)] = check;
  }
  SSCommand1 =
      MakeCommand(this, QStringLiteral("SSCommand1"), kNotInArray, Twips(600, 2565, 1455, 540),
                  QStringLiteral("OK"), LayoutFont(QStringLiteral("Arial"), 14.25));
  std::array<Panel3D*, (kMaxPlayers + 1)> frames{};
  for (int seat = kMaxPlayers; seat >= 1; --seat) {
    Panel3D* frame =
        MakePanel(this, QStringLiteral("Panel3D%1").arg(seat), kNotInArray,
                  Twips(240, frameTops[static_cast<std::size_t>(seat)], 1215, 435), {}, lightGrey);
    frame->setBevels(Bevel::Sunken, Bevel::Flat);
    auto* text = new QLineEdit(frame);
    NameControl(text, QStringLiteral("Text%1").arg(seat));
    text->setGeometry(Twips(120, 105, 975, 285));
    text->setFont(nameFont);
    SetColours(text, lightGrey);
    frames[static_cast<std::size_t>(seat)] = frame;
    Text[static_cast<std::size_t>(seat)] = text;
  }
  Check1 = Check[1];
  Check2 = Check[2];
  Check3 = Check[3];
  Check4 = Check[4];
  Text1 = Text[1];
  Text2 = Text[2];
  Text3 = Text[3];
  Text4 = Text[4];
  SSPanel1 = frames[1];
  SSPanel2 = frames[2];
  SSPanel3 = frames[3];
  SSPanel4 = frames[4];

  // The "Computer" boxes first, then OK, then the names.
  setTabOrder(Check1, Check2);
  setTabOrder(Check2, Check3);
  setTabOrder(Check3, Check4);
  setTabOrder(Check4, SSCommand1);
  setTabOrder(SSCommand1, Text1);
  setTabOrder(Text1, Text2);
  setTabOrder(Text2, Text3);
  setTabOrder(Text3, Text4);

  ApplyClassicLook(this, lightGrey);
  PlaceWindow(this, Twips(720, 1845, 2835, 3315));
}

void SetupWindow::sync(const SetupWindowModel& model) {
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    const auto slot = static_cast<std::size_t>(seat);
    const QString text = QString::fromStdString(model.Text[slot].text);
    if (Text[slot]->text() != text) Text[slot]->setText(text);
    const bool checked = model.Check[slot].value == 1;
    if (Check[slot]->isChecked() != checked) Check[slot]->setChecked(checked);
  }
  SyncVisible(this, model.visible);
}

}  // namespace ruvello
