/*
 * Builds the game's main window from the layout tables, then keeps it in step with the game's
 * state. The constructor makes the surface, the menus and the controls in stacking order and fixes
 * the window's size and place. After that sync() carries the model and the GameState to the
 * controls: it computes views and hands them to small Sync helpers that set captions, colours,
 * pictures and marks. The build methods fill the widget fields, so they must run before sync(),
 * column() or keyPressEvent(). Dice and sheet rows count from 1 in the window's arrays, seats and
 * the layout's tables from 0.
 */
#include "ui/windows/main_window.h"

#include "view/accessible_text.h"
#include "view/main_view.h"
#include "view/menu_view.h"
#include "view/review.h"
#include "view/sheet_view.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <vector>

#include "game/categories.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/window_surface.h"
#include "ui/look.h"
#include "ui/windows/controls.h"
#include "ui/windows/layout.h"
#include "ui/windows/main_window_tips.h"

namespace ruvello {

// The two strips are loaded once and cut into cells, 6 by 1 and 6 by 3; sync() takes the dice's
// pictures from them by cell number. The surface must exist before controls are put on it, and the
// category buttons before the tab order starts from them.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      smallDieStrip(Picture::FromResource(QStringLiteral("small_dice")), 6, 1),
      dieStrip(Picture::FromResource(QStringLiteral("dice")), 6, 3) {
  const WindowLine& window = MainLayout().window;
  setObjectName(window.name);
  setWindowTitle(TitleShown(window));
  setWindowIcon(ProgramIcon());
  setFont(WindowDefaultFont());
  surface = new WindowSurface(this);
  surface->setObjectName(QStringLiteral("client"));
  // Kept in pixels with its place on the screen: it gives the surface's size here, the window's
  // geometry below and the point that movedBy() measures from.
  designedClient_ = PixelsOf(window.client);
  surface->setFixedSize(designedClient_.size());
  setCentralWidget(surface);
  buildMenus();
  // Needs settingsMenu from buildMenus(), and comes after it so that Language ends the Settings
  // menu.
  buildLanguageMenu();
  // Built back to front in the designed stacking order: where controls overlap by a pixel,
  // the later ones lie in front.
  buildDice();
  buildScoreBoard();
  buildTopTen();
  buildThrowArea();
  ApplyClassicLook(this, Colour(window.background));
  // The dice after the categories' group, before "Reset hold" and "Throw".
  QWidget* previous = categoryButtons.back();
  // setTabOrder() puts one widget right after another, so each step starts from the widget placed
  // last: the last category button leads to die 1, die 1 to die 2, and so on.
  for (int die = 1; die <= kDiceCount; ++die) {
    setTabOrder(previous, dice[static_cast<std::size_t>(die)]);
    previous = dice[static_cast<std::size_t>(die)];
  }

  // A fixed single border: the client area is the window's layout, the menu bar above it.
  setWindowFlags(kFixedWindow | Qt::WindowMinimizeButtonHint);
  // The height the window layout gives the menu bar at this width.
  const int menuHeight = menuBar()->heightForWidth(designedClient_.width());
  // The menu bar adds to the height and the top edge moves up by as much, so that the client area
  // keeps its designed place. A client of 600 by 400 at (100, 120) with a menu height of 20 gives
  // a window of 600 by 420 at (100, 100).
  setFixedSize(designedClient_.width(), designedClient_.height() + menuHeight);
  setGeometry(designedClient_.adjusted(0, -menuHeight, 0, 0));
  layout()->activate();  // the client area has its place before the window is first shown
  // Made last, because it is handed this window with the controls already built; sync() passes it
  // the state from then on.
  tips = new MainWindowTips(*this);
}

// A submenu is known by its menuAction(), the entry that opens it in the bar or in its parent
// menu, and that entry carries the object name. The checks set here are only the starting ones:
// sync() replaces them with the marks of the player's settings.
void MainWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  const auto item = [](QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
  };
  // One entry of a choice. A QActionGroup is exclusive unless told otherwise, so checking one
  // entry unchecks the one before it. The entry is marked before it joins, and the group takes an
  // entry that comes in checked as its current one.
  const auto choice = [&item](QMenu* menu, QActionGroup* group, const QString& name,
                              const QString& caption, bool checked) {
    QAction* action = item(menu, name, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    group->addAction(action);
    return action;
  };

  fileMenu = bar->addMenu(QCoreApplication::translate("Menu", "&File"));
  fileMenuItem = fileMenu->menuAction();
  fileMenuItem->setObjectName(QStringLiteral("fileMenuItem"));
  newGameItem = item(fileMenu, QStringLiteral("newGameItem"),
                     QCoreApplication::translate("Menu", "&New game"));
  newGameItem->setShortcut(QKeySequence(Qt::Key_F2));
  hiScoreListItem = item(fileMenu, QStringLiteral("hiScoreListItem"),
                         QCoreApplication::translate("Menu", "&Hi-score list"));
  hiScoreListItem->setShortcut(QKeySequence(Qt::Key_F3));
  fileSeparator = fileMenu->addSeparator();
  fileSeparator->setObjectName(QStringLiteral("fileSeparator"));
  exitItem =
      item(fileMenu, QStringLiteral("exitItem"), QCoreApplication::translate("Menu", "&Exit"));
  exitItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));

  settingsMenu = bar->addMenu(QCoreApplication::translate("Menu", "&Settings"));
  settingsMenuItem = settingsMenu->menuAction();
  settingsMenuItem->setObjectName(QStringLiteral("settingsMenuItem"));
  undoWithComputerItem = item(settingsMenu, QStringLiteral("undoWithComputerItem"),
                              QCoreApplication::translate("Menu", "&Undo in games with Computer"));
  // A switch of its own, as Tip is below: neither joins a group, so each changes without touching
  // another entry.
  undoWithComputerItem->setCheckable(true);
  undoWithComputerItem->setChecked(true);
  tipItem =
      item(settingsMenu, QStringLiteral("tipItem"), QCoreApplication::translate("Menu", "&Tip"));
  tipItem->setCheckable(true);
  tipItem->setChecked(true);
  diceSpeedMenu = settingsMenu->addMenu(QCoreApplication::translate("Menu", "&Dices"));
  diceSpeedMenuItem = diceSpeedMenu->menuAction();
  diceSpeedMenuItem->setObjectName(QStringLiteral("diceSpeedMenuItem"));
  diceSpeedGroup = new QActionGroup(this);
  diceSlowItem = choice(diceSpeedMenu, diceSpeedGroup, QStringLiteral("diceSlowItem"),
                        QCoreApplication::translate("Menu", "Slow"), false);
  diceMediumItem = choice(diceSpeedMenu, diceSpeedGroup, QStringLiteral("diceMediumItem"),
                          QCoreApplication::translate("Menu", "Medium"), true);
  diceFastItem = choice(diceSpeedMenu, diceSpeedGroup, QStringLiteral("diceFastItem"),
                        QCoreApplication::translate("Menu", "Fast"), false);
  computerDelayMenu =
      settingsMenu->addMenu(QCoreApplication::translate("Menu", "&Time delay between CMP turns"));
  computerDelayMenuItem = computerDelayMenu->menuAction();
  computerDelayMenuItem->setObjectName(QStringLiteral("computerDelayMenuItem"));
  delayGroup = new QActionGroup(this);
  delayLongItem = choice(computerDelayMenu, delayGroup, QStringLiteral("delayLongItem"),
                         QCoreApplication::translate("Menu", "&Long"), false);
  delayMediumItem = choice(computerDelayMenu, delayGroup, QStringLiteral("delayMediumItem"),
                           QCoreApplication::translate("Menu", "&Medium"), true);
  delayShortItem = choice(computerDelayMenu, delayGroup, QStringLiteral("delayShortItem"),
                          QCoreApplication::translate("Menu", "&Short"), false);

  computerPlayersMenu =
      settingsMenu->addMenu(QCoreApplication::translate("Menu", "Computer &players"));
  computerPlayersMenuItem = computerPlayersMenu->menuAction();
  computerPlayersMenuItem->setObjectName(QStringLiteral("computerPlayersMenuItem"));
  computerPlayersGroup = new QActionGroup(this);
  computerClassicItem =
      choice(computerPlayersMenu, computerPlayersGroup, QStringLiteral("computerClassicItem"),
             QCoreApplication::translate("Menu", "&Classic"), true);
  computerStrongItem =
      choice(computerPlayersMenu, computerPlayersGroup, QStringLiteral("computerStrongItem"),
             QCoreApplication::translate("Menu", "&Strong"), false);
  computerExpertItem =
      choice(computerPlayersMenu, computerPlayersGroup, QStringLiteral("computerExpertItem"),
             QCoreApplication::translate("Menu", "&Expert"), false);

  helpMenu = bar->addMenu(QStringLiteral("?"));
  helpMenuItem = helpMenu->menuAction();
  helpMenuItem->setObjectName(QStringLiteral("helpMenuItem"));
  rulesItem =
      item(helpMenu, QStringLiteral("rulesItem"), QCoreApplication::translate("Menu", "&Rules"));
  rulesItem->setShortcut(QKeySequence(Qt::Key_F1));
  hintItem =
      item(helpMenu, QStringLiteral("hintItem"), QCoreApplication::translate("Menu", "&Hint"));
  // A bare letter: H works without Ctrl or Alt while the window is active.
  hintItem->setShortcut(QKeySequence(Qt::Key_H));
  reviewItem =
      item(helpMenu, QStringLiteral("reviewItem"), QCoreApplication::translate("Menu", "Re&view"));
  statisticsItem = item(helpMenu, QStringLiteral("statisticsItem"),
                        QCoreApplication::translate("Menu", "&Statistics"));
  aboutItem =
      item(helpMenu, QStringLiteral("aboutItem"), QCoreApplication::translate("Menu", "About"));
}

