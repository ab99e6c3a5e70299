#include "ui/app/controller.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <utility>

#include "flow/choice.h"
#include "flow/dialogs.h"
#include "flow/end_game.h"
#include "flow/hover.h"
#include "flow/rotation.h"
#include "flow/turn.h"
#include "game/game.h"
#include "game/hints.h"
#include "store/exit.h"
#include "store/hiscores.h"
#include "store/settings.h"
#include "store/startup.h"
#include "ui/app/qt_host.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/window_surface.h"
#include "ui/windows/window_set.h"

namespace ruvello {

Controller::Controller(Game& game, WindowSet& forms, QtHost& host, std::filesystem::path dataFolder,
                       EndProgram endProgram)
    : game_(game),
      forms_(forms),
      host_(host),
      dataFolder_(std::move(dataFolder)),
      endProgram_(std::move(endProgram)) {
  connectStartWindow();
}

void Controller::start() {
  ShowStartWindow(game_);
  // The start window alone, so that it is on the screen before the others are built.
  forms_.startWindow().sync(game_.windows.startWindow);
}

void Controller::buildOtherWindows() {
  if (otherWindowsBuilt_) return;
  otherWindowsBuilt_ = true;
  connectMainWindow();
  connectMenus();
  connectDialogs();
  watchWindows();
  host_.sync();
}

template <typename Operation>
void Controller::act(Operation operation) {
  operation();
  host_.sync();
  game_.windows.mainWindow.throwFocusRequested = false;
}

void Controller::connectMainWindow() {
  const MainWindow& form = forms_.mainWindow();
  connect(form.throwButton, &Button3D::clicked, this,
          [this] { act([this] { HumanThrow(game_, ThrowRequest::Button); }); });
  connect(form.resetHoldButton, &Button3D::clicked, this,
          [this] { act([this] { ResetHolds(game_); }); });
  connect(form.undoButton, &Button3D::clicked, this,
          [this] { act([this] { UndoLastEntry(game_); }); });
  for (int die = 1; die <= kDiceCount; ++die) {
    connect(form.dice[die], &PictureBox::clicked, this,
            [this, die] { act([this, die] { ToggleHold(game_, die); }); });
  }
  for (Button3D* button : form.categoryButtons) {
    connect(button, &Button3D::clicked, this,
            [this](int index) { act([this, index] { ChooseCategory(game_, index); }); });
    connect(button, &Button3D::mouseMoved, this,
            [this](int index) { act([this, index] { ShowExample(game_, index); }); });
  }
  connect(form.undoButton, &Button3D::mouseMoved, this,
          [this] { act([this] { MouseOverUndo(game_); }); });
  connect(form.resetHoldButton, &Button3D::mouseMoved, this,
          [this] { act([this] { MouseOverResetHold(game_); }); });
  connect(form.surface, &WindowSurface::mouseMoved, this,
          [this] { act([this] { MouseOverWindow(game_); }); });
  auto clearPreview = [this] { act([this] { ClearPreview(game_); }); };
  connect(form.bonusHeading, &Panel3D::mouseMoved, this, clearPreview);
  connect(form.totalHeading, &Panel3D::mouseMoved, this, clearPreview);
  for (int row = 1; row <= kSheetRows; ++row) {
    connect(form.scoreColumns[0][row], &Panel3D::mouseMoved, this, clearPreview);
  }
}

void Controller::connectMenus() {
  MainWindow& form = forms_.mainWindow();
  connect(form.newGameItem, &QAction::triggered, this,
          [this] { act([this] { OpenSetup(game_); }); });
  connect(form.hiScoreListItem, &QAction::triggered, this,
          [this] { act([this] { ShowHiScoreList(game_); }); });
  connect(form.exitItem, &QAction::triggered, this, [this] { exitProgram(); });
  connect(form.undoWithComputerItem, &QAction::triggered, this,
          [this] { act([this] { ToggleUndoWithComputer(game_); }); });
  connect(form.tipItem, &QAction::triggered, this, [this] { act([this] { ToggleTip(game_); }); });
  const std::pair<QAction*, int> speeds[] = {
      {form.diceSlowItem, 0}, {form.diceMediumItem, 1}, {form.diceFastItem, 2}};
  for (const auto& [action, speed] : speeds) {
    connect(action, &QAction::triggered, this,
            [this, speed = speed] { act([this, speed] { ChooseDiceSpeed(game_, speed); }); });
  }
  const std::pair<QAction*, int> delays[] = {
      {form.delayLongItem, 4}, {form.delayMediumItem, 2}, {form.delayShortItem, 0}};
  for (const auto& [action, seconds] : delays) {
    connect(action, &QAction::triggered, this, [this, seconds = seconds] {
      act([this, seconds] { ChooseComputerDelay(game_, seconds); });
    });
  }
  connect(form.aboutItem, &QAction::triggered, this, [this] { act([this] { ShowAbout(game_); }); });
}

void Controller::connectDialogs() {
  const SetupWindow& setup = forms_.setupWindow();
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    connect(setup.nameBoxes[seat], &QLineEdit::textEdited, this, [this, seat](const QString& text) {
      act([this, seat, &text] {
        game_.windows.setupWindow.nameBoxes[seat].text = text.toStdString();
      });
    });
    connect(setup.computerBoxes[seat], &QCheckBox::clicked, this, [this, seat](bool checked) {
      act([this, seat, checked] {
        game_.windows.setupWindow.computerBoxes[seat].value = checked ? 1 : 0;
        ChangeSetupCheckBox(game_, seat, checked);
      });
    });
  }
  connect(setup.okButton, &Button3D::clicked, this,
          [this] { act([this] { ConfirmSetup(game_); }); });

