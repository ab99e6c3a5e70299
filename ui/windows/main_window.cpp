#include "ui/windows/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "game/categories.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/window_surface.h"
#include "ui/look.h"
#include "ui/windows/controls.h"

namespace ruvello {

namespace {

const QColor kGrey = Colour(kLightGrey);

// Top of category button i: level with the score row of its category.
int CategoryButtonTop(int button) {
  return button < 6 ? 420 + 210 * button : 2100 + 210 * (button - 6);
}

// The computed rows stand out from the score rows.
QColor RowColour(int row) {
  if (row == kSumRow || row == kTotalRow) return Colour(kLightYellow);
  if (row == kBonusRow) return Colour(kLightCyan);
  return Colour(kWhite);
}

// The frames that hold the dice, raised with a sunken ring inside.
void FrameDie(Panel3D* frame) {
  frame->setBevels(Bevel::Raised, Bevel::Sunken);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      PictureClip2(Picture::FromResource(QStringLiteral("small_dice")), 6, 1),
      PictureClip1(Picture::FromResource(QStringLiteral("dice")), 6, 3) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QStringLiteral("Ruvello II   V1.0"));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  surface = new WindowSurface(this);
  surface->setObjectName(QStringLiteral("client"));
  surface->setFixedSize(Pixels(8805), Pixels(5340));
  setCentralWidget(surface);
  buildMenus();
  // Built from the highest control number down: lower numbers lie in front where controls
  // overlap by a pixel.
  buildDice();
  buildScoreBoard();
  buildTopTen();
  buildThrowArea();
  ApplyClassicLook(this, kGrey);

  // A fixed single border: the client area is the window's layout, the menu bar above it.
  setWindowFlags(kFixedWindow | Qt::WindowMinimizeButtonHint);
  // The height the window layout gives the menu bar at this width.
  const int menuHeight = menuBar()->heightForWidth(Pixels(8805));
  const QRect client = Twips(60, 645, 8805, 5340);
  setFixedSize(client.width(), client.height() + menuHeight);
  setGeometry(client.adjusted(0, -menuHeight, 0, 0));
  layout()->activate();  // the client area has its place before the window is first shown
}

void MainWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  const auto item = [](QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
  };
  const auto choice = [&item](QMenu* menu, QActionGroup* group, const QString& name,
                              const QString& caption, bool checked) {
    QAction* action = item(menu, name, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    group->addAction(action);
    return action;
  };

  arkivMenu = bar->addMenu(QStringLiteral("&File"));
  arkiv = arkivMenu->menuAction();
  arkiv->setObjectName(QStringLiteral("arkiv"));
  nytt = item(arkivMenu, QStringLiteral("nytt"), QStringLiteral("&New game"));
  nytt->setShortcut(QKeySequence(Qt::Key_F2));
  hogsta = item(arkivMenu, QStringLiteral("hogsta"), QStringLiteral("&Hi-score list"));
  hogsta->setShortcut(QKeySequence(Qt::Key_F3));
  trrr = arkivMenu->addSeparator();
  trrr->setObjectName(QStringLiteral("trrr"));
  avsluta = item(arkivMenu, QStringLiteral("avsluta"), QStringLiteral("&Exit"));
  avsluta->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));

  instMenu = bar->addMenu(QStringLiteral("&Settings"));
  inst = instMenu->menuAction();
  inst->setObjectName(QStringLiteral("inst"));
  ang = item(instMenu, QStringLiteral("ang"), QStringLiteral("&Undo in games with Computer"));
  ang->setCheckable(true);
  ang->setChecked(true);
  tip = item(instMenu, QStringLiteral("tip"), QStringLiteral("&Tip"));
  tip->setCheckable(true);
  tip->setChecked(true);
  taMenu = instMenu->addMenu(QStringLiteral("&Dices"));
  ta = taMenu->menuAction();
  ta->setObjectName(QStringLiteral("ta"));
  diceSpeedGroup = new QActionGroup(this);
  lang = choice(taMenu, diceSpeedGroup, QStringLiteral("lang"), QStringLiteral("Slow"), false);
  mellan = choice(taMenu, diceSpeedGroup, QStringLiteral("mellan"), QStringLiteral("Medium"), true);
  snabb = choice(taMenu, diceSpeedGroup, QStringLiteral("snabb"), QStringLiteral("Fast"), false);
  daMenu = instMenu->addMenu(QStringLiteral("&Time delay between CMP turns"));
  da = daMenu->menuAction();
  da->setObjectName(QStringLiteral("da"));
  delayGroup = new QActionGroup(this);
  lan = choice(daMenu, delayGroup, QStringLiteral("lan"), QStringLiteral("&Long"), false);
  kort = choice(daMenu, delayGroup, QStringLiteral("kort"), QStringLiteral("&Medium"), true);
  inte = choice(daMenu, delayGroup, QStringLiteral("inte"), QStringLiteral("&Short"), false);

  mmMenu = bar->addMenu(QStringLiteral("?"));
  mm = mmMenu->menuAction();
  mm->setObjectName(QStringLiteral("mm"));
  om = item(mmMenu, QStringLiteral("om"), QStringLiteral("About"));
}

