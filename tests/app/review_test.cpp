// "Re&view" of the "?" menu: the game so far beside the main window, its table and sums, the
// seats' buttons, "Close", Escape, and "Save..." writing the page where the player says.
#include <QAction>
#include <QFileDialog>
#include <QTest>

#include "tests/app/app_fixture.h"
#include "ui/kit/button_3d.h"

namespace ruvello {
namespace {

using testing::AppTest;

class ReviewTest : public AppTest {
 protected:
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
  Turn({6, 6, 6, 6, 6, 6}, Category::Ones);  // a blunder
  ASSERT_TRUE(form.reviewItem->isEnabled());
  form.reviewItem->trigger();
  ReviewWindow& review = forms.reviewWindow();
  ASSERT_TRUE(review.isVisible());
  EXPECT_EQ(review.decisionTable->rowCount(), 1);
  EXPECT_EQ(review.decisionTable->item(0, 3)->text(), "Enter 1 (0), keep 2 throws");
  EXPECT_EQ(review.decisionTable->item(0, 6)->text(), "blunder");
  EXPECT_TRUE(review.summaryLabel->text().startsWith("Ann: 1 decision, "))
      << review.summaryLabel->text().toStdString();
  EXPECT_EQ(review.decisionTable->accessibleName(), "Decisions of Ann");
  ASSERT_TRUE(review.seatButtons[1]->isVisible());
  EXPECT_EQ(review.seatButtons[1]->caption(), "Bo");
  EXPECT_FALSE(review.seatButtons[2]->isVisible());

  Click(review.seatButtons[1]);
  EXPECT_EQ(review.decisionTable->rowCount(), 0);
  EXPECT_EQ(review.summaryLabel->text(), "Bo: No throw yet.");
  Click(review.closeButton);
  EXPECT_FALSE(review.isVisible());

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
  WhenModal([&page](QWidget* window) {
    auto* dialog = qobject_cast<QFileDialog*>(window);
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(QString::fromStdU16String(page.u16string()));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  Click(forms.reviewWindow().saveButton);
  ASSERT_TRUE(std::filesystem::exists(page));
  const std::string text = testing::TempFolder::ReadFile(page);
  EXPECT_TRUE(text.starts_with("<!DOCTYPE html>"));
  EXPECT_NE(text.find("<h2>Ann</h2>"), std::string::npos);
  EXPECT_NE(text.find("Enter 6 (30), keep 2 throws"), std::string::npos);
}

}  // namespace
}  // namespace ruvello