  const HiScoreListWindow& list = forms_.hiScoreListWindow();
  connect(list.resetButton, &Button3D::clicked, this,
          [this] { act([this] { ResetHiScores(game_); }); });
  connect(list.backButton, &Button3D::clicked, this, [this] {
    act([this] { CloseHiScoreList(game_); });
    bringMainWindowToFront();
  });

  connect(forms_.announcementWindow().okButton, &Button3D::clicked, this,
          [this] { act([this] { CloseAnnouncement(game_); }); });

  connect(forms_.confirmationWindow().yesButton, &Button3D::clicked, this,
          [this] { act([this] { AnswerYes(game_); }); });
  connect(forms_.confirmationWindow().noButton, &Button3D::clicked, this,
          [this] { act([this] { AnswerNo(game_); }); });

  const AboutWindow& about = forms_.aboutWindow();
  connect(about.okButton, &Button3D::clicked, this, [this] {
    act([this] { CloseAbout(game_); });
    bringMainWindowToFront();
  });
  connect(about.swapPicture, &PictureBox::clicked, this,
          [this] { act([this] { ClickAboutImage(game_); }); });
}

void Controller::connectStartWindow() {
  connect(forms_.startWindow().okButton, &Button3D::clicked, this, [this] {
    buildOtherWindows();
    bool started = false;
    act([this, &started] { started = ConfirmStartWindow(game_, dataFolder_); });
    if (started) {
      // Never shown again: its widgets and window buffer go once this click has been
      // handled, as the main window comes up.
      forms_.releaseStartWindow();
      bringMainWindowToFront();
    } else {
      endProgram_(1);
    }
  });
  forms_.startWindow().installEventFilter(this);
}

void Controller::watchWindows() {
  // The main window sees the game's keys before whichever of its controls has the focus.
  forms_.mainWindow().installEventFilter(this);
  for (QWidget* child : forms_.mainWindow().findChildren<QWidget*>())
    child->installEventFilter(this);
  for (QWidget* window : {static_cast<QWidget*>(&forms_.setupWindow()),
                          static_cast<QWidget*>(&forms_.hiScoreListWindow()),
                          static_cast<QWidget*>(&forms_.announcementWindow()),
                          static_cast<QWidget*>(&forms_.confirmationWindow()),
                          static_cast<QWidget*>(&forms_.aboutWindow())}) {
    window->installEventFilter(this);
  }
}

bool Controller::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !otherWindowsBuilt_ && forms_.isStartWindow(watched)) {
    // Drawn: the rest once this drawing is on the screen.
    QTimer::singleShot(0, this, &Controller::buildOtherWindows);
  }
  if (event->type() == QEvent::Close) return closeWindow(watched);
  if (event->type() != QEvent::KeyPress || !inMainWindow(watched)) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  if (text.size() != 1 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  const char typed = text.at(0).toLatin1();
  if (typed != 'k' && typed != 'K' && (typed < '1' || typed > '6')) return false;
  act([this, typed] { KeyTyped(game_, typed); });
  return true;
}

// Game keys belong to the main window: typed in a dialog (even a modal one, while the turn
// belongs to a computer seat) they do only what that dialog's controls do with them.
bool Controller::inMainWindow(const QObject* watched) const {
  const auto* widget = qobject_cast<const QWidget*>(watched);
  return widget != nullptr && widget->window() == &forms_.mainWindow();
}

// Close boxes: the main window ends the program without writing, the start window ends it
// before anything is loaded, the others hide as their own buttons would (the set-up starts
// no game, the confirmation keeps its last answer).
bool Controller::closeWindow(QObject* window) {
  Windows& windows = game_.windows;
  if (forms_.isStartWindow(window) || window == &forms_.mainWindow()) {
    endProgram_(0);
    return false;
  }
  if (window == &forms_.setupWindow()) windows.setupWindow.visible = false;
  if (window == &forms_.hiScoreListWindow()) windows.hiScoreListWindow.visible = false;
  if (window == &forms_.announcementWindow()) windows.announcementWindow.visible = false;
  if (window == &forms_.confirmationWindow()) windows.confirmationWindow.visible = false;
  if (window == &forms_.aboutWindow()) windows.aboutWindow.visible = false;
  host_.sync();
  return false;
}

void Controller::exitProgram() {
  endProgram_(SaveOnExit(game_, dataFolder_) ? 0 : 1);
}

void Controller::bringMainWindowToFront() {
  forms_.mainWindow().raise();
  forms_.mainWindow().activateWindow();
}

}  // namespace ruvello