void MainWindow::buildDice() {
  SSPanel1[0] = nullptr;
  SSPanel1[1] =
      MakePanel(surface, QStringLiteral("SSPanel1"), 1, Twips(0, 1050, 735, 735), {}, kGrey);
  SSPanel9 = MakePanel(surface, QStringLiteral("SSPanel9"), kNotInArray, Twips(720, 1050, 735, 735),
                       {}, kGrey);
  SSPanel4 = MakePanel(surface, QStringLiteral("SSPanel4"), kNotInArray,
                       Twips(1440, 1050, 735, 735), {}, kGrey);
  SSPanel5 = MakePanel(surface, QStringLiteral("SSPanel5"), kNotInArray,
                       Twips(2160, 1050, 735, 735), {}, kGrey);
  SSPanel6 = MakePanel(surface, QStringLiteral("SSPanel6"), kNotInArray,
                       Twips(2880, 1050, 735, 735), {}, kGrey);
  SSPanel7 = MakePanel(surface, QStringLiteral("SSPanel7"), kNotInArray,
                       Twips(3600, 1050, 735, 735), {}, kGrey);
  const std::array<Panel3D*, kDiceCount + 1> frames{nullptr,  SSPanel1[1], SSPanel9, SSPanel4,
                                                    SSPanel5, SSPanel6,    SSPanel7};
  Picture1[0] = nullptr;
  for (int die = 1; die <= kDiceCount; ++die) {
    FrameDie(frames[die]);
    Picture1[die] =
        MakeImage(frames[die], QStringLiteral("Picture1"), die, Twips(120, 120, 495, 495));
    SetColours(Picture1[die], kGrey);
  }
}

void MainWindow::buildScoreBoard() {
  const QColor labelGrey = Colour(kLabelGrey);
  // The four score columns, player 1 at the left; player 2's rows 9..19 are a pixel taller.
  // Player 1's cells are designed with one blank; the game empties them before use.
  const std::array<std::pair<ScorePanels*, QString>, kMaxPlayers> columns{{
      {&SSPanel2, QStringLiteral("SSPanel2")},
      {&SSPanel3, QStringLiteral("SSPanel3")},
      {&SSPanel8, QStringLiteral("SSPanel8")},
      {&SSPanel14, QStringLiteral("SSPanel14")},
  }};
  const auto buildColumn = [&](int player) {
    auto& [panels, name] = columns[static_cast<std::size_t>(player - 1)];
    (*panels)[0] = nullptr;
    for (int row = 1; row <= kSheetRows; ++row) {
      const int height = player == 2 && row >= 9 && row <= 19 ? 240 : 225;
      Panel3D* cell = MakePanel(
          surface, name, row, Twips(5400 + 360 * (player - 1), 420 + 210 * (row - 1), 375, height),
          player == 1 ? QStringLiteral(" ") : QString(), RowColour(row));
      cell->setBevels(Bevel::Sunken, Bevel::Flat);
      (*panels)[static_cast<std::size_t>(row)] = cell;
    }
  };
  buildColumn(1);
  buildColumn(2);
  buildColumn(3);
  for (int button = 0; button < kCategoriesPerPlayer; ++button) {
    SSCommand1[static_cast<std::size_t>(button)] =
        MakeCommand(surface, QStringLiteral("SSCommand1"), button,
                    Twips(4440, CategoryButtonTop(button), 975, 225),
                    Text(kCategories[static_cast<std::size_t>(button)].caption),
                    LayoutFont(QStringLiteral("Arial"), 9, kBold));
  }
  SSPanel10 = MakePanel(surface, QStringLiteral("SSPanel10"), kNotInArray,
                        Twips(4440, 1680, 975, 225), QStringLiteral("Sum"), labelGrey);
  SSPanel11 = MakePanel(surface, QStringLiteral("SSPanel11"), kNotInArray,
                        Twips(4440, 1890, 975, 225), QStringLiteral("Bonus"), labelGrey);
  SSPanel12 = MakePanel(surface, QStringLiteral("SSPanel12"), kNotInArray,
                        Twips(4440, 5040, 975, 225), QStringLiteral("Total sum"), labelGrey);
  SSPanel13 = MakePanel(surface, QStringLiteral("SSPanel13"), kNotInArray,
                        Twips(4440, 210, 975, 225), QStringLiteral("Name"), labelGrey);
  buildColumn(4);
  for (int index = 0; index < kMaxPlayers; ++index) {
    SSPanel19[static_cast<std::size_t>(index)] =
        MakePanel(surface, QStringLiteral("SSPanel19"), index,
                  Twips(5400 + 360 * index, 210, 375, 225), {}, Colour(kDarkGrey));
  }
}