// The last submenu of Settings. Each language by its own name, which its speakers find in any
// language; the one the game speaks checked.
void MainWindow::buildLanguageMenu() {
  languageMenu = settingsMenu->addMenu(QCoreApplication::translate("Menu", "&Language"));
  languageMenuItem = languageMenu->menuAction();
  languageMenuItem->setObjectName(QStringLiteral("languageMenuItem"));
  languageGroup = new QActionGroup(this);
  // The place in the array and the number in the object name both follow kLanguages: entry 2 of
  // the table becomes languageItems[2].
  for (std::size_t index = 0; index < kLanguages.size(); ++index) {
    const Language& language = kLanguages[index];
    QAction* action = languageMenu->addAction(Text(language.ownName));
    action->setObjectName(QStringLiteral("languageItems[%1]").arg(index));
    action->setCheckable(true);
    languageGroup->addAction(action);
    languageItems[index] = action;
  }
}

// All frames are made first, then each die as a child of its own frame, because its place in the
// layout counts from the frame's corner. The layout counts from 0 and the window from 1: die 1 is
// built from layout.dice[0] into dice[1], and dice[0] is not filled.
void MainWindow::buildDice() {
  const MainWindowLayout& layout = MainLayout();
  for (int die = 1; die <= kDiceCount; ++die) {
    const auto at = static_cast<std::size_t>(die);
    dieFrames[at] = MakePanel(surface, layout.dieFrames[at - 1]);
  }
  for (int die = 1; die <= kDiceCount; ++die) {
    const auto at = static_cast<std::size_t>(die);
    dice[at] = MakeImage(dieFrames[at], layout.dice[at - 1]);
    // The picture acts as a check button whose check sync() sets from state.held. StrongFocus lets
    // both Tab and a click reach it; without it the tab order set in the constructor would pass
    // the dice by.
    dice[at]->setActsAsButton(true);
    dice[at]->setCheckable(true);  // held
    dice[at]->setFocusPolicy(Qt::StrongFocus);
  }
}

