// Renders every window of the game, in a few typical states, to PNG files for a person to look
// at: ruvello-screenshot DIR [LANGUAGE].

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/categories.h"
#include "game/game.h"
#include "game/text.h"
#include "tests/support/fake_host.h"
#include "ui/kit/tip_window.h"
#include "ui/screenshot/scenes.h"
#include "ui/translation.h"
#include "ui/windows/main_window_tips.h"
#include "ui/windows/window_set.h"

namespace {

using namespace ruvello;

// The old desktop's colour behind the menus that hang out of the window.
const QColor kDesktop(0x00, 0x80, 0x80);

// `form` with the pop-ups that stand over it (menus, a tip) drawn where they stand, on the
// desktop's colour wherever they reach beyond it.
QPixmap WithPopups(QWidget& form, const std::vector<QWidget*>& popups) {
  // The geometry of a top-level window leaves out its frame and is in screen coordinates, as a
  // pop-up's is, so subtracting this origin puts both in the form's coordinates.
  const QPoint origin = form.geometry().topLeft();
  QRect canvas(QPoint(0, 0), form.size());
  // The canvas can grow to the left or upwards too. A 600 by 400 form at (100, 100) with a 200 by
  // 300 menu at (80, 120) gives a canvas from (-20, 0), 620 by 400.
  for (QWidget* popup : popups) canvas |= popup->geometry().translated(-origin);
  const qreal ratio = form.devicePixelRatioF();
  // The pixmap is sized in device pixels, so 620 by 400 becomes 1240 by 800 at ratio 2. With the
  // ratio set on it, the painting below stays in logical pixels.
  QPixmap picture(canvas.size() * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(kDesktop);
  QPainter painter(&picture);
  // Brings the canvas corner to the pixmap's (0, 0): a corner at (-20, 0) moves everything 20 to
  // the right.
  painter.translate(-canvas.topLeft());
  // Pop-ups are windows of their own, so grabbing the form does not include them.
  painter.drawPixmap(QPoint(0, 0), form.grab());
  // Later pop-ups are painted over earlier ones, so a sub-menu has to follow its parent in the
  // list.
  for (QWidget* popup : popups) {
    painter.drawPixmap(popup->geometry().topLeft() - origin, popup->grab());
  }
  return picture;
}

// Brings a window into the state wanted, grabs it and writes it to the folder. A failed write is
// remembered in ok_ and the run goes on, so one bad file does not cost the remaining pictures.
// Windows stay shown after their picture; the caller hides them.
class Shooter {
 public:
  explicit Shooter(QString folder) : folder_(std::move(folder)) {}

  // The path goes to standard output only once the file is written; a failure is reported on
  // standard error.
  bool save(const QPixmap& picture, const QString& name) {
    const QString file = QDir(folder_).filePath(name + QStringLiteral(".png"));
    if (picture.save(file, "PNG")) {
      std::printf("%s\n", file.toUtf8().constData());
      return true;
    }
    std::fprintf(stderr, "ruvello-screenshot: cannot write %s\n", file.toUtf8().constData());
    ok_ = false;
    return false;
  }

  // A window as it stands on the screen, without the title bar that the system adds.
  void window(QWidget& window, const QString& name) {
    window.show();
    // Lets the pending show, layout and paint events run, so that the grab finds the window
    // settled.
    QApplication::processEvents();
    save(window.grab(), name);
  }

  // The main window with menus popped up, the menus drawn where they stand over the window.
  void menus(MainWindow& form, const std::vector<QMenu*>& open, const QString& name) {
    form.show();
    QApplication::processEvents();
    // The list is one chain from a menu of the menu bar down to the deepest sub-menu, and must not
    // be empty.
    QMenu* top = open.front();
    const QRect item = form.menuBar()->actionGeometry(top->menuAction());
    form.menuBar()->setActiveAction(top->menuAction());
    QApplication::processEvents();
    // QRect's bottom is the last row inside it: an item 20 high from row 0 ends at row 19, so the
    // extra pixel opens the menu at row 20, just below.
    top->popup(form.menuBar()->mapToGlobal(item.bottomLeft() + QPoint(0, 1)));
    QApplication::processEvents();
    for (std::size_t level = 1; level < open.size(); ++level) {
      QMenu* parent = open[level - 1];
      QMenu* sub = open[level];
      parent->setActiveAction(sub->menuAction());
      QApplication::processEvents();
      // Making the item active may already have opened the sub-menu; if not, it is opened here at
      // the item's top right corner.
      if (!sub->isVisible()) {
        const QRect at = parent->actionGeometry(sub->menuAction());
        sub->popup(parent->mapToGlobal(at.topRight()));
        QApplication::processEvents();
      }
    }
    save(WithPopups(form, std::vector<QWidget*>(open.begin(), open.end())), name);
    // Closes the deepest menu first, then clears the menu bar's highlight, so that neither shows
    // in the next picture.
    for (QMenu* menu : std::vector<QMenu*>(open.rbegin(), open.rend())) menu->hide();
    form.menuBar()->setActiveAction(nullptr);
    QApplication::processEvents();
  }

  // The main window with the tip of `control` showing, as the mouse resting on it shows it.
  void tip(MainWindow& form, QWidget& control, const QString& name) {
    form.show();
    QApplication::processEvents();
    const QPoint inside(control.width() / 2, control.height() / 2);
    // The event is sent straight to the control, so neither a real mouse nor the usual delay is
    // needed. It carries the control's centre in both local and screen coordinates.
    QHelpEvent rest(QEvent::ToolTip, inside, control.mapToGlobal(inside));
    QApplication::sendEvent(&control, &rest);
    QApplication::processEvents();
    save(WithPopups(form, {&form.tips->tipWindow()}), name);
    // Tells the control that the mouse has gone, as after a real rest, before the next picture.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&control, &leave);
    QApplication::processEvents();
  }

  // The main window with the keyboard focus on `control`, its mark drawn.
  void focus(MainWindow& form, QWidget& control, const QString& name) {
    form.show();
    // A widget has the focus only while its window is active, so the window is activated before
    // the focus is set.
    form.activateWindow();
    QApplication::processEvents();
    // The Tab reason counts as keyboard use, without which some styles leave out the focus mark.
    control.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    save(form.grab(), name);
  }

  bool ok() const { return ok_; }

 private:
  QString folder_;
  bool ok_ = true;
};

// The scenes share one set of windows, so those shown in one are hidden before the next begins.
// Hiding a window that is already hidden does nothing.
void HideAll(WindowSet& forms) {
  for (QWidget* window : std::initializer_list<QWidget*>{
           &forms.mainWindow(), &forms.setupWindow(), &forms.hiScoreListWindow(),
           &forms.announcementWindow(), &forms.confirmationWindow(), &forms.resetQuestionWindow(),
           &forms.aboutWindow(), &forms.startWindow(), &forms.hintWindow(), &forms.rulesWindow(),
           &forms.reviewWindow(), &forms.statisticsWindow()}) {
    window->hide();
  }
}

}  // namespace

// Returns 2 for a wrong command line, 1 when the translation, the folder or a picture fails, and 0
// when everything was written.
int main(int argc, char** argv) {
  // Takes Qt's own options, such as -platform, out of argc and argv, so the count below sees only
  // the program's arguments.
  QApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: ruvello-screenshot DIR [LANGUAGE]\n");
    return 2;
  }
  // In the language named (en, de, fr, sv, es), from the translations the build made.
  const std::optional<std::string_view> language =
      argc == 3 ? LanguageOfLocale(argv[2]) : std::optional<std::string_view>(kEnglish);
  if (!language) {
    std::fprintf(stderr, "ruvello-screenshot: the game does not speak \"%s\"\n", argv[2]);
    return 2;
  }
  const Translation translation(*language, std::filesystem::path(RUVELLO_QM_DIR) /
                                               ("ruvello_" + std::string(*language) + ".qm"));
  // Stops if the language in effect is not the one asked for, rather than fill the folder with
  // pictures in the wrong language.
  if (translation.language() != *language) return 1;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // Makes missing parent folders too, and succeeds if the folder is already there.
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "ruvello-screenshot: cannot create %s\n", argv[1]);
    return 1;
  }
  Shooter shoot(folder);
  // Built after the translation, so that the windows take their texts from it, and destroyed
  // before it.
  WindowSet forms;

  {
    FakeHost host;
    Game game(host);
    // Each scene has its own host and game but reuses the windows. The model is reset within the
    // call, then filled by the set-up, and sync must follow before the windows show the new state.
    screenshot::SetUpStart(game, forms.model() = {});
    forms.sync(game);
    shoot.window(forms.startWindow(), QStringLiteral("start-window"));
    shoot.window(forms.mainWindow(), QStringLiteral("main-window-start"));
    MainWindow& mainWindow = forms.mainWindow();
    shoot.menus(mainWindow, {mainWindow.fileMenu}, QStringLiteral("menu-file"));
    shoot.menus(mainWindow, {mainWindow.settingsMenu, mainWindow.diceSpeedMenu},
                QStringLiteral("menu-settings-dices"));
    shoot.menus(mainWindow, {mainWindow.settingsMenu, mainWindow.computerDelayMenu},
                QStringLiteral("menu-settings-delay"));
    shoot.menus(mainWindow, {mainWindow.settingsMenu, mainWindow.computerPlayersMenu},
                QStringLiteral("menu-settings-players"));
    shoot.menus(mainWindow, {mainWindow.settingsMenu, mainWindow.languageMenu},
                QStringLiteral("menu-settings-language"));
    shoot.menus(mainWindow, {mainWindow.helpMenu}, QStringLiteral("menu-about"));
    shoot.window(forms.hiScoreListWindow(), QStringLiteral("hi-score-list-window"));
    shoot.window(forms.confirmationWindow(), QStringLiteral("confirmation-window"));
    shoot.window(forms.resetQuestionWindow(), QStringLiteral("reset-question-window"));
    shoot.window(forms.aboutWindow(), QStringLiteral("about-window"));
    AboutWindowModel& about = forms.model().aboutWindow;
    about.swapPicture = about.nextPictureStore;  // after one click on the picture
    // The model was changed directly, so the windows need another sync to show it.
    forms.sync(game);
    shoot.window(forms.aboutWindow(), QStringLiteral("about-window-card-table"));
    shoot.window(forms.rulesWindow(), QStringLiteral("rules-window"));
    HideAll(forms);
  }
  {
    FakeHost host;
    Game game(host);
    screenshot::SetUpGameInProgress(game, forms.model() = {});
    forms.sync(game);
    shoot.window(forms.mainWindow(), QStringLiteral("main-window-game"));
    MainWindow& mainWindow = forms.mainWindow();
    shoot.tip(mainWindow, *mainWindow.categoryButton(Category::House),
              QStringLiteral("main-window-tip"));
    // The set-up as the players of the game typed themselves in.
    forms.setupWindow().nameBoxes[1]->setText(QStringLiteral("EVA"));
    forms.setupWindow().nameBoxes[2]->setText(QStringLiteral("BOB"));
    shoot.window(forms.setupWindow(), QStringLiteral("setup-window"));
    // Out of the way before the focus pictures, which need the main window to be the active one.
    forms.setupWindow().hide();
    shoot.focus(mainWindow, *mainWindow.throwButton, QStringLiteral("focus-throw"));
    shoot.focus(mainWindow, *mainWindow.categoryButton(Category::FourOfAKind),
                QStringLiteral("focus-category"));
    shoot.focus(mainWindow, *mainWindow.resetHoldButton, QStringLiteral("focus-reset-hold"));
    shoot.focus(mainWindow, *mainWindow.undoButton, QStringLiteral("focus-undo"));
    HideAll(forms);
  }
  {
    FakeHost host;
    Game game(host);
    screenshot::SetUpHint(game, forms.model() = {});
    forms.sync(game);
    shoot.window(forms.mainWindow(), QStringLiteral("main-window-hint"));
    shoot.window(forms.hintWindow(), QStringLiteral("hint-window"));
    HideAll(forms);
  }
  {
    FakeHost host;
    Game game(host);
    // The set-up runs inside this call and returns the text to announce, so the model is ready for
    // the sync that follows.
    forms.announcementWindow().setText(screenshot::SetUpGameOver(game, forms.model() = {}));
    forms.sync(game);
    shoot.window(forms.mainWindow(), QStringLiteral("main-window-end"));
    shoot.window(forms.announcementWindow(), QStringLiteral("announcement-window"));
    HideAll(forms);
  }
  {
    FakeHost host(5);
    host.recordRepaints = false;
    Game game(host);
    screenshot::SetUpReview(game, forms.model() = {});
    forms.sync(game);
    shoot.window(forms.reviewWindow(), QStringLiteral("review-window"));
    HideAll(forms);
  }
  {
    FakeHost host;
    Game game(host);
    screenshot::SetUpStatistics(game, forms.model() = {});
    forms.sync(game);
    shoot.window(forms.statisticsWindow(), QStringLiteral("statistics-window"));
    HideAll(forms);
  }
  // A single failed picture makes the whole run fail, though the others have been written.
  return shoot.ok() ? 0 : 1;
}
