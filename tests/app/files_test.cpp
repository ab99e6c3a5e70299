#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>

#include <string>
#include <vector>

#include "store/game_file.h"
#include "tests/app/app_fixture.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/picture_strip.h"
#include "ui/look.h"
#include "view/main_view.h"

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
  WhenModal([this](QWidget*) { Click(forms.resetQuestionWindow().yesButton); });
  Click(forms.hiScoreListWindow().resetButton);  // "Reset", "Yes"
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

// The settings were saved as they changed; a Reset of the list waits for "&Exit".
TEST_F(FilesTest, TheCloseBoxKeepsTheChangedSettings) {
  ASSERT_TRUE(Start());
  const std::string hiScores = folder.Read("hi.dat");
  MainWindow& form = forms.mainWindow();
  form.diceSlowItem->trigger();  // "&Settings", "&Dices", "Slow"
  form.computerStrongItem->trigger();
  form.hiScoreListItem->trigger();
  WhenModal([this](QWidget*) { Click(forms.resetQuestionWindow().yesButton); });
  Click(forms.hiScoreListWindow().resetButton);  // "Reset", "Yes": kept only by "&Exit"
  form.close();
  EXPECT_EQ(endStatus, 0);
  EXPECT_EQ(folder.Read("cfg.dat"), CrlfLines({"1", "1", "1", "2"}));
  EXPECT_EQ(folder.Read("players.dat"), "2\r\n");
  EXPECT_EQ(folder.Read("hi.dat"), hiScores);
}

TEST_F(FilesTest, ClosingTheStartWindowEndsBeforeLoading) {
  forms.startWindow().close();
  EXPECT_EQ(endStatus, 0);
  EXPECT_FALSE(forms.mainWindow().isVisible());
}

TEST_F(FilesTest, MissingHiScoreFileIsReportedAndEndsTheProgram) {
  // The constructor has already seeded the file, so it is removed here, before Start() triggers
  // the loading.
  std::filesystem::remove(folder.path() / "hi.dat");
  QString shown;
  forms.startWindow().move(200, 150);  // moved by the player, with room around it for the message
  // Taken now, because the window is hidden by the time the message appears.
  const QRect startWindow = forms.startWindow().frameGeometry();
  WhenModal([this, &shown, startWindow](QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_FALSE(forms.startWindow().isVisible()) << "the start window is off the screen first";
    EXPECT_EQ(box->font(), WindowDefaultFont());
    // Allows 6 pixels of horizontal and vertical offset added together.
    EXPECT_LE((box->frameGeometry().center() - startWindow.center()).manhattanLength(), 6)
        << "it stands where the start window stood";
    shown = box->text();
    box->accept();
  });
  ::testing::internal::CaptureStderr();
  // Runs the message's modal loop; the handler above accepts it, and Start() then finds no main
  // window and returns false.
  EXPECT_FALSE(Start());
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(endStatus, 1);
  EXPECT_TRUE(shown.contains("hi.dat")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QString::fromStdString((folder.path() / "hi.dat").string())))
      << shown.toStdString();
  // The same message on the standard error, for a start from a terminal or a script.
  EXPECT_NE(printed.find("ruvello: " + shown.toStdString() + "\n"), std::string::npos) << printed;
}

// A game left in mid-turn: the next start asks, in the game's own message, and "Yes" shows the
// game as it stood, its dice and holds on the table; "No" starts empty.
TEST_F(FilesTest, AnUnfinishedGameIsOfferedAtTheNextStart) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    GameRecord record;
    record.setup = {{"Eva", "D2"}, ComputerLevel::Classic, true};
    record.moves = {ThrowMove{{}, {2, 2, 5, 5, 6, 1}},
                    ThrowMove{{true, true, true, true, false, false}, {2, 2, 5, 5, 5, 3}}};
    ASSERT_EQ(SaveGameFile(record, folder.path()), std::nullopt);
    Program next;
    std::filesystem::copy(folder.path() / kGameFileName, next.folder.path() / kGameFileName);
    QString asked;
    next.WhenModal([&asked, yes](QWidget* window) {
      auto* box = qobject_cast<QMessageBox*>(window);
      ASSERT_NE(box, nullptr);
      asked = box->text();
      EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Yes));
      box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    ASSERT_TRUE(next.Start());
    EXPECT_EQ(asked, "Continue the unfinished game of Eva and D2 (round 1 of 20)?");
    const MainWindow& form = next.forms.mainWindow();
    if (yes) {
      EXPECT_EQ(form.namePanels[0]->caption(), "Eva");
      EXPECT_EQ(form.throwsLeftLabel->text(), "1");
      EXPECT_TRUE(form.dice[1]->picture() == form.dieStrip.graphicCell(DieCell(2, kHeldVariant)));
      EXPECT_TRUE(form.dice[6]->picture() == form.dieStrip.graphicCell(DieCell(3, kPlainVariant)));
      EXPECT_FALSE(form.newGameItem->isEnabled()) << "a game is on";
    } else {
      EXPECT_EQ(form.namePanels[0]->caption(), "");
      EXPECT_TRUE(form.newGameItem->isEnabled());
      EXPECT_TRUE(std::filesystem::exists(next.folder.path() / "game.json.old"));
    }
  }
}

}  // namespace
}  // namespace ruvello