// In Qt a sibling made later lies in front. Columns 1 to 3 therefore lie behind the category
// buttons and the headings, and column 4 in front of them. Building the columns in one loop would
// change which control's border shows where they overlap.
void MainWindow::buildScoreBoard() {
  const MainWindowLayout& layout = MainLayout();
  const auto buildColumn = [&](int player) {
    // Columns count from 0 and rows from 1: player 2's first row goes into scoreColumns[1][1] and
    // is built from layout.scoreColumns[1][0].
    const auto column = static_cast<std::size_t>(player - 1);
    for (int row = 1; row <= kSheetRows; ++row) {
      const auto at = static_cast<std::size_t>(row);
      scoreColumns[column][at] = MakePanel(surface, layout.scoreColumns[column][at - 1]);
    }
  };
  buildColumn(1);
  buildColumn(2);
  buildColumn(3);
  for (std::size_t button = 0; button < categoryButtons.size(); ++button) {
    categoryButtons[button] = MakeCommand(surface, layout.categoryButtons[button]);
  }
  sumHeading = MakePanel(surface, layout.sumHeading);
  bonusHeading = MakePanel(surface, layout.bonusHeading);
  totalHeading = MakePanel(surface, layout.totalHeading);
  nameHeading = MakePanel(surface, layout.nameHeading);
  buildColumn(4);
  for (std::size_t index = 0; index < namePanels.size(); ++index) {
    Panel3D* name = MakePanel(surface, layout.namePanels[index]);
    name->setOneLine(Qt::ElideNone);  // a wide three-letter name is cut, not made "W…"
    namePanels[index] = name;
  }
}

