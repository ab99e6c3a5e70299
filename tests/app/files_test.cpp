#include <QAction>
#include <QApplication>
#include <QMessageBox>

#include <string>
#include <vector>

#include "tests/app/app_fixture.h"
#include "ui/kit/button_3d.h"
#include "ui/look.h"

namespace ruvello {
namespace {

using testing::AppTest;
using testing::CrlfLines;

class FilesTest : public AppTest {};

TEST_F(FilesTest, ExitWritesBothFiles) {
  ASSERT_TRUE(Start());
  forms.mainWindow().delayShortItem->trigger();
  forms.mainWindow().tipItem->trigger();
  forms.mainWindow().hiScoreListItem->trigger();
  Click(forms.hiScoreListWindow().resetButton);  // "Reset"
  forms.mainWindow().exitItem->trigger();
  EXPECT_EQ(endStatus, 0);
  EXPECT_EQ(folder.Read("cfg.dat"), CrlfLines({"1", "0", "2", "3"}));
  std::vector<std::string> reset;
  for (int row = 1; row <= 100; ++row) {
    reset.emplace_back("000");
    reset.emplace_back("ABC");
  }
  EXPECT_EQ(folder.Read("hi.dat"), CrlfLines(reset));
}

// The first set-up of a start opens as the last game started: its names, with the "Computer"
// box ticked where the name is the one that box writes. The game started is kept for the next.
TEST_F(FilesTest, TheSetUpOpensAsTheLastGameStarted) {
  folder.Write("names.json", "{\"names\":[\"Eva\",\"D2\",\"D1\"]}\r\n");
  ASSERT_TRUE(Start());
  std::vector<std::string> names;
  std::vector<bool> ticked;
  WhenModal([&](QWidget*) {
    SetupWindow& setup = forms.setupWindow();
    for (int seat = 1; seat <= 4; ++seat) {
      names.push_back(setup.nameBoxes[seat]->text().toStdString());
      ticked.push_back(setup.computerBoxes[seat]->isChecked());
    }
    setup.nameBoxes[1]->setText(QString::fromUtf8("Bo\xC3\xAB\nlle"));
    Click(setup.okButton);
  });
  QTest::keyClick(&forms.mainWindow(), Qt::Key_F2);
  EXPECT_EQ(names, (std::vector<std::string>{"Eva", "D2", "D1", ""}));
  EXPECT_EQ(ticked, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(game.state.playerCount, 3);
  EXPECT_EQ(game.state.playerNames[3], "D1");
  EXPECT_EQ(folder.Read("names.json"), CrlfLines({"{\"names\":[\"Bo\xC3\xAB\",\"D2\",\"D1\"]}"}));
}

TEST_F(FilesTest, CloseBoxEndsWithoutWriting) {
  ASSERT_TRUE(Start());
  const std::string settings = folder.Read("cfg.dat");
  forms.mainWindow().diceFastItem->trigger();
  forms.mainWindow().close();
  EXPECT_EQ(endStatus, 0);
  EXPECT_EQ(folder.Read("cfg.dat"), settings);
}

TEST_F(FilesTest, ClosingTheStartWindowEndsBeforeLoading) {
  forms.startWindow().close();
  EXPECT_EQ(endStatus, 0);
  EXPECT_FALSE(forms.mainWindow().isVisible());
}

TEST_F(FilesTest, MissingHiScoreFileIsReportedAndEndsTheProgram) {
  std::filesystem::remove(folder.path() / "hi.dat");
  QString shown;
  forms.startWindow().move(200, 150);  // moved by the player, with room around it for the message
  const QRect startWindow = forms.startWindow().frameGeometry();
  WhenModal([this, &shown, startWindow](QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_FALSE(forms.startWindow().isVisible()) << "the start window is off the screen first";
    EXPECT_EQ(box->font(), WindowDefaultFont());
    EXPECT_LE((box->frameGeometry().center() - startWindow.center()).manhattanLength(), 6)
        << "it stands where the start window stood";
    shown = box->text();
    box->accept();
  });
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(Start());
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(endStatus, 1);
  EXPECT_TRUE(shown.contains("hi.dat")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QString::fromStdString((folder.path() / "hi.dat").string())))
      << shown.toStdString();
  // The same message on the standard error, for a start from a terminal or a script.
  EXPECT_NE(printed.find("ruvello: " + shown.toStdString() + "\n"), std::string::npos) << printed;
}

}  // namespace
}  // namespace ruvello
