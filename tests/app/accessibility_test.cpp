/*
 * Checks what a screen reader learns about the windows, by asking Qt's accessibility interfaces
 * for names, descriptions, roles, states and actions. Small helpers query one control each, and
 * Find walks down from a window as a reader would. The tests start the program through the
 * fixture, drive it by mouse, keys or accessible presses, and compare the interfaces with the
 * widgets and the game state. Dice, seats and sheet rows count from 1 here, while accessible
 * children and namePanels count from 0.
 */
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <string>

#include "game/categories.h"
#include "tests/app/app_fixture.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/kit/picture_box.h"

namespace ruvello {
namespace {

using testing::AppTest;

// EXPECT and not ASSERT, because ASSERT can only stand in a function returning void: a null is
// reported and still returned. The interface belongs to Qt and must not be deleted.
QAccessibleInterface* Accessible(QObject* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  EXPECT_NE(accessible, nullptr);
  return accessible;
}

std::string Name(QObject* control) {
  return Accessible(control)->text(QAccessible::Name).toStdString();
}
std::string Description(QObject* control) {
  return Accessible(control)->text(QAccessible::Description).toStdString();
}
QAccessible::Role Role(QObject* control) {
  return Accessible(control)->role();
}
// A control without an action interface gives an empty list, so a plain picture can be checked to
// offer nothing.
QStringList Actions(QObject* control) {
  QAccessibleActionInterface* actions = Accessible(control)->actionInterface();
  return actions != nullptr ? actions->actionNames() : QStringList();
}
// The control must have an action interface. The press is requested without asking whether it is
// offered, which the checks on hidden and disabled buttons depend on.
void PressAction(QObject* control) {
  Accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The interface with the role and name among the descendants of `root`, as a screen reader
// walks the tree; null when there is none.
QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role,
                           const QString& name) {
  // Depth first: a child is compared before its own descendants, and the first match ends the
  // search. The root itself is not compared.
  for (int index = 0; index < root->childCount(); ++index) {
    QAccessibleInterface* child = root->child(index);
    if (child == nullptr) continue;
    if (child->role() == role && child->text(QAccessible::Name) == name) return child;
    if (QAccessibleInterface* found = Find(child, role, name)) return found;
  }
  return nullptr;
}

class AccessibilityTest : public AppTest {
 protected:
  // Bound while the fixture is constructed, after the members of AppTest exist, so it is ready
  // before a test calls Start().
  MainWindow& form = forms.mainWindow();
};

// A screen reader cannot read a picture: those that show words give the words.
TEST_F(AccessibilityTest, ThePicturesOfWordsSayTheirWords) {
  StartWindow& start = forms.startWindow();
  QAccessibleInterface* notice =
      Find(Accessible(&start), QAccessible::Graphic, QStringLiteral("Welcome to Ruvello II!"));
  ASSERT_NE(notice, nullptr);
  // The name holds only the heading; the full text is the description. Its beginning, one line
  // from inside and its end are compared, so the other lines may be reworded without failing here.
  // The line end in the middle sample also shows that the line breaks are kept.
  const QString words = notice->text(QAccessible::Description);
  EXPECT_TRUE(words.startsWith(QStringLiteral("A game of six dice"))) << words.toStdString();
  EXPECT_TRUE(words.contains(QStringLiteral("\u2022 File, New game (F2) starts a game.\n")));
  EXPECT_TRUE(words.endsWith(QStringLiteral("\nPress OK to begin."))) << words.toStdString();
  EXPECT_EQ(Name(start.nameAndVersion), "Ruvello II, version 1.0");
  EXPECT_EQ(Name(forms.aboutWindow().title), "Ruvello II");

  ASSERT_TRUE(Start());
  EXPECT_EQ(Name(form.title), "Ruvello II");
  EXPECT_EQ(Name(form.previewFrame), "Tip");
  EXPECT_EQ(Accessible(form.previewFrame)->childCount(), 0) << "no example: no small dice";
  Hover(form.categoryButton(Category::House));  // the Tip is on at the start
  EXPECT_EQ(Name(form.previewFrame), "Tip: 3 3 3 5 5");
  QAccessibleInterface* preview = Accessible(form.previewFrame);
  ASSERT_EQ(preview->childCount(), 5) << "the sixth place shows no die";
  // Children count from 0 and the spoken dice from 1. For 3 3 3 5 5, child 0 reads "Tip, die 1:
  // three" and child 3 reads "Tip, die 4: five".
  for (int die = 0; die < 5; ++die) {
    EXPECT_EQ(preview->child(die)->role(), QAccessible::Graphic);
    EXPECT_EQ(preview->child(die)->text(QAccessible::Name).toStdString(),
              "Tip, die " + std::to_string(die + 1) + (die < 3 ? ": three" : ": five"));
  }
}

// Covers the main window after the start and before a game, when the dice are blank, Undo is
// hidden and no seat is taken.
TEST_F(AccessibilityTest, TheMainWindowsControlsAreFoundByRoleAndName) {
  ASSERT_TRUE(Start());
  QAccessibleInterface* window = Accessible(&form);
  EXPECT_EQ(window->text(QAccessible::Name), "Ruvello II   V1.0");
  QAccessibleInterface* throwButton = Find(window, QAccessible::Button, QStringLiteral("Throw"));
  ASSERT_NE(throwButton, nullptr);
  // Comparing the object shows that role and name lead to this very widget and not to another with
  // the same caption.
  EXPECT_EQ(throwButton->object(), form.throwButton);
  EXPECT_TRUE(throwButton->actionInterface()->actionNames().contains(
      QAccessibleActionInterface::pressAction()));
  // Each category must be reachable by its caption alone. The category's id is also the index of
  // its button, so a caption on the wrong button fails the object comparison.
  for (const CategoryInfo& category : kCategories) {
    const QString caption =
        QString::fromUtf8(category.caption.data(), static_cast<qsizetype>(category.caption.size()));
    QAccessibleInterface* button = Find(window, QAccessible::Button, caption);
    ASSERT_NE(button, nullptr) << "category button " << static_cast<int>(category.id);
    EXPECT_EQ(button->object(), form.categoryButtons[static_cast<std::size_t>(category.id)]);
  }
  // The buttons that show only a picture are named by what they do.
  EXPECT_EQ(Name(form.resetHoldButton), "Reset hold");
  EXPECT_EQ(Role(form.resetHoldButton), QAccessible::Button);
  EXPECT_EQ(Name(form.undoButton), "Undo");
  EXPECT_TRUE(Accessible(form.undoButton)->state().invisible) << "hidden until an entry";
  for (int die = 1; die <= kDiceCount; ++die) {
    EXPECT_EQ(Role(form.dice[die]), QAccessible::CheckBox) << "a toggle: held or not";
    EXPECT_EQ(Name(form.dice[die]), "Die " + std::to_string(die) + ": not thrown");
    EXPECT_TRUE(Actions(form.dice[die]).contains(QAccessibleActionInterface::toggleAction()));
    EXPECT_TRUE(Accessible(form.dice[die])->state().checkable);
    EXPECT_FALSE(Accessible(form.dice[die])->state().checked);
    EXPECT_TRUE(Accessible(form.dice[die])->state().focusable);
  }
  // Press and release are sent apart so that the pressed state can be read in between; after a
  // whole click there would be nothing to see.
  QTest::mousePress(form.throwButton, Qt::LeftButton);
  EXPECT_TRUE(Accessible(form.throwButton)->state().pressed);
  QTest::mouseRelease(form.throwButton, Qt::LeftButton);
  EXPECT_FALSE(Accessible(form.throwButton)->state().pressed);
  EXPECT_EQ(Role(form.title), QAccessible::Graphic) << "a picture nobody clicks";
  EXPECT_TRUE(Actions(form.title).isEmpty());

  // The texts: the throws left, the top ten under its caption, the headings of the sheet.
  EXPECT_EQ(Role(form.throwsLeftLabel), QAccessible::StaticText);
  EXPECT_EQ(Name(form.throwsLeftLabel), "0");
  EXPECT_EQ(Role(form.throwsLeftCaption), QAccessible::Grouping);
  EXPECT_EQ(Name(form.throwsLeftCaption), "Throws left:");
  QAccessibleInterface* topTen =
      Find(window, QAccessible::Grouping, QStringLiteral("High score 1-10"));
  ASSERT_NE(topTen, nullptr);
  ASSERT_EQ(topTen->childCount(), kTopTenRows);
  for (int line = 0; line < kTopTenRows; ++line) {
    // The first comparison ties the child to the panel of the same row, the second fixes the text
    // itself. With the first alone, a wrong caption would pass, since both sides would be wrong
    // alike.
    EXPECT_EQ(topTen->child(line)->role(), QAccessible::StaticText);
    EXPECT_EQ(topTen->child(line)->text(QAccessible::Name), form.topTenPanels[line]->caption());
    EXPECT_EQ(topTen->child(line)->text(QAccessible::Name), "ABC 0");
  }
  EXPECT_NE(Find(window, QAccessible::StaticText, QStringLiteral("Total sum")), nullptr);
  // Before a game no seat's column is there for a reader, though it is drawn.
  EXPECT_EQ(Find(window, QAccessible::StaticText, QStringLiteral("Player 1, House: open")),
            nullptr);
  EXPECT_TRUE(form.column(1)[RowOf(Category::House)]->isVisible());
}

TEST_F(AccessibilityTest, AGameTellsTheDiceTheScoresTheMarksAndTheCells) {
  ASSERT_TRUE(Start());
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  NewGame({"Ann", "Bob"});
  QAccessibleInterface* window = Accessible(&form);
  EXPECT_EQ(Find(window, QAccessible::StaticText, QStringLiteral("Bob, House: open")),
            Accessible(form.column(2)[RowOf(Category::House)]));
  // Only seats 1 and 2 play. The cells of the other seats still answer when queried directly, so
  // the test asks the surface for their index instead: -1 means that a reader walking the tree
  // does not meet them there.
  for (int seat = 3; seat <= kMaxPlayers; ++seat) {
    QAccessibleInterface* surface = Accessible(form.surface);
    for (int row = 1; row <= kSheetRows; ++row) {
      EXPECT_EQ(surface->indexOfChild(Accessible(form.column(seat)[row])), -1)
          << "seat " << seat << " row " << row;
    }
    EXPECT_EQ(surface->indexOfChild(Accessible(form.namePanels[seat - 1])), -1);
  }
  EXPECT_EQ(Name(form.namePanels[0]), "Ann");
  EXPECT_EQ(Role(form.namePanels[0]), QAccessible::StaticText);
  EXPECT_EQ(Description(form.namePanels[0]), "Has the turn");
  EXPECT_EQ(Description(form.namePanels[1]), "");

  Faces({6, 6, 6, 5, 5, 1});
  Click(form.throwButton);
  EXPECT_EQ(Name(form.throwsLeftLabel), "2");
  EXPECT_EQ(Name(form.dice[1]), "Die 1: six");
  EXPECT_EQ(Name(form.dice[6]), "Die 6: one");
  Button3D* house = form.categoryButton(Category::House);
  Button3D* full = form.categoryButton(Category::Full);
  // Worked from 6 6 6 5 5 1: the three sixes give 18, and House takes 6 + 6 + 6 + 5 + 5 = 28,
  // leaving the one out.
  EXPECT_EQ(Name(form.categoryButton(Category::Sixes)), "6, scores 18");
  EXPECT_EQ(Name(house), "House, scores 28");
  EXPECT_EQ(Name(full), "Full, scores 0");
  // The mark that paints the caption dark red is also in words.
  EXPECT_EQ(house->foreColour(), QColor(0x80, 0x00, 0x00));
  EXPECT_TRUE(QString::fromStdString(Description(house))
                  .startsWith(QStringLiteral("Marked: the dice score here")));
  EXPECT_FALSE(QString::fromStdString(Description(full)).contains(QStringLiteral("Marked")));

  Click(form.dice[1]);
  // Holding a die changes its checked state and leaves its name alone, so the face and the hold
  // are told separately.
  EXPECT_EQ(Name(form.dice[1]), "Die 1: six");
  EXPECT_TRUE(Accessible(form.dice[1])->state().checked) << "held";
  EXPECT_FALSE(Accessible(form.dice[2])->state().checked);
  // This entry ends Ann's turn. Its 28 points stand in her cell and, being her only entry, in her
  // total as well; the turn mark moves to Bob, and the button's name loses its score because the
  // dice are blank again.
  Click(form.categoryButton(Category::House));
  EXPECT_EQ(Name(form.column(1)[RowOf(Category::House)]), "Ann, House: 28");
  EXPECT_EQ(Name(form.column(1)[kTotalRow]), "Ann, Total sum: 28");
  EXPECT_EQ(Role(form.column(1)[RowOf(Category::House)]), QAccessible::StaticText);
  EXPECT_EQ(Description(form.namePanels[1]), "Has the turn");
  EXPECT_EQ(Name(form.dice[1]), "Die 1: not thrown") << "the turn passed: the dice are blank";
  EXPECT_EQ(Name(form.categoryButton(Category::House)), "House");
  EXPECT_FALSE(Accessible(form.undoButton)->state().invisible);
}

// The first line of the control's description: the news, where it has some.
std::string News(QWidget* control) {
  // Without a line end, find gives npos and substr takes the whole text. A control that has no
  // news therefore returns the first line of its ordinary description.
  return Description(control).substr(0, Description(control).find('\n'));
}

// A turn played by the keyboard, as a blind player plays it: each step's news is the first
// part of the focused control's description. (That it is announced there, the AT-SPI check
// sees: offscreen, Qt sends no accessibility events.)
TEST_F(AccessibilityTest, EachStepOfATurnIsToldOnTheFocusedControl) {
  ASSERT_TRUE(Start());
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  game.state.settings.computerDelay = ComputerDelay::Short;
  // D2 is played by the computer: nothing below throws or enters for it, yet its entry appears in
  // the news at the end.
  NewGame({"Ann", "D2"});
  // QApplication::focusWidget() needs an active window of the program, so the window is activated
  // before the first look at the focus.
  form.activateWindow();
  ASSERT_TRUE(BecomesActive(form));
  EXPECT_EQ(QApplication::focusWidget(), form.throwButton);
  EXPECT_EQ(News(form.throwButton), "New game: Ann, D2; Ann's turn, 3 throws");
  Faces({3, 2, 3, 4, 2, 1});
  QTest::keyClick(form.throwButton, Qt::Key_Space);
  EXPECT_EQ(News(form.throwButton), "3 2 3 4 2 1; 2 throws left");

  // The dice come after the categories in the Tab order; the space bar holds the one focused.
  form.categoryButton(Category::Zumbo)->setFocus();
  // A single Tab from Zumbo must reach die 1, so Zumbo has to stay the last category in the Tab
  // order.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form.dice[1]);
  QTest::keyClick(form.dice[1], Qt::Key_Space);
  EXPECT_TRUE(game.state.held[1]);
  EXPECT_TRUE(Accessible(form.dice[1])->state().checked);
  EXPECT_EQ(News(form.dice[1]), "Held: 3");
  // News sits on one control at a time: once it has moved to the die, the button's description is
  // its tool tip again.
  EXPECT_EQ(Description(form.throwButton), form.throwButton->toolTip().toStdString())
      << "the news left the control it was on";
  // Of 3 2 3 4 2 1, die 1 is already held and die 3 is the only other three, so "3 3" means that
  // both are held now. The news stays on die 1, which keeps the focus.
  Type('3');
  EXPECT_EQ(News(form.dice[1]), "Held: 3 3");
  QTest::keyClick(form.dice[1], Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form.dice[2]);

  // The hint: its lines on the focused control; its window leaves the focus where it was.
  Type('h');
  ASSERT_TRUE(forms.hintWindow().isVisible());
  EXPECT_EQ(QApplication::focusWidget(), form.dice[2]);
  // Only the start of the news is compared with the hint window's first line. That caption is
  // trimmed, as blanks around it are not part of the news.
  const QString hint = QString::fromStdString(News(form.dice[2]));
  EXPECT_TRUE(
      hint.startsWith(QStringLiteral("Hint: ") + forms.hintWindow().lines[0]->caption().trimmed()))
      << hint.toStdString();

  // An entry by the keyboard, the confirmation, the computer's turn: all of it on "Throw".
  AnswerAll(true);
  form.categoryButton(Category::Chance)->setFocus();
  QTest::keyClick(form.categoryButton(Category::Chance), Qt::Key_Space);
  // Player 1 again, although Ann has just made an entry: the computer's whole turn ran before the
  // key click returned. The news below therefore covers both turns.
  ASSERT_EQ(game.state.currentPlayer, 1);
  EXPECT_EQ(form.focusWidget(), form.throwButton);
  const std::string turn = News(form.throwButton);
  // Chance adds up all the dice: 3 + 2 + 3 + 4 + 2 + 1 = 15. The text is cut before the first " D2
  // ", and the next check asks only that D2 entered something, so its dice and choice stay open.
  EXPECT_EQ(turn.substr(0, turn.find(" D2 ")), "Ann entered Chance, 15 points;") << turn;
  EXPECT_NE(turn.find("; D2 entered "), std::string::npos) << turn;
  // Ann used one of her 3 throws, and the 2 left over are added to the 3 of the new turn, which
  // makes 5.
  EXPECT_EQ(turn.substr(turn.rfind("; ")), "; Ann's turn, 5 throws") << turn;
}

// A screen reader's press is a click: it acts once the event loop handles it, not inside the
// reader's request, and only while the player could click the control.
TEST_F(AccessibilityTest, APressActsAsTheMouseWouldAndOnlyWhereItCould) {
  ASSERT_TRUE(Start());
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  NewGame({"Ann"});
  PressAction(form.throwButton);
  EXPECT_EQ(game.state.throwsLeft[1], 3) << "not yet: the press waits for the event loop";
  // Waiting runs the event loop, which lets the queued press act; the loop ends as soon as the
  // throw is counted.
  ASSERT_TRUE(QTest::qWaitFor([this] { return game.state.throwsLeft[1] == 2; }));
  PressAction(form.dice[2]);
  ASSERT_TRUE(QTest::qWaitFor([this] { return game.state.held[2]; }));

  // Behind a modal window: nothing, as a mouse click would do nothing.
  QWidget modal;
  // Set before show(), because Qt does not apply a change of modality to a window already visible.
  modal.setWindowModality(Qt::ApplicationModal);
  modal.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &modal);
  PressAction(form.throwButton);
  PressAction(form.dice[3]);
  // A press acts only when the event loop runs. Without this wait the two checks below would pass
  // even if the presses were still queued and about to act.
  QTest::qWait(20);
  EXPECT_EQ(game.state.throwsLeft[1], 2);
  EXPECT_FALSE(game.state.held[3]);
  // The modal window has to go before the next part, or it alone would hold back the presses and
  // nothing would be shown about hidden or disabled buttons.
  modal.hide();

