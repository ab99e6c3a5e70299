// The dialogs belong to the main window: owned by it, opened at their designed places beside
// it and inside the screen, and the main window has the focus again after each modal one.

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <string>

#include "tests/app/app_fixture.h"
#include "ui/look.h"

namespace ruvello {
namespace {

using testing::WindowId;

using testing::AppTest;

struct Dialog {
  WindowId id;
  const char* name;
  QRect designedClient;  // pixels, the main window where it was designed
};

const Dialog kDialogs[] = {
    {WindowId::SetupWindow, "set-up", Twips(720, 1845, 2835, 3315)},
    {WindowId::HiScoreListWindow, "hi-score list", Twips(795, 405, 4905, 6255)},
    {WindowId::AnnouncementWindow, "announcement", Twips(1275, 2040, 4380, 1935)},
    {WindowId::ConfirmationWindow, "confirmation", Twips(765, 2175, 4380, 1935)},
    {WindowId::ResetQuestionWindow, "question before a reset", Twips(1050, 2625, 4380, 1815)},
    {WindowId::AboutWindow, "About", Twips(60, 345, 6120, 3315)},
};

const QPoint kMainWindowClient = Twips(60, 645, 0, 0).topLeft();

class DialogWindowsTest : public AppTest {
 protected:
  // Moves the main window so that its client area stands `moved` from its designed place.
  void MoveMainWindow(const QPoint& moved) {
    const QPoint client = form.surface->mapToGlobal(QPoint(0, 0));
    form.move(form.pos() + kMainWindowClient + moved - client);
    QCoreApplication::processEvents();
  }

  MainWindow& form = forms.mainWindow();
};

TEST_F(DialogWindowsTest, DialogsAreOwnedByTheMainWindowTheStartWindowIsNot) {
  EXPECT_EQ(forms.startWindow().parentWidget(), nullptr);
  EXPECT_EQ(forms.startWindow().windowType(), Qt::Window);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint) << "its dialogs go with it";
  for (const Dialog& dialog : kDialogs) {
    SCOPED_TRACE(dialog.name);
    QWidget& window = Widget(dialog.id);
    EXPECT_EQ(window.parentWidget(), &form);
    EXPECT_EQ(window.windowType(), Qt::Dialog);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    WhileOpen(dialog.id, [this](QWidget& opened) {
      ASSERT_NE(opened.windowHandle(), nullptr);
      EXPECT_EQ(opened.windowHandle()->transientParent(), form.windowHandle());
    });
  }
}

TEST_F(DialogWindowsTest, DialogsKeepTheirDesignedOffsetFromTheMovedMainWindow) {
  ASSERT_TRUE(Start());
  for (const QPoint moved : {QPoint(0, 0), QPoint(130, 70), QPoint(25, 5)}) {
    SCOPED_TRACE(std::to_string(moved.x()) + "," + std::to_string(moved.y()));
    MoveMainWindow(moved);
    ASSERT_EQ(form.surface->mapToGlobal(QPoint(0, 0)), kMainWindowClient + moved);
    for (const Dialog& dialog : kDialogs) {
      SCOPED_TRACE(dialog.name);
      WhileOpen(dialog.id, [&](QWidget& opened) {
        EXPECT_EQ(opened.geometry(), dialog.designedClient.translated(moved));
      });
    }
  }
}

TEST_F(DialogWindowsTest, DialogsOpenInsideTheAvailableAreaWhereverTheMainWindowStands) {
  ASSERT_TRUE(Start());
  const QRect available = form.screen()->availableGeometry();
  for (const QPoint corner :
       {available.bottomRight() - QPoint(60, 40), available.topLeft() - QPoint(500, 300)}) {
    SCOPED_TRACE(std::to_string(corner.x()) + "," + std::to_string(corner.y()));
    MoveMainWindow(corner - kMainWindowClient);
    for (const Dialog& dialog : kDialogs) {
      SCOPED_TRACE(dialog.name);
      WhileOpen(dialog.id, [&](QWidget& opened) {
        EXPECT_TRUE(available.contains(opened.frameGeometry()))
            << opened.frameGeometry().x() << "," << opened.frameGeometry().y();
      });
    }
  }
}

// Each modal window takes the focus itself when it opens and gives it back when it closes, by
// any of its ways out.
TEST_F(DialogWindowsTest, ModalWindowsTakeTheFocusAndGiveItBackToTheMainWindow) {
  ASSERT_TRUE(Start());
  const std::pair<WindowId, const char*> modals[] = {
      {WindowId::SetupWindow, "set-up"},
      {WindowId::AnnouncementWindow, "announcement"},
      {WindowId::ConfirmationWindow, "confirmation"},
      {WindowId::ResetQuestionWindow, "question before a reset"}};
  for (const auto& [id, name] : modals) {
    SCOPED_TRACE(name);
    WhileOpen(id, [](QWidget& opened) {
      EXPECT_TRUE(BecomesActive(opened));
      EXPECT_EQ(QApplication::activeModalWidget(), &opened);
    });
    EXPECT_TRUE(BecomesActive(form));
  }
}

}  // namespace
}  // namespace ruvello
