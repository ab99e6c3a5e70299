/*
 * Drives the whole program for a test through its real windows: it seeds a data folder, starts the
 * controller, then sends clicks, keys and mouse moves as a player would. A modal window holds up
 * the call that opened it, so its answer is prepared beforehand with WhenModal or AnswerAll and
 * runs from a timer inside the modal loop; NewGame and WhileOpen build on this. Dice come first
 * from the faces a test queued, then from a fixed generator, so runs repeat.
 */
#include "tests/app/app_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include "game/categories.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"

namespace ruvello::testing {

namespace {

std::string DefaultFile(const char* name) {
  return TempFolder::ReadFile(std::filesystem::path(RUVELLO_SOURCE_DIR) / "store/defaults" / name);
}

}  // namespace

// Members are built in the order of their declaration, so host comes before game and is attached
// to it in the body. faces_ and next_ come after controller, so the random source must not be
// called until the body runs. A test can still replace the data files before it calls Start.
Program::Program()
    : host(forms,
           [this] {
             if (!faces_.empty()) {
               const int face = faces_.front();
               faces_.pop_front();
               // The middle of the face's sixth of the range from 0 to 1: face 1 gives about 0.083
               // and face 6 about 0.917, well away from the neighbouring faces.
               return (face - 0.5) / 6.0;
             }
             next_ = next_ * 6364136223846793005ULL + 1442695040888963407ULL;
             // The shift leaves 53 bits, as many as a double holds exactly, so the result starts
             // at 0 and stays below 1.
             return static_cast<double>(next_ >> 11) * 0x1.0p-53;
           }),
      game(host),
      controller(game, forms, host, folder.path(), [this](int status) { endStatus = status; }) {
  host.attach(game);
  folder.Write("cfg.dat", DefaultFile("cfg.dat"));
  folder.Write("hi.dat", DefaultFile("hi.dat"));
  controller.start();
}

Program::~Program() {
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
}

bool Program::Start() {
  Click(forms.startWindow().okButton);
  if (!forms.mainWindow().isVisible()) return false;
  // Shortcuts need the main window active.
  return QTest::qWaitForWindowActive(&forms.mainWindow());
}

void Program::NewGame(const std::vector<std::string>& names) {
  WhenModal([this, names](const QWidget* window) {
    EXPECT_EQ(window, &forms.setupWindow());
    SetupWindow& setup = forms.setupWindow();
    for (int seat = 1; seat <= 4; ++seat) {
      const std::string name = seat <= static_cast<int>(names.size()) ? names[seat - 1] : "";
      const bool computer = name == "D" + std::to_string(seat);
      // A click toggles, so it is made only where the box differs from what is wanted. Ticking it
      // writes the computer's name, so that name is not typed below.
      if (setup.computerBoxes[seat]->isChecked() != computer) {
        QTest::mouseClick(setup.computerBoxes[seat], Qt::LeftButton, {},
                          QPoint(6, setup.computerBoxes[seat]->height() / 2));
      }
      if (!computer && setup.nameBoxes[seat]->text().toStdString() != name) {
        // For an empty name keyClicks sends nothing, so the old text has to be deleted by a key of
        // its own.
        setup.nameBoxes[seat]->selectAll();
        QTest::keyClick(setup.nameBoxes[seat], Qt::Key_Delete);
        QTest::keyClicks(setup.nameBoxes[seat], QString::fromStdString(name));
      }
    }
    Click(setup.okButton);
  });
  QTest::keyClick(&forms.mainWindow(), Qt::Key_F2);
}

void Program::Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton);
}

void Program::Hover(QWidget* widget) {
  const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
  QMouseEvent move(QEvent::MouseMove, inside, widget->mapToGlobal(inside), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

void Program::Type(char key) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(
      focus != nullptr && focus->window() == &forms.mainWindow() ? focus : &forms.mainWindow(),
      key);
}

void Program::WhenModal(std::function<void(QWidget*)> answer) {
  auto* timer = new QTimer;
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      // Stopped before the answer runs, since the answer may wait in an event loop of its own and
      // would be called again from there. deleteLater keeps the timer, and the function connected
      // to it, alive until this call is over.
      timer->stop();
      timer->deleteLater();
      answer(modal);
    }
  });
  timer->start();
}

void Program::AnswerAll(bool confirmYes) {
  auto* timer = new QTimer;
  // A second call deletes the earlier timer, so the latest choice holds. answerer_ is the last
  // member and so the first destroyed: the timer is gone before the windows it looks at.
  answerer_.reset(timer);
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, timer, [this, confirmYes] {
    if (forms.announcementWindow().isVisible()) {
      announcements.push_back(forms.announcementWindow().message->caption().toStdString());
      Click(forms.announcementWindow().okButton);
    }
    if (forms.confirmationWindow().isVisible()) {
      ++confirmations;
      Click(confirmYes ? forms.confirmationWindow().yesButton
                       : forms.confirmationWindow().noButton);
    }
  });
  timer->start();
}

QWidget& Program::Widget(WindowId dialog) {
  switch (dialog) {
    case WindowId::SetupWindow:
      return forms.setupWindow();
    case WindowId::HiScoreListWindow:
      return forms.hiScoreListWindow();
    case WindowId::AnnouncementWindow:
      return forms.announcementWindow();
    case WindowId::ConfirmationWindow:
      return forms.confirmationWindow();
    case WindowId::ResetQuestionWindow:
      return forms.resetQuestionWindow();
    case WindowId::AboutWindow:
      break;
  }
  return forms.aboutWindow();
}

void Program::WhileOpen(WindowId dialog, const std::function<void(QWidget&)>& whileOpen) {
  QWidget& window = Widget(dialog);
  // References are enough here: the modal cases below return after their window has closed, and
  // the other two call this directly.
  const auto lookAndClose = [&window, &whileOpen](QWidget*) {
    whileOpen(window);
    if (window.isVisible()) window.close();
  };
  MainWindow& form = forms.mainWindow();
  switch (dialog) {
    case WindowId::SetupWindow:
      WhenModal(lookAndClose);
      form.newGameItem->trigger();
      return;
    case WindowId::HiScoreListWindow:
      form.hiScoreListItem->trigger();
      lookAndClose(&window);
      return;
    case WindowId::AboutWindow:
      form.aboutItem->trigger();
      lookAndClose(&window);
      return;
    case WindowId::AnnouncementWindow:
      WhenModal(lookAndClose);
      host.announce("Player:EVA reached the 1 place!");
      return;
    case WindowId::ConfirmationWindow:
      WhenModal(lookAndClose);
      lastAnswerKept = host.confirmEntry();
      return;
    case WindowId::ResetQuestionWindow:
      WhenModal(lookAndClose);
      lastAnswerReset = host.confirmResetHiScores();
      return;
  }
}

bool Program::BecomesActive(const QWidget& window) {
  return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

void Program::Press(QWidget& window, Qt::Key key) {
  ASSERT_TRUE(BecomesActive(window)) << window.objectName().toStdString();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  ASSERT_EQ(focus->window(), &window);
  QTest::keyClick(focus, key);
}

std::string Program::Cell(int player, int row) {
  return forms.mainWindow().column(player)[row]->caption().toStdString();
}

}  // namespace ruvello::testing