// The preview dice are children of the preview frame and the list's lines children of its caption
// panel, so they move and hide with that panel, and their places count from its corner.
void MainWindow::buildTopTen() {
  const MainWindowLayout& layout = MainLayout();
  previewFrame = MakePanel(surface, layout.previewFrame);
  for (std::size_t index = 0; index < previewDice.size(); ++index) {
    previewDice[index] = MakeImage(previewFrame, layout.previewDice[index]);
  }

  topTenCaption = MakePanel(surface, layout.topTenCaption);
  for (std::size_t index = 0; index < topTenPanels.size(); ++index) {
    Panel3D* line = MakePanel(topTenCaption, layout.topTenPanels[index]);
    line->setOneLine(Qt::ElideMiddle);  // the points show, however long the name
    topTenPanels[index] = line;
  }
}

// Puts the first pictures on the three buttons and the title. Reset hold, Undo and the title also
// get fixed names for screen readers here, because syncAccessibleTexts() does not set them.
void MainWindow::buildThrowArea() {
  const MainWindowLayout& layout = MainLayout();
  throwsLeftCaption = MakePanel(surface, layout.throwsLeftCaption);
  throwsLeftLabel = MakeLabel(throwsLeftCaption, layout.throwsLeftLabel);

  resetHoldButton = MakeCommand(surface, layout.resetHoldButton);
  resetHoldButton->setPicture(PictureOf(layout.resetHoldButton));
  resetHoldButton->setAccessibleName(QCoreApplication::translate("Window", "Reset hold"));
  undoHint = MakeLabel(surface, layout.undoHint);
  resetHoldHint = MakeLabel(surface, layout.resetHoldHint);
  throwButton = MakeCommand(surface, layout.throwButton);
  throwButton->setPicture(PictureOf(layout.throwButton));
  undoButton = MakeCommand(surface, layout.undoButton);
  undoButton->setPicture(PictureOf(layout.undoButton));
  undoButton->setAccessibleName(QCoreApplication::translate("Window", "Undo"));
  title = MakeImage(surface, layout.title);
  title->setPicture(PictureOf(layout.title));
  title->setAccessibleName(kProgramTitle);
  versionLine = MakeLabel(surface, layout.versionLine);
}

// A player outside 1 to kMaxPlayers gets the last column, not an index out of range: 0 and
// kMaxPlayers + 1 both end there. Rows in the result count from 1.
const ScorePanels& MainWindow::column(int player) const {
  const bool known = player >= 1 && player <= kMaxPlayers;
  return scoreColumns[static_cast<std::size_t>(known ? player - 1 : kMaxPlayers - 1)];
}

// How far the client area now lies from its designed place. Designed at (100, 120) and now at
// (130, 110), it gives (30, -10). The surface is measured, not the window's frame, so the heights
// of title bar and menu bar do not enter into it.
QPoint MainWindow::movedBy() const {
  return surface->mapToGlobal(QPoint(0, 0)) - designedClient_.topLeft();
}

