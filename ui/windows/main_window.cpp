#include "ui/windows/main_window.h"

#include "view/accessible_text.h"
#include "view/main_view.h"
#include "view/menu_view.h"
#include "view/sheet_view.h"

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
#include "ui/windows/main_window_tips.h"

namespace ruvello {

namespace {

const QColor kGrey = Colour(kLightGrey);

// Top of category button i: level with the score row of its category.
int CategoryButtonTop(int button) {
  return button < 6 ? 420 + 210 * button : 2100 + 210 * (button - 6);
}

// The frames that hold the dice, raised with a sunken ring inside.
void FrameDie(Panel3D* frame) {
  frame->setBevels(Bevel::Raised, Bevel::Sunken);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      smallDieStrip(Picture::FromResource(QStringLiteral("small_dice")), 6, 1),
      dieStrip(Picture::FromResource(QStringLiteral("dice")), 6, 3) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QStringLiteral("Ruvello II   V1.0"));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  surface = new WindowSurface(this);
  surface->setObjectName(QStringLiteral("client"));
  surface->setFixedSize(Pixels(8805), Pixels(5340));
  setCentralWidget(surface);
  buildMenus();
  // Built back to front in the designed stacking order: where controls overlap by a pixel,
  // the later ones lie in front.
  buildDice();
  buildScoreBoard();
  buildTopTen();
  buildThrowArea();
  ApplyClassicLook(this, kGrey);

  // A fixed single border: the client area is the window's layout, the menu bar above it.
  setWindowFlags(kFixedWindow | Qt::WindowMinimizeButtonHint);
  // The height the window layout gives the menu bar at this width.
  const int menuHeight = menuBar()->heightForWidth(Pixels(8805));
  designedClient_ = Twips(60, 645, 8805, 5340);
  setFixedSize(designedClient_.width(), designedClient_.height() + menuHeight);
  setGeometry(designedClient_.adjusted(0, -menuHeight, 0, 0));
  layout()->activate();  // the client area has its place before the window is first shown
  tips = new MainWindowTips(*this);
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