  // Hidden (Undo before any entry) or disabled: no press offered, and none acts.
  ASSERT_TRUE(form.undoButton->isHidden());
  // An entry is put in by hand so that Undo has something to take back. Otherwise a press that did
  // get through could go unnoticed.
  game.state.lastEntry = LastEntry{1, Category::Chance, game.state.dice};
  PressAction(form.undoButton);
  // Die 2 is still held from the press above, so a reset that got through would show in held[2].
  form.resetHoldButton->setEnabled(false);
  EXPECT_FALSE(Actions(form.resetHoldButton).contains(QAccessibleActionInterface::pressAction()));
  PressAction(form.resetHoldButton);
  QTest::qWait(20);
  EXPECT_EQ(game.state.throwsLeft[1], 2) << "Undo took nothing back";
  EXPECT_TRUE(game.state.held[2]) << "the hold was not reset";
}

TEST_F(AccessibilityTest, TheSetupNamesEachSeatsBoxesAndTakesTheNamesAScreenReaderSets) {
  ASSERT_TRUE(Start());
  // The callback is registered before F2 opens the set-up and runs while that key click is still
  // being handled. If it did not run, none of its checks would be made and none would fail; `seen`
  // turns that case into a failure.
  bool seen = false;
  WhenModal([this, &seen](QWidget*) {
    SetupWindow& setup = forms.setupWindow();
    EXPECT_EQ(Role(&setup), QAccessible::Dialog);
    EXPECT_EQ(Name(&setup), "Ruvello II");
    for (int seat = 1; seat <= kMaxPlayers; ++seat) {
      EXPECT_EQ(Role(setup.nameBoxes[seat]), QAccessible::EditableText);
      EXPECT_EQ(Name(setup.nameBoxes[seat]), "Name of player " + std::to_string(seat));
      EXPECT_EQ(Role(setup.computerBoxes[seat]), QAccessible::CheckBox);
      EXPECT_EQ(Name(setup.computerBoxes[seat]),
                "Player " + std::to_string(seat) + " is the computer");
    }
    QAccessibleInterface* computer2 = Accessible(setup.computerBoxes[2]);
    EXPECT_FALSE(computer2->state().checked);
    // Aimed near the left edge, at half height, where a check box has its mark. The default point
    // is the middle of the widget, which may lie beyond the label, where a click does not toggle
    // it.
    QTest::mouseClick(setup.computerBoxes[2], Qt::LeftButton, {},
                      QPoint(6, setup.computerBoxes[2]->height() / 2));
    EXPECT_TRUE(computer2->state().checked);
    // The second click takes the first one back, so that seat 2 is a person again before it gets
    // its name.
    QTest::mouseClick(setup.computerBoxes[2], Qt::LeftButton, {},
                      QPoint(6, setup.computerBoxes[2]->height() / 2));
    // A name typed is the box's value; a name the screen reader sets counts as typed.
    setup.nameBoxes[1]->selectAll();
    // Typing replaces the selected text; without the selection "Eva" would be added to whatever
    // the box already held.
    QTest::keyClicks(setup.nameBoxes[1], QStringLiteral("Eva"));
    EXPECT_EQ(Accessible(setup.nameBoxes[1])->text(QAccessible::Value), "Eva");
    // No key is sent here: the name goes in through the interface alone. That playerNames[2] is
    // "Bob" at the end shows that the set-up took it like a typed one.
    Accessible(setup.nameBoxes[2])->setText(QAccessible::Value, QStringLiteral("Bob"));
    EXPECT_EQ(Role(setup.okButton), QAccessible::Button);
    EXPECT_EQ(Name(setup.okButton), "OK");
    seen = true;
    // Comes last, since OK ends the set-up and starts the game whose players are checked below.
    Click(setup.okButton);
  });
  QTest::keyClick(&form, Qt::Key_F2);
  ASSERT_TRUE(seen);
  EXPECT_EQ(game.state.playerCount, 2);
  EXPECT_EQ(game.state.playerNames[1], "Eva");
  EXPECT_EQ(game.state.playerNames[2], "Bob");
}

TEST_F(AccessibilityTest, TheHiScoreListAndTheDialogsExposeTheirText) {
  ASSERT_TRUE(Start());
  QTest::keyClick(&form, Qt::Key_F3);
  HiScoreListWindow& list = forms.hiScoreListWindow();
  ASSERT_TRUE(list.isVisible());
  QAccessibleInterface* rows = Accessible(list.list);
  EXPECT_EQ(rows->role(), QAccessible::List);
  ASSERT_EQ(rows->childCount(), kHiScoreRows);
  EXPECT_EQ(rows->child(0)->role(), QAccessible::ListItem);
  EXPECT_EQ(rows->child(0)->text(QAccessible::Name), list.list->lines()[0]);
  // The first row and the hundredth stand for the whole list, so kHiScoreRows must be at least 100
  // for this index.
  EXPECT_EQ(rows->child(99)->text(QAccessible::Name), list.list->lines()[99]);
  EXPECT_EQ(Name(list.backButton), "<< Back");
  EXPECT_EQ(Name(list.resetButton), "Reset");
  EXPECT_EQ(Name(list.nameHeading), "Name");
  Click(list.backButton);

  // The confirmation, the announcement and the about window are read without this test opening
  // them: a widget gives its role and name whether it is shown or not.
  ConfirmationWindow& confirmation = forms.confirmationWindow();
  EXPECT_EQ(Role(confirmation.question), QAccessible::StaticText);
  EXPECT_EQ(Name(confirmation.question), "Are you satisfied with your selection?");
  EXPECT_EQ(Name(confirmation.yesButton), "Yes");
  EXPECT_EQ(Name(confirmation.noButton), "No");
  forms.announcementWindow().setText("Ann reached place 1");
  host.sync();
  EXPECT_EQ(Name(forms.announcementWindow().message), "Ann reached place 1");
  EXPECT_EQ(Name(forms.aboutWindow().okButton), "Ok");
}

}  // namespace
}  // namespace ruvello