void MainWindow::buildTopTen() {
  SSPanel15 = MakePanel(surface, QStringLiteral("SSPanel15"), kNotInArray,
                        Twips(2640, 4725, 1695, 540), QStringLiteral(" "), kGrey);
  SSPanel15->setBevels(Bevel::Raised, Bevel::Sunken);
  for (int index = 0; index < kDiceCount; ++index) {
    Image1[static_cast<std::size_t>(index)] = MakeImage(SSPanel15, QStringLiteral("Image1"), index,
                                                        Twips(120 + 240 * index, 105, 255, 330));
  }

  SSPanel16 = MakePanel(surface, QStringLiteral("SSPanel16"), kNotInArray,
                        Twips(6960, 240, 1815, 5055), QStringLiteral("High score 1-10"), kGrey);
  SSPanel16->setFont(LayoutFont(QStringLiteral("Arial"), 9.75, kBold | kUnderline));
  SSPanel16->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  SSPanel16->setBevels(Bevel::Raised, Bevel::Sunken, 2);
  // A wider gap after the third line.
  constexpr std::array<int, kTopTenRows> tops{525,  960,  1365, 1995, 2415,
                                              2835, 3255, 3675, 4095, 4515};
  for (int index = 0; index < kTopTenRows; ++index) {
    Panel3D* line = MakePanel(SSPanel16, QStringLiteral("SSPanel17"), index,
                              Twips(240, tops[static_cast<std::size_t>(index)], 1335, 435),
                              QStringLiteral("ABC 000"), kGrey);
    line->setFont(LayoutFont(QStringLiteral("Arial"), 9.75, kBold));
    line->setBevels(Bevel::Flat, Bevel::Flat);
    SSPanel17[static_cast<std::size_t>(index)] = line;
  }
}

void MainWindow::buildThrowArea() {
  const QFont arial9 = LayoutFont(QStringLiteral("Arial"), 9);
  const QColor hintYellow = Colour(kLightYellow);
  SSPanel18 = MakePanel(surface, QStringLiteral("SSPanel18"), kNotInArray,
                        Twips(2880, 1920, 1455, 540), QStringLiteral("Throws left:"), kGrey);
  SSPanel18->setFont(arial9);
  SSPanel18->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SSPanel18->setBevels(Bevel::Raised, Bevel::Sunken);
  Label1 = MakeLabel(SSPanel18, QStringLiteral("Label1"), Twips(1080, 150, 255, 225),
                     QStringLiteral("0"), arial9, kGrey);

  SSCommand2 = MakeCommand(surface, QStringLiteral("SSCommand2"), kNotInArray,
                           Twips(0, 1920, 450, 435), {}, font());
  SSCommand2->setPicture(Picture::FromResource(QStringLiteral("broom")));
  Label2 = MakeLabel(surface, QStringLiteral("Label2"), Twips(120, 3840, 615, 255),
                     QStringLiteral("Undo"), font(), hintYellow);
  Label2->hide();
  Label3 = MakeLabel(surface, QStringLiteral("Label3"), Twips(120, 2400, 1095, 255),
                     QStringLiteral("Reset hold"), font(), hintYellow);
  Label3->hide();
  SSCommand3 =
      MakeCommand(surface, QStringLiteral("SSCommand3"), kNotInArray, Twips(2640, 3120, 1560, 615),
                  QStringLiteral("Throw"), LayoutFont(QStringLiteral("Arial"), 11.25, kBold));
  SSCommand3->setForeColour(Colour(kBlue));
  SSCommand3->setPicture(Picture::FromResource(QStringLiteral("tumbling_dice")));
  SSCommand4 = MakeCommand(surface, QStringLiteral("SSCommand4"), kNotInArray,
                           Twips(0, 3120, 615, 615), {}, font());
  SSCommand4->setPicture(Picture::FromResource(QStringLiteral("life_buoy")));
  SSCommand4->hide();
  Image2 = MakeImage(surface, QStringLiteral("Image2"), kNotInArray, Twips(960, 120, 2190, 570));
  Image2->setPicture(Picture::FromResource(QStringLiteral("title")));
  Label4 = MakeLabel(surface, QStringLiteral("Label4"), Twips(0, 4920, 2295, 255),
                     QStringLiteral("%1, version %2").arg(kProgramTitle, kProgramVersion),
                     LayoutFont(QStringLiteral("MS Sans Serif"), 9.75), kGrey);
}