  fileMenu = bar->addMenu(QStringLiteral("&File"));
  fileMenuItem = fileMenu->menuAction();
  fileMenuItem->setObjectName(QStringLiteral("fileMenuItem"));
  newGameItem = item(fileMenu, QStringLiteral("newGameItem"), QStringLiteral("&New game"));
  newGameItem->setShortcut(QKeySequence(Qt::Key_F2));
  hiScoreListItem =
      item(fileMenu, QStringLiteral("hiScoreListItem"), QStringLiteral("&Hi-score list"));
  hiScoreListItem->setShortcut(QKeySequence(Qt::Key_F3));
  fileSeparator = fileMenu->addSeparator();
  fileSeparator->setObjectName(QStringLiteral("fileSeparator"));
  exitItem = item(fileMenu, QStringLiteral("exitItem"), QStringLiteral("&Exit"));
  exitItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));

  settingsMenu = bar->addMenu(QStringLiteral("&Settings"));
  settingsMenuItem = settingsMenu->menuAction();
  settingsMenuItem->setObjectName(QStringLiteral("settingsMenuItem"));
  undoWithComputerItem = item(settingsMenu, QStringLiteral("undoWithComputerItem"),
                              QStringLiteral("&Undo in games with Computer"));
  undoWithComputerItem->setCheckable(true);
  undoWithComputerItem->setChecked(true);
  tipItem = item(settingsMenu, QStringLiteral("tipItem"), QStringLiteral("&Tip"));
  tipItem->setCheckable(true);
  tipItem->setChecked(true);
  diceSpeedMenu = settingsMenu->addMenu(QStringLiteral("&Dices"));
  diceSpeedMenuItem = diceSpeedMenu->menuAction();
  diceSpeedMenuItem->setObjectName(QStringLiteral("diceSpeedMenuItem"));
  diceSpeedGroup = new QActionGroup(this);
  diceSlowItem = choice(diceSpeedMenu, diceSpeedGroup, QStringLiteral("diceSlowItem"),
                        QStringLiteral("Slow"), false);
  diceMediumItem = choice(diceSpeedMenu, diceSpeedGroup, QStringLiteral("diceMediumItem"),
                          QStringLiteral("Medium"), true);
  diceFastItem = choice(diceSpeedMenu, diceSpeedGroup, QStringLiteral("diceFastItem"),
                        QStringLiteral("Fast"), false);
  computerDelayMenu = settingsMenu->addMenu(QStringLiteral("&Time delay between CMP turns"));
  computerDelayMenuItem = computerDelayMenu->menuAction();
  computerDelayMenuItem->setObjectName(QStringLiteral("computerDelayMenuItem"));
  delayGroup = new QActionGroup(this);
  delayLongItem = choice(computerDelayMenu, delayGroup, QStringLiteral("delayLongItem"),
                         QStringLiteral("&Long"), false);
  delayMediumItem = choice(computerDelayMenu, delayGroup, QStringLiteral("delayMediumItem"),
                           QStringLiteral("&Medium"), true);
  delayShortItem = choice(computerDelayMenu, delayGroup, QStringLiteral("delayShortItem"),
                          QStringLiteral("&Short"), false);

  computerPlayersMenu = settingsMenu->addMenu(QStringLiteral("Computer &players"));
  computerPlayersMenuItem = computerPlayersMenu->menuAction();
  computerPlayersMenuItem->setObjectName(QStringLiteral("computerPlayersMenuItem"));
  computerPlayersGroup = new QActionGroup(this);
  computerClassicItem =
      choice(computerPlayersMenu, computerPlayersGroup, QStringLiteral("computerClassicItem"),
             QStringLiteral("&Classic"), true);
  computerStrongItem =
      choice(computerPlayersMenu, computerPlayersGroup, QStringLiteral("computerStrongItem"),
             QStringLiteral("&Strong"), false);

  helpMenu = bar->addMenu(QStringLiteral("?"));
  helpMenuItem = helpMenu->menuAction();
  helpMenuItem->setObjectName(QStringLiteral("helpMenuItem"));
  rulesItem = item(helpMenu, QStringLiteral("rulesItem"), QStringLiteral("&Rules"));
  rulesItem->setShortcut(QKeySequence(Qt::Key_F1));
  hintItem = item(helpMenu, QStringLiteral("hintItem"), QStringLiteral("&Hint"));
  hintItem->setShortcut(QKeySequence(Qt::Key_H));
  aboutItem = item(helpMenu, QStringLiteral("aboutItem"), QStringLiteral("About"));
}

void MainWindow::buildDice() {
  for (int die = 1; die <= kDiceCount; ++die) {
    dieFrames[static_cast<std::size_t>(die)] =
        MakePanel(surface, QStringLiteral("dieFrames"), die, Twips(720 * (die - 1), 1050, 735, 735),
                  {}, kGrey);
  }
  for (int die = 1; die <= kDiceCount; ++die) {
    Panel3D* frame = dieFrames[static_cast<std::size_t>(die)];
    FrameDie(frame);
    dice[static_cast<std::size_t>(die)] =
        MakeImage(frame, QStringLiteral("dice"), die, Twips(120, 120, 495, 495));
    SetColours(dice[static_cast<std::size_t>(die)], kGrey);
    dice[static_cast<std::size_t>(die)]->setActsAsButton(true);
  }
}

