// "Re&view" of the "?" menu: the game so far beside the main window, its table and sums, the
// seats' buttons, "Close", Escape, and "Save..." writing the page where the player says.
#include <QAction>
#include <QFileDialog>
#include <QTest>

#include "computer/review.h"
#include "store/history.h"
#include "tests/app/app_fixture.h"
#include "tests/support/computer_game.h"
#include "ui/kit/button_3d.h"

namespace ruvello {
namespace {

using testing::AppTest;

class ReviewTest : public AppTest {
 protected:
  // Plays one turn for whoever is to move: a single throw, entered at once, so two of the three
  // throws stay unused. No die is held, so six faces are needed.
  void Turn(std::initializer_list<int> faces, Category category) {
    Faces(faces);
    Click(form.throwButton);
    Click(form.categoryButton(category));
  }

  MainWindow& form = forms.mainWindow();
};

TEST_F(ReviewTest, TheGameSoFarBesideTheMainWindow) {
  ASSERT_TRUE(Start());
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  EXPECT_FALSE(form.reviewItem->isEnabled()) << "no game yet";
  NewGame({"Ann", "Bo"});
  // No six counts as a one, so the entry scores 0; the table must show that 0 and the two throws
  // left over.
  Turn({6, 6, 6, 6, 6, 6}, Category::Ones);  // a blunder
  ASSERT_TRUE(form.reviewItem->isEnabled());
  form.reviewItem->trigger();
  ReviewWindow& review = forms.reviewWindow();
  ASSERT_TRUE(review.isVisible());
  // A throw and its entry make one row together, so one Turn() gives one decision.
  EXPECT_EQ(review.decisionTable->rowCount(), 1);
  EXPECT_EQ(review.decisionTable->item(0, 3)->text(), "Enter 1 (0), keep 2 throws");
  EXPECT_EQ(review.decisionTable->item(0, 6)->text(), "blunder");
  EXPECT_TRUE(review.summaryLabel->text().startsWith("Ann: 1 decision, "))
      << review.summaryLabel->text().toStdString();
  EXPECT_EQ(review.decisionTable->accessibleName(), "Decisions of Ann");
  ASSERT_TRUE(review.seatButtons[1]->isVisible());
  EXPECT_EQ(review.seatButtons[1]->caption(), "Bo");
  EXPECT_FALSE(review.seatButtons[2]->isVisible());

  // Bo has not thrown yet: the table is empty and a sentence stands in place of the sums.
  Click(review.seatButtons[1]);
  EXPECT_EQ(review.decisionTable->rowCount(), 0);
  EXPECT_EQ(review.summaryLabel->text(), "Bo: No throw yet.");
  Click(review.closeButton);
  EXPECT_FALSE(review.isVisible());

  // Ann has entered, so this turn is Bo's. The window closed above is the same object when it
  // opens again, and it must take up the new turn.
  Turn({1, 2, 3, 4, 5, 6}, Category::Full);
  form.reviewItem->trigger();
  ASSERT_TRUE(review.isVisible());
  EXPECT_EQ(review.decisionTable->rowCount(), 1) << "Ann's seat first again";
  Click(review.seatButtons[1]);
  EXPECT_EQ(review.decisionTable->rowCount(), 1) << "and Bo's turn now";
  Press(review, Qt::Key_Escape);
  EXPECT_FALSE(review.isVisible());
}

TEST_F(ReviewTest, SaveWritesThePageWhereThePlayerSays) {
  ASSERT_TRUE(Start());
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  NewGame({"Ann"});
  Turn({6, 6, 6, 6, 6, 2}, Category::Sixes);
  form.reviewItem->trigger();
  const std::filesystem::path page = folder.path() / "Ann's game.html";
  // Set before the click that opens the dialog. A failed ASSERT in here leaves only the callback,
  // not the test; the check that the page exists is what then ends the test.
  WhenModal([&page](QWidget* window) {
    auto* dialog = qobject_cast<QFileDialog*>(window);
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(QString::fromStdU16String(page.u16string()));
    // QFileDialog keeps accept() protected, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
  });
  Click(forms.reviewWindow().saveButton);
  ASSERT_TRUE(std::filesystem::exists(page));
  const std::string text = testing::TempFolder::ReadFile(page);
  EXPECT_TRUE(text.starts_with("<!DOCTYPE html>"));
  EXPECT_NE(text.find("<h2>Ann</h2>"), std::string::npos);
  EXPECT_NE(text.find("Enter 6 (30), keep 2 throws"), std::string::npos);
}

// The announcement of a place at the game's end offers the review of the game that ended.
TEST_F(ReviewTest, TheAnnouncementAtTheEndOpensTheReview) {
  ASSERT_TRUE(Start());
  // Twenty throws follow; at Slow, with 3.6 s of waiting each, they would take 72 s.
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  NewGame({"Ann"});
  int told = 0;
  WhenModal([this, &told](const QWidget* window) {
    ++told;
    AnnouncementWindow& announcement = forms.announcementWindow();
    ASSERT_EQ(window, &announcement);
    EXPECT_TRUE(announcement.reviewButton->isVisible());
    EXPECT_EQ(announcement.reviewButton->caption(), "Review the game");
    Click(announcement.reviewButton);
  });
  // One entry in each category fills the only sheet and ends the game inside the last Turn(),
  // which is why the callback is set before the loop. The twenty categories give the twenty rows
  // checked below.
  for (const CategoryInfo& category : kCategories) Turn({6, 6, 6, 6, 6, 5}, category.id);
  ASSERT_EQ(game.state.phase, Phase::GameOver);
  EXPECT_EQ(told, 1);
  QTest::qWait(50);  // the review opens once the end has been told
  ReviewWindow& review = forms.reviewWindow();
  ASSERT_TRUE(review.isVisible());
  EXPECT_EQ(review.decisionTable->rowCount(), 20);
  EXPECT_TRUE(review.summaryLabel->text().endsWith(
      QStringLiteral("Total sum %1.").arg(game.state.sheets[0].total())))
      << review.summaryLabel->text().toStdString();
}

// A game the computer played for "Ann", as the history keeps it.
PlayedGame AnnsGame(std::uint64_t seed) {
  // The same seed has to give the same game again: the test below builds game 0 a second time to
  // compare the totals.
  GameRecord record = ComputerGameRecord(seed, 1);
  record.setup.names = {"Ann"};
  // The seed is the last digit of the day, so 0 gives the 30th and 1 the 31st; a larger seed would
  // name no day of December.
  return {"2026-12-3" + std::to_string(seed) + "T10:00:00Z", record, {}};
}

TEST_F(ReviewTest, StatisticsOfTheHistoryAndAGameOfItReviewed) {
  ASSERT_EQ(AddToHistory(folder.path(), AnnsGame(0)), std::nullopt);
  ASSERT_EQ(AddToHistory(folder.path(), AnnsGame(1)), std::nullopt);
  folder.Write(kHistoryFileName, folder.Read(kHistoryFileName) + "{\"ended\":");
  ASSERT_TRUE(Start());
  form.statisticsItem->trigger();
  StatisticsWindow& statistics = forms.statisticsWindow();
  ASSERT_TRUE(statistics.isVisible());
  ASSERT_EQ(statistics.playerTable->rowCount(), 1);
  EXPECT_EQ(statistics.playerTable->item(0, 0)->text(), "Ann");
  EXPECT_EQ(statistics.playerTable->item(0, 1)->text(), "2");
  ASSERT_EQ(statistics.gameList->count(), 2);
  EXPECT_TRUE(statistics.gameList->item(0)->text().startsWith("2026-12-31 10:00: Ann "))
      << statistics.gameList->item(0)->text().toStdString();
  EXPECT_EQ(statistics.noteLabel->text(),
            "1 line of \"history.jsonl\" could not be read (line 3: it is no JSON text).");

  // The newest game stands first: row 0 is seed 1 and row 1 is seed 0, the one rebuilt below for
  // its total.
  statistics.gameList->setCurrentRow(1);
  Click(statistics.reviewButton);
  ReviewWindow& review = forms.reviewWindow();
  ASSERT_TRUE(review.isVisible());
  EXPECT_TRUE(review.summaryLabel->text().startsWith("Ann: "));
  const SeatReview first = ReviewGame(AnnsGame(0).record).seats[0];
  EXPECT_TRUE(
      review.summaryLabel->text().endsWith(QStringLiteral("Total sum %1.").arg(first.finalTotal)))
      << "the older game, second in the list";
  Click(statistics.closeButton);
  EXPECT_FALSE(statistics.isVisible());
}

}  // namespace
}  // namespace ruvello