const ScorePanels& MainWindow::column(int player) const {
  switch (player) {
    case 1:
      return SSPanel2;
    case 2:
      return SSPanel3;
    case 3:
      return SSPanel8;
    default:
      return SSPanel14;
  }
}

namespace {

void SyncCommand(Button3D* command, const CommandButton& model) {
  command->setForeColour(Colour(model.foreColour));
  SyncEnabled(command, model.enabled);
  SyncVisible(command, model.visible);
}

// A panel of any kind: name and list panels, and score cells.
template <typename PanelModel>
void SyncPanel(Panel3D* panel, const PanelModel& model) {
  panel->setCaption(QString::fromStdString(model.caption));
  panel->setBackColour(Colour(model.backColour));
}

void SyncLabel(QLabel* label, const Label& model) {
  label->setText(QString::fromStdString(model.caption));
  SyncVisible(label, model.visible);
}

void SyncMenuItem(QAction* action, const MenuItem& model) {
  action->setEnabled(model.enabled);
  if (action->isCheckable()) action->setChecked(model.checked);
}

}  // namespace

void MainWindow::sync(const MainWindowModel& model) {
  for (int button = 0; button < kCategoriesPerPlayer; ++button) {
    SyncCommand(SSCommand1[static_cast<std::size_t>(button)],
                model.SSCommand1[static_cast<std::size_t>(button)]);
  }
  SyncCommand(SSCommand2, model.SSCommand2);
  SyncCommand(SSCommand3, model.SSCommand3);
  SyncCommand(SSCommand4, model.SSCommand4);
  for (int player = 1; player <= kMaxPlayers; ++player) {
    const ScoreColumn& cells = *PlayerColumn(model, player);
    const ScorePanels& panels = column(player);
    for (int row = 1; row <= kSheetRows; ++row) {
      SyncPanel(panels[static_cast<std::size_t>(row)], cells[static_cast<std::size_t>(row)]);
    }
  }
  for (int index = 0; index < kMaxPlayers; ++index) {
    SyncPanel(SSPanel19[static_cast<std::size_t>(index)],
              model.SSPanel19[static_cast<std::size_t>(index)]);
  }
  for (int index = 0; index < kTopTenRows; ++index) {
    SyncPanel(SSPanel17[static_cast<std::size_t>(index)],
              model.SSPanel17[static_cast<std::size_t>(index)]);
  }
  for (int die = 1; die <= kDiceCount; ++die) {
    Picture1[static_cast<std::size_t>(die)]->setPicture(
        PictureClip1.graphicCell(model.Picture1[static_cast<std::size_t>(die)].cell));
  }
  for (int index = 0; index < kDiceCount; ++index) {
    Image1[static_cast<std::size_t>(index)]->setPicture(
        PictureClip2.graphicCell(model.Image1[static_cast<std::size_t>(index)].cell));
  }
  SyncLabel(Label1, model.Label1);
  SyncLabel(Label2, model.Label2);
  SyncLabel(Label3, model.Label3);

  // Unchecked marks first, so that an exclusive group never sees two checked items.
  const std::array<std::pair<QAction*, const MenuItem*>, 12> items{{
      {nytt, &model.nytt},
      {hogsta, &model.hogsta},
      {avsluta, &model.avsluta},
      {ang, &model.ang},
      {tip, &model.tip},
      {lang, &model.lang},
      {mellan, &model.mellan},
      {snabb, &model.snabb},
      {lan, &model.lan},
      {kort, &model.kort},
      {inte, &model.inte},
      {om, &model.om},
  }};
  for (const auto& [action, item] : items) {
    if (!item->checked) SyncMenuItem(action, *item);
  }
  for (const auto& [action, item] : items) {
    if (item->checked) SyncMenuItem(action, *item);
  }

  SyncVisible(this, model.visible);
  // Also while the window is inactive: the button then gets the focus when it comes back.
  if (model.throwFocusRequested && model.SSCommand3.visible && model.SSCommand3.enabled &&
      !SSCommand3->hasFocus()) {
    SSCommand3->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace ruvello