void MainWindow::buildScoreBoard() {
  const QColor labelGrey = Colour(kLabelGrey);
  // The four score columns, player 1 at the left; player 2's rows 9..19 are a pixel taller.
  // Player 1's cells are designed with one blank; the game empties them before use.
  const auto buildColumn = [&](int player) {
    ScorePanels& panels = scoreColumns[static_cast<std::size_t>(player - 1)];
    const QString name = QStringLiteral("scoreColumns[%1]").arg(player - 1);
    for (int row = 1; row <= kSheetRows; ++row) {
      const int height = player == 2 && row >= 9 && row <= 19 ? 240 : 225;
      Panel3D* cell = MakePanel(
          surface, name, row, Twips(5400 + 360 * (player - 1), 420 + 210 * (row - 1), 375, height),
          player == 1 ? QStringLiteral(" ") : QString(), Colour(ScoreCellColour(row)));
      cell->setBevels(Bevel::Sunken, Bevel::Flat);
      panels[static_cast<std::size_t>(row)] = cell;
    }
  };
  buildColumn(1);
  buildColumn(2);
  buildColumn(3);
  for (int button = 0; button < kCategoriesPerPlayer; ++button) {
    categoryButtons[static_cast<std::size_t>(button)] =
        MakeCommand(surface, QStringLiteral("categoryButtons"), button,
                    Twips(4440, CategoryButtonTop(button), 975, 225),
                    Text(kCategories[static_cast<std::size_t>(button)].caption),
                    LayoutFont(QStringLiteral("Arial"), 9, kBold));
  }
  sumHeading = MakePanel(surface, QStringLiteral("sumHeading"), kNotInArray,
                         Twips(4440, 1680, 975, 225), QStringLiteral("Sum"), labelGrey);
  bonusHeading = MakePanel(surface, QStringLiteral("bonusHeading"), kNotInArray,
                           Twips(4440, 1890, 975, 225), QStringLiteral("Bonus"), labelGrey);
  totalHeading = MakePanel(surface, QStringLiteral("totalHeading"), kNotInArray,
                           Twips(4440, 5040, 975, 225), QStringLiteral("Total sum"), labelGrey);
  nameHeading = MakePanel(surface, QStringLiteral("nameHeading"), kNotInArray,
                          Twips(4440, 210, 975, 225), QStringLiteral("Name"), labelGrey);
  buildColumn(4);
  for (int index = 0; index < kMaxPlayers; ++index) {
    Panel3D* name = MakePanel(surface, QStringLiteral("namePanels"), index,
                              Twips(5400 + 360 * index, 210, 375, 225), {}, Colour(kDarkGrey));
    name->setOneLine(Qt::ElideNone);  // a wide three-letter name is cut, not made "W…"
    namePanels[static_cast<std::size_t>(index)] = name;
  }
}

void MainWindow::buildTopTen() {
  previewFrame = MakePanel(surface, QStringLiteral("previewFrame"), kNotInArray,
                           Twips(2640, 4725, 1695, 540), QStringLiteral(" "), kGrey);
  previewFrame->setBevels(Bevel::Raised, Bevel::Sunken);
  previewFrame->setAccessibleName(QStringLiteral("Example"));
  for (int index = 0; index < kDiceCount; ++index) {
    previewDice[static_cast<std::size_t>(index)] =
        MakeImage(previewFrame, QStringLiteral("previewDice"), index,
                  Twips(120 + 240 * index, 105, 255, 330));
  }

  topTenCaption = MakePanel(surface, QStringLiteral("topTenCaption"), kNotInArray,
                            Twips(6960, 240, 1815, 5055), QStringLiteral("High score 1-10"), kGrey);
  topTenCaption->setFont(LayoutFont(QStringLiteral("Arial"), 9.75, kBold | kUnderline));
  topTenCaption->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  topTenCaption->setBevels(Bevel::Raised, Bevel::Sunken, 2);
  // A wider gap after the third line.
  constexpr std::array<int, kTopTenRows> tops{525,  960,  1365, 1995, 2415,
                                              2835, 3255, 3675, 4095, 4515};
  for (int index = 0; index < kTopTenRows; ++index) {
    Panel3D* line = MakePanel(topTenCaption, QStringLiteral("topTenPanels"), index,
                              Twips(240, tops[static_cast<std::size_t>(index)], 1335, 435),
                              QStringLiteral("ABC 000"), kGrey);
    line->setFont(LayoutFont(QStringLiteral("Arial"), 9.75, kBold));
    line->setBevels(Bevel::Flat, Bevel::Flat);
    line->setOneLine(Qt::ElideMiddle);  // the points show, however long the name
    topTenPanels[static_cast<std::size_t>(index)] = line;
  }
}

