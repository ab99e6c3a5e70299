// Renders every window of the game, in a few typical states, to PNG files for a person to look
// at: ruvello-screenshot DIR.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <vector>

#include "game/fake_host.h"
#include "game/game.h"
#include "ui/forms/form_set.h"
#include "ui/screenshot/scenes.h"

namespace {

using namespace ruvello;

// The old desktop's colour behind the menus that hang out of the window.
const QColor kDesktop(0x00, 0x80, 0x80);

class Shooter {
 public:
  explicit Shooter(QString folder) : folder_(std::move(folder)) {}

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
    QApplication::processEvents();
    save(window.grab(), name);
  }

  // Form1 with menus popped up, the menus drawn where they stand over the window.
  void menus(Form1& form, const std::vector<QMenu*>& open, const QString& name) {
    form.show();
    QApplication::processEvents();
    QMenu* top = open.front();
    const QRect item = form.menuBar()->actionGeometry(top->menuAction());
    form.menuBar()->setActiveAction(top->menuAction());
    QApplication::processEvents();
    top->popup(form.menuBar()->mapToGlobal(item.bottomLeft() + QPoint(0, 1)));
    QApplication::processEvents();
    for (std::size_t level = 1; level < open.size(); ++level) {
      QMenu* parent = open[level - 1];
      QMenu* sub = open[level];
      parent->setActiveAction(sub->menuAction());
      QApplication::processEvents();
      if (!sub->isVisible()) {
        const QRect at = parent->actionGeometry(sub->menuAction());
        sub->popup(parent->mapToGlobal(at.topRight()));
        QApplication::processEvents();
      }
    }
    const QPoint origin = form.geometry().topLeft();
    QRect canvas(QPoint(0, 0), form.size());
    for (QMenu* menu : open) canvas |= menu->geometry().translated(-origin);
    const qreal ratio = form.devicePixelRatioF();
    QPixmap picture(canvas.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(kDesktop);
    {
      QPainter painter(&picture);
      painter.translate(-canvas.topLeft());
      painter.drawPixmap(QPoint(0, 0), form.grab());
      for (QMenu* menu : open)
        painter.drawPixmap(menu->geometry().topLeft() - origin, menu->grab());
    }
    save(picture, name);
    for (QMenu* menu : std::vector<QMenu*>(open.rbegin(), open.rend())) menu->hide();
    form.menuBar()->setActiveAction(nullptr);
    QApplication::processEvents();
  }

  bool ok() const { return ok_; }

 private:
  QString folder_;
  bool ok_ = true;
};

void HideAll(FormSet& forms) {
  for (QWidget* window : std::initializer_list<QWidget*>{
           &forms.form1(), &forms.form2(), &forms.form3(), &forms.form4(), &forms.form5(),
           &forms.form6(), &forms.form7()}) {
    window->hide();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: ruvello-screenshot DIR\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "ruvello-screenshot: cannot create %s\n", argv[1]);
    return 1;
  }
  Shooter shoot(folder);
  FormSet forms;

  {
    FakeHost host;
    Game game(host);
    screenshot::SetUpStart(game);
    forms.sync(game.windows);
    shoot.window(forms.form7(), QStringLiteral("form7-start"));
    shoot.window(forms.form1(), QStringLiteral("form1-start"));
    Form1& form1 = forms.form1();
    shoot.menus(form1, {form1.arkivMenu}, QStringLiteral("menu-file"));
    shoot.menus(form1, {form1.instMenu, form1.taMenu}, QStringLiteral("menu-settings-dices"));
    shoot.menus(form1, {form1.instMenu, form1.daMenu}, QStringLiteral("menu-settings-delay"));
    shoot.menus(form1, {form1.mmMenu}, QStringLiteral("menu-about"));
    shoot.window(forms.form3(), QStringLiteral("form3-hiscores"));
    shoot.window(forms.form5(), QStringLiteral("form5-undo"));
    shoot.window(forms.form6(), QStringLiteral("form6-about"));
    game.windows.Form6.Image1 = game.windows.Form6.Image3;  // after one click on the picture
    forms.sync(game.windows);
    shoot.window(forms.form6(), QStringLiteral("form6-about-picture-b"));
    HideAll(forms);
  }
  {
    FakeHost host;
    Game game(host);
    screenshot::SetUpGameInProgress(game);
    forms.sync(game.windows);
    shoot.window(forms.form1(), QStringLiteral("form1-game"));
    game.windows.Form2.Check[2].value = 0;
    shoot.window(forms.form2(), QStringLiteral("form2-players"));
    HideAll(forms);
  }
  {
    FakeHost host;
    Game game(host);
    screenshot::SetUpGameOver(game);
    forms.sync(game.windows);
    shoot.window(forms.form1(), QStringLiteral("form1-end"));
    shoot.window(forms.form4(), QStringLiteral("form4-announcement"));
    HideAll(forms);
  }
  return shoot.ok() ? 0 : 1;
}
