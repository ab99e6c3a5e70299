// The sheet by keyboard: the arrow keys, Home and End among the open categories, Ctrl+Z for
// Undo, and a focus mark that shows on every button.

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/categories.h"
#include "game/sheet.h"
#include "tests/app/app_fixture.h"
#include "ui/kit/button_3d.h"

namespace ruvello {
namespace {

using testing::AppTest;

class SheetKeysTest : public AppTest {
 protected:
  // A one-player game after its first throw.
  void StartAndThrow() {
    ASSERT_TRUE(Start());
    game.state.settings.diceSpeed = DiceSpeed::Fast;
    NewGame({"Eva"});
    // The set-up may take the activation it asked for only once it has gone.
    form.activateWindow();
    ASSERT_TRUE(BecomesActive(form));
    Faces({1, 2, 3, 4, 5, 5});
    Type('k');
    ASSERT_EQ(game.state.phase, Phase::AfterThrow);
  }

  Category FocusedCategory() {
    for (const CategoryInfo& info : kCategories) {
      if (QApplication::focusWidget() == form.categoryButton(info.id)) return info.id;
    }
    ADD_FAILURE() << "the focus is on no category button";
    return Category::Ones;
  }

  MainWindow& form = forms.mainWindow();
};

// Ones, Threes, Chance and Zumbo are used: the open ones run from Twos to Tower.
TEST_F(SheetKeysTest, ArrowsHomeAndEndMoveAmongTheOpenCategoriesAndWrap) {
  ASSERT_NO_FATAL_FAILURE(StartAndThrow());
  for (const Category used : {Category::Ones, Category::Threes, Category::Chance, Category::Zumbo})
    RecordScore(game, 1, 0, used);
  host.sync();
  ASSERT_TRUE(form.categoryButton(Category::Threes)->isHidden());

  struct Move {
    Category from;
    Qt::Key key;
    Category to;
  };
  const Move moves[] = {
      {Category::Twos, Qt::Key_Down, Category::Fours},     // past the used Threes
      {Category::Fours, Qt::Key_Up, Category::Twos},       // and back
      {Category::Twos, Qt::Key_Up, Category::Tower},       // wraps past the used ones
      {Category::Tower, Qt::Key_Down, Category::Twos},     // the other way round
      {Category::Sixes, Qt::Key_Down, Category::OnePair},  // from the upper to the lower part
      {Category::House, Qt::Key_Home, Category::Twos},
      {Category::Fives, Qt::Key_End, Category::Tower},
      {Category::Tower, Qt::Key_End, Category::Tower},
      {Category::Twos, Qt::Key_Home, Category::Twos},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(std::string(kCategories[static_cast<std::size_t>(move.from)].caption) + " " +
                 QKeySequence(move.key).toString().toStdString());
    Button3D* from = form.categoryButton(move.from);
    from->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), from);
    QTest::keyClick(from, move.key);
    EXPECT_EQ(FocusedCategory(), move.to);
  }
  EXPECT_EQ(game.state.sheets[0].usedCount(), 4) << "moving the focus enters nothing";

  // Off the sheet the keys are not the sheet's; with a modifier neither.
  form.throwButton->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.throwButton, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), form.throwButton);
  form.categoryButton(Category::Twos)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.categoryButton(Category::Twos), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(FocusedCategory(), Category::Twos);
}

// Ctrl+Z takes the entry back while Undo shows, and does nothing once it has gone.
TEST_F(SheetKeysTest, CtrlZIsUndoWhereUndoShows) {
  ASSERT_NO_FATAL_FAILURE(StartAndThrow());
  const auto ctrlZ = [this] {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &form, Qt::Key_Z, Qt::ControlModifier);
  };
  ctrlZ();  // no entry yet
  EXPECT_EQ(game.state.phase, Phase::AfterThrow);
  EXPECT_EQ(form.throwsLeftLabel->text(), "2");

  Button3D* chance = form.categoryButton(Category::Chance);
  chance->setFocus(Qt::TabFocusReason);
  QTest::keyClick(chance, Qt::Key_Space);
  ASSERT_EQ(Cell(1, Category::Chance), "20");
  ASSERT_TRUE(form.undoButton->isVisible());
  ctrlZ();
  EXPECT_EQ(Cell(1, Category::Chance), "");
  EXPECT_FALSE(form.undoButton->isVisible());
  EXPECT_TRUE(chance->isVisible());
  EXPECT_EQ(form.throwsLeftLabel->text(), "2") << "the throws of the turn are back";

  ctrlZ();  // Undo has gone: nothing more is taken back
  EXPECT_EQ(Cell(1, Category::Chance), "");
  EXPECT_EQ(form.throwsLeftLabel->text(), "2");
  QTest::keyClick(chance, Qt::Key_Space);
  Type('k');  // the next throw ends what Undo may take back
  ASSERT_FALSE(form.undoButton->isVisible());
  ctrlZ();
  EXPECT_EQ(Cell(1, Category::Chance), "20");
}

// The pixels the focus changes, and how plainly: a light grey face against a black mark.
int PlainlyChangedPixels(const QImage& before, const QImage& after) {
  int changed = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (std::abs(qGray(before.pixel(x, y)) - qGray(after.pixel(x, y))) >= 96) ++changed;
    }
  }
  return changed;
}

// The mark frames the face: on a caption, and on the pictures of "Throw", "Reset hold" and
// Undo, it changes at least one and a half times as many pixels as the button's width and
// height together, each by far.
TEST_F(SheetKeysTest, TheFocusMarkIsPlainOnEveryButton) {
  ASSERT_NO_FATAL_FAILURE(StartAndThrow());
  Button3D* chance = form.categoryButton(Category::Chance);
  chance->setFocus(Qt::TabFocusReason);
  QTest::keyClick(chance, Qt::Key_Space);  // Undo shows
  ASSERT_TRUE(form.undoButton->isVisible());
  struct Case {
    const char* name;
    Button3D* button;
  };
  const Case buttons[] = {{"Fours", form.categoryButton(Category::Fours)},
                          {"Throw", form.throwButton},
                          {"Reset hold", form.resetHoldButton},
                          {"Undo", form.undoButton}};
  for (const Case& test : buttons) {
    SCOPED_TRACE(test.name);
    form.surface->setFocus(Qt::OtherFocusReason);
    ASSERT_FALSE(test.button->hasFocus());
    const QImage unfocused = test.button->grab().toImage();
    test.button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(test.button->hasFocus());
    const QImage focused = test.button->grab().toImage();
    ASSERT_EQ(unfocused.size(), focused.size());
    const int changed = PlainlyChangedPixels(unfocused, focused);
    EXPECT_GE(changed, 3 * (test.button->width() + test.button->height()) / 2);
    // The mark stays inside the bevel, which still shows the button raised.
    EXPECT_EQ(focused.pixel(0, 0), unfocused.pixel(0, 0));
    EXPECT_EQ(focused.pixel(focused.width() - 1, focused.height() - 1),
              unfocused.pixel(unfocused.width() - 1, unfocused.height() - 1));
  }
}

}  // namespace
}  // namespace ruvello