void MainWindow::buildThrowArea() {
  const QFont arial9 = LayoutFont(QStringLiteral("Arial"), 9);
  const QColor hintYellow = Colour(kLightYellow);
  throwsLeftCaption =
      MakePanel(surface, QStringLiteral("throwsLeftCaption"), kNotInArray,
                Twips(2880, 1920, 1455, 540), QStringLiteral("Throws left:"), kGrey);
  throwsLeftCaption->setFont(arial9);
  throwsLeftCaption->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  throwsLeftCaption->setBevels(Bevel::Raised, Bevel::Sunken);
  throwsLeftLabel = MakeLabel(throwsLeftCaption, QStringLiteral("throwsLeftLabel"),
                              Twips(1080, 150, 255, 225), QStringLiteral("0"), arial9, kGrey);

  resetHoldButton = MakeCommand(surface, QStringLiteral("resetHoldButton"), kNotInArray,
                                Twips(0, 1920, 450, 435), {}, font());
  resetHoldButton->setPicture(Picture::FromResource(QStringLiteral("broom")));
  resetHoldButton->setAccessibleName(QStringLiteral("Reset hold"));
  undoHint = MakeLabel(surface, QStringLiteral("undoHint"), Twips(120, 3840, 615, 255),
                       QStringLiteral("Undo"), font(), hintYellow);
  undoHint->hide();
  resetHoldHint = MakeLabel(surface, QStringLiteral("resetHoldHint"), Twips(120, 2400, 1095, 255),
                            QStringLiteral("Reset hold"), font(), hintYellow);
  resetHoldHint->hide();
  throwButton =
      MakeCommand(surface, QStringLiteral("throwButton"), kNotInArray, Twips(2640, 3120, 1560, 615),
                  QStringLiteral("Throw"), LayoutFont(QStringLiteral("Arial"), 11.25, kBold));
  throwButton->setForeColour(Colour(kBlue));
  throwButton->setPicture(Picture::FromResource(QStringLiteral("tumbling_dice")));
  undoButton = MakeCommand(surface, QStringLiteral("undoButton"), kNotInArray,
                           Twips(0, 3120, 615, 615), {}, font());
  undoButton->setPicture(Picture::FromResource(QStringLiteral("life_buoy")));
  undoButton->setAccessibleName(QStringLiteral("Undo"));
  undoButton->hide();
  title = MakeImage(surface, QStringLiteral("title"), kNotInArray, Twips(960, 120, 2190, 570));
  title->setPicture(Picture::FromResource(QStringLiteral("title")));
  title->setAccessibleName(kProgramTitle);
  versionLine =
      MakeLabel(surface, QStringLiteral("versionLine"), Twips(0, 4920, 2295, 255),
                ProgramNameAndVersion(), LayoutFont(QStringLiteral("MS Sans Serif"), 9.75), kGrey);
}

const ScorePanels& MainWindow::column(int player) const {
  const bool known = player >= 1 && player <= kMaxPlayers;
  return scoreColumns[static_cast<std::size_t>(known ? player - 1 : kMaxPlayers - 1)];
}

QPoint MainWindow::movedBy() const {
  return surface->mapToGlobal(QPoint(0, 0)) - designedClient_.topLeft();
}

namespace {

void SyncCategoryButton(Button3D* command, const CategoryButtonView& view) {
  command->setForeColour(Colour(view.captionColour));
  SyncVisible(command, view.visible);
}

void SyncCommand(Button3D* command, const CommandButton& model) {
  command->setForeColour(Colour(model.foreColour));
  SyncEnabled(command, model.enabled);
  SyncVisible(command, model.visible);
}

// A panel of any kind: name and list panels, and score cells.
void SyncPanel(Panel3D* panel, const std::string& caption, Rgb backColour) {
  panel->setCaption(QString::fromStdString(caption));
  panel->setBackColour(Colour(backColour));
}

void SyncLabel(QLabel* label, const Label& model) {
  label->setText(QString::fromStdString(model.caption));
  SyncVisible(label, model.visible);
}

struct MenuMark {
  QAction* item;
  bool checked;
};

}  // namespace

// What a screen reader says of the dice, the category buttons, the cells and the name panels.
void MainWindow::syncAccessibleTexts(const MainWindowModel& model, const GameState& state) {
  const ByCategory<AccessibleText> buttons = CategoryButtonTextsOf(state);
  for (const CategoryInfo& category : kCategories) {
    SyncAccessibleName(categoryButton(category.id), buttons[category.id].name);
    SyncAccessibleDescription(categoryButton(category.id), buttons[category.id].description);
  }
  const std::array<std::string, kDiceCount> dieNames = DieNamesOf(state);
  for (std::size_t die = 1; die <= dieNames.size(); ++die) {
    SyncAccessibleName(dice[die], dieNames[die - 1]);
  }
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    const ScoreCellNames cells = ScoreCellNamesOf(state, seat);
    for (std::size_t row = 1; row < cells.size(); ++row) {
      SyncAccessibleName(column(seat)[row], cells[row]);
    }
  }
  const std::array<std::string, kMaxPlayers> turn = NamePanelDescriptionsOf(state);
  for (std::size_t seat = 0; seat < turn.size(); ++seat) {
    SyncAccessibleDescription(namePanels[seat], turn[seat]);
  }
  SyncAccessibleDescription(previewFrame, PreviewTextOf(model.previewFaces));
}

