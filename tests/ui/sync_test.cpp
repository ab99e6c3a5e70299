// Drawing the window model: each window's sync brings its controls in line with the model and
// touches nothing that already agrees.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include "game/categories.h"
#include "game/game.h"
#include "game/hints.h"
#include "game/sheet.h"
#include "tests/support/fake_host.h"
#include "tests/ui/qt_printers.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/list_box.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"
#include "ui/windows/window_set.h"
#include "view/hover.h"

namespace ruvello {
namespace {

// Google Test builds a fresh fixture for each test, so no game, model or window carries over. The
// tests write to game.state or to forms.model(), call sync(), and then read the widgets.
class SyncTest : public ::testing::Test {
 protected:
  // Seats count from 1. Giving seat 1 the turn decides which name panel is coloured and whose used
  // categories lose their buttons.
  SyncTest() { game.state.currentPlayer = 1; }

  void sync() { forms.sync(game); }

  // Must stay above game, which takes the host when it is constructed: members are built in the
  // order declared and destroyed in reverse, so the host outlives the game.
  FakeHost host;
  Game game{host};
  WindowSet forms;
};

TEST_F(SyncTest, ScoreBoardShowsEntriesNamesAndOpenCategories) {
  game.state.playerNames[1] = "EVA";
  game.state.playerNames[2] = "D2";
  RecordScore(game, 1, 24, Category::Sixes);
  RecordScore(game, 2, 0, Category::Zumbo);
  // Seat 1 has the one entry of 24, so its sum and its total both come to 24. The form's columns
  // count from 0, so seat 1 is scoreColumns[0].
  ShowSums(game, 1);
  game.state.hiScores[1] = {312, "EVA"};
  sync();
  MainWindow& form = forms.mainWindow();
  EXPECT_EQ(form.scoreColumns[0][RowOf(Category::Sixes)]->caption(), QStringLiteral("24"));
  EXPECT_EQ(form.scoreColumns[0][kSumRow]->caption(), QStringLiteral("24"));
  EXPECT_EQ(form.scoreColumns[0][kTotalRow]->caption(), QStringLiteral("24"));
  EXPECT_EQ(form.scoreColumns[1][RowOf(Category::Zumbo)]->caption(), QStringLiteral("0"));
  // Seat 3 has not used Zumbo, so its cell is empty, while seat 2's entry of nothing reads "0".
  // The two must stay distinguishable.
  EXPECT_EQ(form.scoreColumns[2][RowOf(Category::Zumbo)]->caption(), QString());
  EXPECT_EQ(form.namePanels[0]->caption(), QStringLiteral("EVA"));
  EXPECT_EQ(form.namePanels[0]->backColour(), QColor(0x00, 0x80, 0x80));
  EXPECT_EQ(form.namePanels[1]->backColour(), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(form.topTenPanels[0]->caption(), QStringLiteral("EVA 312"));
  EXPECT_EQ(form.topTenPanels[1]->caption(), QStringLiteral("ABC 000"));
  // Only the buttons of the seat on turn count: Sixes is hidden because seat 1 used it, and Zumbo
  // stays although seat 2 has used it.
  for (int button = 0; button < kCategoriesPerPlayer; ++button) {
    SCOPED_TRACE(button);
    EXPECT_EQ(form.categoryButtons[static_cast<std::size_t>(button)]->isHidden(),
              static_cast<Category>(button) == Category::Sixes);
  }
}

TEST_F(SyncTest, DiceMarksPreviewAndButtonsFollowTheStateAndTheModel) {
  MainWindowModel& model = forms.model().mainWindow;
  for (int die = 1; die <= kDiceCount; ++die) {
    game.state.dice[die] = static_cast<std::int16_t>(die);
  }
  game.state.held[3] = 1;
  // Reads the dice, so the faces have to be set first.
  MarkScoringCategories(game);
  // The example goes into the window model, not the game state, so this test covers both sources
  // that sync() draws from.
  ShowExample(model, game.state.settings, Category::House);
  game.state.lastEntry = LastEntry{1, Category::Chance, {}};
  game.state.phase = Phase::GameOver;  // "Throw" hidden, it and "Reset hold" disabled
  game.state.currentPlayer = 2;
  // The count is kept per seat. The label has to show 5 because seat 2 is now on turn.
  game.state.throwsLeft[2] = 5;
  model.undoHint.visible = true;
  model.resetHoldHint.visible = true;
  sync();
  MainWindow& form = forms.mainWindow();
  for (int die = 1; die <= kDiceCount; ++die) {
    SCOPED_TRACE(die);
    // Die n was given face n, so the one number serves as both the index of the die and the face
    // of its picture. Only die 3 is held and takes the held variant.
    EXPECT_TRUE(form.dice[die]->picture() ==
                form.dieStrip.graphicCell(DieCell(die, die == 3 ? kHeldVariant : kPlainVariant)));
  }
  // 1 2 3 4 5 6 marks the three straights and nothing else.
  for (int button = 0; button < kCategoriesPerPlayer; ++button) {
    // Scoring points is not enough for a mark: these dice would also score in Ones and Chance, yet
    // those captions stay black.
    const bool straight = button >= 12 && button <= 14;
    EXPECT_EQ(form.categoryButtons[static_cast<std::size_t>(button)]->foreColour(),
              straight ? QColor(0x80, 0x00, 0x00) : QColor(Qt::black))
        << "button " << button;
  }
  // The example for House is three threes and two fives; 0 stands for the sixth place, which shows
  // no picture.
  const int house[] = {3, 3, 3, 5, 5, 0};
  for (int i = 0; i < kDiceCount; ++i) {
    const Picture& shown = form.previewDice[static_cast<std::size_t>(i)]->picture();
    if (house[i] == 0) {
      EXPECT_TRUE(shown.isNull());
    } else {
      EXPECT_TRUE(shown == form.smallDieStrip.graphicCell(SmallDieCell(house[i])));
    }
  }
  EXPECT_FALSE(form.undoButton->isHidden());
  EXPECT_TRUE(form.throwButton->isHidden());
  EXPECT_FALSE(form.throwButton->isEnabled());
  EXPECT_FALSE(form.resetHoldButton->isEnabled());
  EXPECT_EQ(form.throwsLeftLabel->text(), QStringLiteral("5"));
  EXPECT_FALSE(form.undoHint->isHidden());
  EXPECT_FALSE(form.resetHoldHint->isHidden());
}

TEST_F(SyncTest, MenuMarksFollowTheSettingsAndAnUnchangedModelChangesNothing) {
  // Both switches are off, and one choice is made for each group, so exactly one speed item and
  // one delay item may be checked.
  game.state.settings = {false, false, DiceSpeed::Fast, ComputerDelay::Short};
  game.state.phase = Phase::AfterThrow;  // a game is played: no "&New game"
  sync();
  MainWindow& form = forms.mainWindow();
  EXPECT_FALSE(form.undoWithComputerItem->isChecked());
  EXPECT_FALSE(form.tipItem->isChecked());
  EXPECT_FALSE(form.diceSlowItem->isChecked());
  EXPECT_FALSE(form.diceMediumItem->isChecked());
  EXPECT_TRUE(form.diceFastItem->isChecked());
  EXPECT_FALSE(form.delayLongItem->isChecked());
  EXPECT_FALSE(form.delayMediumItem->isChecked());
  EXPECT_TRUE(form.delayShortItem->isChecked());
  EXPECT_FALSE(form.newGameItem->isEnabled());
  EXPECT_TRUE(form.hiScoreListItem->isEnabled());

  // The spies are attached after the first sync, so they count only what the second one does. They
  // are held by pointer because a QSignalSpy is a QObject and cannot be copied or moved.
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (QAction* action : form.findChildren<QAction*>()) {
    spies.push_back(std::make_unique<QSignalSpy>(action, &QAction::changed));
  }
  // Catches a list that is emptied and filled again with the same lines, which comparing its text
  // would not reveal.
  QSignalSpy listInserts(forms.hiScoreListWindow().list->model(),
                         &QAbstractItemModel::rowsInserted);
  sync();
  for (const auto& spy : spies) EXPECT_EQ(spy->count(), 0);
  EXPECT_EQ(listInserts.count(), 0);
}

TEST_F(SyncTest, ThrowTakesTheFocusWhenAsked) {
  MainWindow& form = forms.mainWindow();
  // The window has to be shown before it can be made active, and hasFocus() is true only for a
  // widget in the active window.
  forms.model().mainWindow.visible = true;
  sync();
  QApplication::setActiveWindow(&form);
  // Puts the focus elsewhere first, so that finding it on "Throw" afterwards can only come from
  // the request.
  form.categoryButtons[0]->setFocus();
  forms.model().mainWindow.throwFocusRequested = true;
  sync();
  EXPECT_TRUE(form.throwButton->hasFocus());
}

TEST_F(SyncTest, WindowsAreShownAndHiddenButNeverRebuilt) {
  // The set-up, the announcement and the confirmation are the host's questions, not the
  // model's.
  QWidget* windows[] = {&forms.mainWindow(), &forms.hiScoreListWindow(), &forms.aboutWindow(),
                        &forms.startWindow()};
  // Matched to the windows by position: flag i belongs to window i, so the two lists must keep the
  // same order.
  bool* flags[] = {&forms.model().mainWindow.visible, &forms.model().hiScoreListWindow.visible,
                   &forms.model().aboutWindow.visible, &forms.model().startWindow.visible};
  // The window pointers were taken before any sync, so every round looks at the same widgets, each
  // shown and hidden again in turn.
  for (std::size_t i = 0; i < std::size(windows); ++i) {
    SCOPED_TRACE(i + 1);
    *flags[i] = true;
    sync();
    EXPECT_TRUE(windows[i]->isVisible());
    *flags[i] = false;
    sync();
    EXPECT_FALSE(windows[i]->isVisible());
  }
}

TEST_F(SyncTest, HiScoreListAnnouncementAndAboutPictures) {
  HiScoreListWindowModel& list = forms.model().hiScoreListWindow;
  list.visible = true;
  // Rows count from 1 and the drawn lines from 0, so row 1 is lines[0]. The rows left as designed
  // show "000", while a row set to the number 0 shows "0".
  list.rows = DesignedHiScoreTable();
  list.rows[1] = {312, "EVA"};
  list.rows[2] = {0, "ABC"};
  forms.announcementWindow().setText("Player:EVA reached the 1 place!");
  AboutWindowModel& about = forms.model().aboutWindow;
  about.swapPicture = about.nextPictureStore;  // one click: the card table in front
  sync();
  const QStringList lines = forms.hiScoreListWindow().list->lines();
  // Stops the test here if the count is wrong, since lines[99] below would be out of range.
  ASSERT_EQ(lines.size(), kHiScoreRows);
  EXPECT_EQ(lines[0], QStringLiteral("1      \tEVA    \t312"));
  EXPECT_EQ(lines[1], QStringLiteral("2      \tABC    \t0"));
  EXPECT_EQ(lines[99], QStringLiteral("100      \tABC    \t000"));
  EXPECT_EQ(forms.announcementWindow().message->caption(),
            QStringLiteral("Player:EVA reached the 1 place!"));
  PictureBox* image = forms.aboutWindow().swapPicture;
  EXPECT_EQ(image->geometry(), QRect(240, 40, 150, 87)) << "the top-left corner stays";
  EXPECT_TRUE(image->picture() == forms.aboutWindow().nextPictureStore->picture());
  about.swapPicture = about.lastPictureStore;
  sync();
  EXPECT_EQ(image->geometry(), QRect(240, 40, 79, 118));
  EXPECT_TRUE(image->picture() == forms.aboutWindow().lastPictureStore->picture());
  // Shows that the two stores really hold different pictures; otherwise the comparisons above
  // would pass even if the image never changed.
  EXPECT_FALSE(image->picture() == forms.aboutWindow().nextPictureStore->picture());
}

}  // namespace
}  // namespace ruvello