// While a category button has the focus, Up, Down, Home and End move it among the open categories.
// Other keys, and these keys with the focus elsewhere, go on to QMainWindow.
void MainWindow::keyPressEvent(QKeyEvent* event) {
  // With no focus in the window focusWidget() is null, which matches no button, and the key is
  // passed on.
  const auto focused = std::find(categoryButtons.begin(), categoryButtons.end(), focusWidget());
  const int key = event->key();
  const bool sheetKey =
      key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End;
  // The arrows of the number pad carry KeypadModifier, so it is left out of the test; with Shift,
  // Ctrl or Alt held the key is not taken here.
  if (focused == categoryButtons.end() || !sheetKey ||
      (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  // The open categories are the buttons that show, in the sheet's order.
  std::vector<Button3D*> open;
  // isHidden() asks about the button itself, where isVisible() would also depend on its parents
  // being shown.
  for (Button3D* button : categoryButtons) {
    if (!button->isHidden() && button->isEnabled()) open.push_back(button);
  }
  const auto at = std::find(open.begin(), open.end(), *focused);
  // The focused button may itself be closed; the key then ends here and the focus stays. Past this
  // line open holds at least one button, so count is not zero in the remainders below.
  if (at == open.end()) return;
  const auto count = static_cast<std::ptrdiff_t>(open.size());
  const std::ptrdiff_t here = at - open.begin();
  // Stays 0, the first open button, for Home.
  std::ptrdiff_t next = 0;
  switch (key) {
    case Qt::Key_Up:
      // Wraps from the first button to the last. Adding count first keeps the number from going
      // below zero: with 3 open and here at 0, (0 + 3 - 1) % 3 is 2, whereas -1 % 3 is -1 in C++.
      next = (here + count - 1) % count;
      break;
    case Qt::Key_Down:
      // With 3 open and here at 2, 3 % 3 is 0, the first button again. A single open category
      // keeps the focus.
      next = (here + 1) % count;
      break;
    case Qt::Key_End:
      next = count - 1;
      break;
    default:  // Home
      break;
  }
  open[static_cast<std::size_t>(next)]->setFocus(Qt::OtherFocusReason);
}

namespace {

// Sets colour and visibility only; whether the button is enabled is left as it was.
void SyncCategoryButton(Button3D* command, const CategoryButtonView& view) {
  command->setForeColour(Colour(view.captionColour));
  SyncVisible(command, view.visible);
}

// Enabled comes before visible, so a button that appears is already in its right state.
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

// The hints' words are the layout's, in the player's language.
void SyncLabel(QLabel* label, const Label& model) {
  // The model holds the English words, which are the key of the translation; where there is none
  // in the "Window" context, translate() gives back the English.
  label->setText(QCoreApplication::translate("Window", model.caption.c_str()));
  SyncVisible(label, model.visible);
}

// A row of the table in sync(): a menu entry and whether the settings want it checked.
struct MenuMark {
  QAction* item;
  bool checked;
};

}  // namespace

// What a screen reader says of the dice, the category buttons, the cells and the name panels;
// the seats of no game are not there for it.
void MainWindow::syncAccessibleTexts(const MainWindowModel& model, const GameState& state) {
  const ByCategory<AccessibleText> buttons = CategoryButtonTextsOf(state);
  // Button and text are both looked up by the category's id, so the order of kCategories does not
  // matter.
  for (const CategoryInfo& category : kCategories) {
    SyncAccessibleName(categoryButton(category.id), buttons[category.id].name);
    SyncAccessibleDescription(categoryButton(category.id), buttons[category.id].description);
  }
  const std::array<std::string, kDiceCount> dieNames = DieNamesOf(state);
  // Names count from 0 and dice from 1: dieNames[0] goes to dice[1].
  for (std::size_t die = 1; die <= dieNames.size(); ++die) {
    SyncAccessibleName(dice[die], dieNames[die - 1]);
  }
  const std::array<bool, kMaxPlayers> seatsRead = SeatsReadOf(state);
  // The cells' names are set whether the seat is read or not; only the hiding depends on it.
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    const bool read = seatsRead[static_cast<std::size_t>(seat - 1)];
    HideFromReaders(*namePanels[static_cast<std::size_t>(seat - 1)], !read);
    const ScoreCellNames cells = ScoreCellNamesOf(state, seat);
    // Starts at 1 because the columns' rows do; cells[0] is passed over.
    for (std::size_t row = 1; row < cells.size(); ++row) {
      HideFromReaders(*column(seat)[row], !read);
      SyncAccessibleName(column(seat)[row], cells[row]);
    }
  }
  const std::array<std::string, kMaxPlayers> turn = NamePanelDescriptionsOf(state);
  for (std::size_t seat = 0; seat < turn.size(); ++seat) {
    SyncAccessibleDescription(namePanels[seat], turn[seat]);
  }
  SyncAccessibleName(previewFrame, PreviewNameOf(model.previewFaces));
  const std::array<std::string, kDiceCount> previewNames = PreviewDieNamesOf(model.previewFaces);
  for (std::size_t index = 0; index < previewNames.size(); ++index) {
    // An empty name takes the preview die away from the reader altogether, so it does not meet a
    // control without a name.
    HideFromReaders(*previewDice[index], previewNames[index].empty());
    SyncAccessibleName(previewDice[index], previewNames[index]);
  }
}

// The news goes on the control that has the focus, or is about to get it, before it gets it:
// a reader then speaks it once, with the control.
void MainWindow::syncReaderNews(const MainWindowModel& model, QWidget* focus) {
  // The count tells of news, not the text, so the same words are put up again when the count has
  // moved. While it stands still the news stays on its control, even if the focus has gone
  // elsewhere.
  if (model.readerNewsCount == readerNewsCount_) return;
  readerNewsCount_ = model.readerNewsCount;
  // One control at a time carries the news. If the count goes from 4 to 5 as the focus goes from
  // die 2 to Throw, die 2 is cleared and Throw gets the text. With no focus the old text is
  // cleared and the new one is set nowhere; its count is already noted, so a later call with the
  // same count does not bring it back.
  if (readerNewsOn_ != nullptr && readerNewsOn_ != focus) SetReaderNews(*readerNewsOn_, {});
  readerNewsOn_ = focus;
  if (focus != nullptr) SetReaderNews(*focus, QString::fromStdString(model.readerNews));
}

// Views are computed from the model and the state and written to the controls; of the controls'
// own state only the focus is read back. Contents come first, then the window's visibility, then
// news and focus: a disabled button refuses the focus, so Throw must be enabled before setFocus()
// is called.
void MainWindow::sync(const MainWindowModel& model, const GameState& state, bool busy,
                      const ByDie<bool>& hinted) {
  const ByCategory<CategoryButtonView> buttons = CategoryButtonsOf(state);
  for (const CategoryInfo& category : kCategories) {
    SyncCategoryButton(categoryButton(category.id), buttons[category.id]);
  }
  // Worked out once for both the button and the focus request at the end, so the two agree.
  const bool throwEnabled = ThrowEnabled(state, busy);
  SyncCommand(resetHoldButton, {kBlack, true, ResetHoldEnabled(state)});
  SyncCommand(throwButton, {kBlue, ThrowShown(state), throwEnabled});
  SyncCommand(undoButton, UndoButtonOf(state));
  // Runs over the column of each seat, also one that nobody plays, so cells left from an earlier
  // game are written over too.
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
  // Each die gets a cell number chosen from the state and the hints, and the strip turns that
  // number into its picture. Only dieCells counts from 0; dice and state.held both count from 1.
  const std::array<int, kDiceCount> dieCells = DiceCellsOf(state, hinted);
  for (std::size_t die = 1; die <= dieCells.size(); ++die) {
    dice[die]->setPicture(dieStrip.graphicCell(dieCells[die - 1]));
    dice[die]->setChecked(state.held[static_cast<int>(die)]);
  }
  const std::array<int, kDiceCount> previewCells = PreviewCellsOf(model.previewFaces);
  for (std::size_t index = 0; index < previewCells.size(); ++index) {
    previewDice[index]->setPicture(smallDieStrip.graphicCell(previewCells[index]));
  }
  throwsLeftLabel->setText(QString::fromStdString(ThrowsLeftText(state)));
  // Not the faces of a roll as it goes, nor the computer's moves one by one: a reader is told
  // where they end.
  if (!busy) syncAccessibleTexts(model, state);
  SyncLabel(undoHint, model.undoHint);
  SyncLabel(resetHoldHint, model.resetHoldHint);
  tips->sync(state);

  newGameItem->setEnabled(NewGameOffered(state));
  reviewItem->setEnabled(ReviewOffered(state));
  // Unchecked marks first, so that an exclusive group never sees two checked items.
  const SettingsMarks marks = MarksOf(state.settings);
  // Undo and Tip stand alone; the other nine are three groups of three: dice speed, delay and
  // computer players. An entry added to a group in buildMenus() needs a row here to follow the
  // settings.
  const std::array<MenuMark, 11> menuMarks{{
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
      {computerExpertItem, marks.computerExpert},
  }};
  // When the dice go from Medium to Fast, this pass unchecks Medium and the next one checks Fast.
  for (const MenuMark& mark : menuMarks) {
    if (!mark.checked) mark.item->setChecked(false);
  }
  for (const MenuMark& mark : menuMarks) {
    if (mark.checked) mark.item->setChecked(true);
  }

  // Comes after the contents, so a window that appears already shows the current game.
  SyncVisible(this, model.visible);
  // Also while the window is inactive: the button then gets the focus when it comes back.
  const bool throwTakesFocus = model.throwFocusRequested && ThrowShown(state) && throwEnabled;
  // Must come before setFocus() below. The news goes to Throw if it is about to get the focus,
  // otherwise to the widget that has it now, which may be none.
  syncReaderNews(model, throwTakesFocus ? throwButton : focusWidget());
  // In an inactive window hasFocus() is false, so the request goes through there too.
  if (throwTakesFocus && !throwButton->hasFocus()) throwButton->setFocus(Qt::OtherFocusReason);
}

}  // namespace ruvello