void MainWindow::sync(const MainWindowModel& model, const GameState& state, bool busy,
                      const ByDie<bool>& hinted) {
  const ByCategory<CategoryButtonView> buttons = CategoryButtonsOf(state);
  for (const CategoryInfo& category : kCategories) {
    SyncCategoryButton(categoryButton(category.id), buttons[category.id]);
  }
  const bool throwEnabled = ThrowEnabled(state, busy);
  SyncCommand(resetHoldButton, {kBlack, true, ResetHoldEnabled(state)});
  SyncCommand(throwButton, {kBlue, ThrowShown(state), throwEnabled});
  SyncCommand(undoButton, UndoButtonOf(state));
  for (std::size_t seat = 0; seat < scoreColumns.size(); ++seat) {
    const ScoreColumnTexts texts = ScoreColumnOf(state.sheets[seat]);
    const ScorePanels& panels = scoreColumns[seat];
    for (int row = 1; row <= kSheetRows; ++row) {
      const auto index = static_cast<std::size_t>(row);
      SyncPanel(panels[index], texts[index], ScoreCellColour(row));
    }
  }
  const std::array<NamePanelView, kMaxPlayers> names = NamePanelsOf(state);
  for (std::size_t seat = 0; seat < names.size(); ++seat) {
    SyncPanel(namePanels[seat], names[seat].caption, names[seat].backColour);
  }
  const std::array<std::string, kTopTenRows> topTen =
      TopTenOf(state, TopTenSpacingOf(model, state));
  for (std::size_t place = 0; place < topTen.size(); ++place) {
    SyncPanel(topTenPanels[place], topTen[place], kLightGrey);
  }
  const std::array<int, kDiceCount> dieCells = DiceCellsOf(state, hinted);
  for (std::size_t die = 1; die <= dieCells.size(); ++die) {
    dice[die]->setPicture(dieStrip.graphicCell(dieCells[die - 1]));
  }
  const std::array<int, kDiceCount> previewCells = PreviewCellsOf(model.previewFaces);
  for (std::size_t index = 0; index < previewCells.size(); ++index) {
    previewDice[index]->setPicture(smallDieStrip.graphicCell(previewCells[index]));
  }
  throwsLeftLabel->setText(QString::fromStdString(ThrowsLeftText(state)));
  syncAccessibleTexts(model, state);
  SyncLabel(undoHint, model.undoHint);
  SyncLabel(resetHoldHint, model.resetHoldHint);
  tips->sync(state);

  newGameItem->setEnabled(NewGameOffered(state));
  // Unchecked marks first, so that an exclusive group never sees two checked items.
  const SettingsMarks marks = MarksOf(state.settings);
  const std::array<MenuMark, 10> menuMarks{{
      {undoWithComputerItem, marks.undoWithComputer},
      {tipItem, marks.tip},
      {diceSlowItem, marks.diceSlow},
      {diceMediumItem, marks.diceMedium},
      {diceFastItem, marks.diceFast},
      {delayLongItem, marks.delayLong},
      {delayMediumItem, marks.delayMedium},
      {delayShortItem, marks.delayShort},
      {computerClassicItem, marks.computerClassic},
      {computerStrongItem, marks.computerStrong},
  }};
  for (const MenuMark& mark : menuMarks) {
    if (!mark.checked) mark.item->setChecked(false);
  }
  for (const MenuMark& mark : menuMarks) {
    if (mark.checked) mark.item->setChecked(true);
  }

  SyncVisible(this, model.visible);
  // Also while the window is inactive: the button then gets the focus when it comes back.
  if (model.throwFocusRequested && ThrowShown(state) && throwEnabled && !throwButton->hasFocus()) {
    throwButton->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace ruvello
