/*
 * Checks the words that describe the game to a screen reader: names and descriptions for the
 * category buttons, dice, tip, score cells and name panels. Each test changes the game state or
 * the preview faces and then asks the text functions again, so the texts must follow from that
 * data alone. Several tests also hold the words against the colours or cell texts that the view
 * functions give for the same state, so that what is heard and what is seen agree. Seats and dice
 * count from 1 in the game but from 0 in the arrays of texts.
 */
#include <string>
#include <vector>

#include "game/dice.h"
#include "game/hints.h"
#include "game/sheet.h"
#include "tests/support/game_fixture.h"
#include "view/accessible_text.h"
#include "view/hover.h"
#include "view/main_view.h"

namespace ruvello {
namespace {

using testing::GameTest;

// The helpers work the texts out anew on each call, so a test may change the state between two
// calls and see the difference.
class AccessibleTextTest : public GameTest {
 protected:
  // Buttons are numbered by their place in kCategories, while the texts are looked up by category
  // id, so the number is translated first.
  std::string ButtonName(int button) {
    return CategoryButtonTextsOf(game.state)[kCategories[static_cast<std::size_t>(button)].id].name;
  }
  std::string DieName(int die) { return DieNamesOf(game.state)[static_cast<std::size_t>(die - 1)]; }
  std::string CellName(int seat, Category category) { return CellName(seat, RowOf(category)); }
  // Sheet rows index the names directly, with no one taken off as there is for a die.
  std::string CellName(int seat, int row) {
    return ScoreCellNamesOf(game.state, seat)[static_cast<std::size_t>(row)];
  }
};

TEST_F(AccessibleTextTest, CategoryButtonsSayTheirCaptionAndWhatTheDiceWouldScore) {
  for (int button = 0; button < kCategoriesPerPlayer; ++button) {
    EXPECT_EQ(ButtonName(button), kCategories[static_cast<std::size_t>(button)].caption)
        << "no score before the dice are thrown";
  }
  SetDice({6, 6, 6, 5, 5, 1});
  struct Case {
    int button;
    const char* name;
  };
  // From 6 6 6 5 5 1, the best pair gives 12, two pairs 12 + 10 = 22, House 18 + 10 = 28 and
  // Chance all six dice, 29. A category the dice do not fit says 0 rather than leaving the score
  // out.
  for (const Case& c :
       {Case{0, "1, scores 1"}, Case{1, "2, scores 0"}, Case{5, "6, scores 18"},
        Case{6, "1 Pair, scores 12"}, Case{7, "2 Pairs, scores 22"}, Case{8, "3 Pairs, scores 0"},
        Case{14, "Full, scores 0"}, Case{15, "House, scores 28"}, Case{16, "Cottage, scores 0"},
        Case{18, "Chance, scores 29"}, Case{19, "Zumbo, scores 0"}}) {
    EXPECT_EQ(ButtonName(c.button), c.name);
  }
  // Face 0 is a die not yet thrown. One such die is enough to drop the score from the name.
  SetDice({6, 6, 0, 5, 5, 1});
  EXPECT_EQ(ButtonName(15), "House") << "a die not thrown: no score to tell";
}

// The scoring mark is the caption's dark red on the screen; the description says it in words
// on exactly the same buttons.
TEST_F(AccessibleTextTest, TheDescriptionTellsOfTheScoringMarkWhereTheCaptionIsDarkRed) {
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  for (const std::vector<int>& faces : std::vector<std::vector<int>>{
           {1, 2, 3, 4, 5, 6}, {6, 6, 6, 5, 5, 1}, {3, 3, 3, 3, 3, 3}, {1, 2, 3, 4, 6, 6}}) {
    // The faces have to be handed to the host before the throw that uses them.
    host.scriptFaces(faces);
    ThrowDice(game);
    const ByCategory<AccessibleText> texts = CategoryButtonTextsOf(game.state);
    const ByCategory<CategoryButtonView> buttons = CategoryButtonsOf(game.state);
    int marked = 0;
    for (const CategoryInfo& category : kCategories) {
      const bool darkRed = buttons[category.id].captionColour == kDarkRed;
      // Compares two truths, so it fails both for a dark red caption without a description and for
      // a description on a button that is not dark red.
      EXPECT_EQ(!texts[category.id].description.empty(), darkRed) << category.caption;
      if (darkRed) {
        EXPECT_EQ(texts[category.id].description, "Marked: the dice score here");
        ++marked;
      }
    }
    // Without this the loop would also pass if nothing were marked at all, since both sides would
    // then be false for every category.
    EXPECT_GT(marked, 0);
  }
}

// Whether a die is held is its checked state, not its name: the name stays while it is held.
TEST_F(AccessibleTextTest, DiceSayTheirFace) {
  for (int die = 1; die <= kDiceCount; ++die) {
    EXPECT_EQ(DieName(die), "Die " + std::to_string(die) + ": not thrown");
  }
  SetDice({1, 2, 3, 4, 5, 6});
  // Dice 3 and 6 are held, yet the names expected below have the same form as the others.
  SetHeld({0, 0, 1, 0, 0, 1});
  const std::array<std::string, kDiceCount> expected{"Die 1: one",  "Die 2: two",  "Die 3: three",
                                                     "Die 4: four", "Die 5: five", "Die 6: six"};
  EXPECT_EQ(DieNamesOf(game.state), expected);
}

TEST_F(AccessibleTextTest, TheTipsExampleSaysItsFacesAndNothingWhenItShowsNone) {
  const std::array<std::string, kDiceCount> none{};
  EXPECT_EQ(PreviewNameOf(windows.mainWindow.previewFaces), "Tip");
  // With no example showing, the tip as a whole still has its name, but its six places have empty
  // ones.
  EXPECT_EQ(PreviewDieNamesOf(windows.mainWindow.previewFaces), none);
  game.state.settings.tip = true;
  ShowExample(windows.mainWindow, game.state.settings,
              Category::House);  // three threes, two fives, an empty place
  // The empty sixth place is left out of the summary and has an empty name of its own in the list
  // below.
  EXPECT_EQ(PreviewNameOf(windows.mainWindow.previewFaces), "Tip: 3 3 3 5 5");
  const std::array<std::string, kDiceCount> house{"Tip, die 1: three", "Tip, die 2: three",
                                                  "Tip, die 3: three", "Tip, die 4: five",
                                                  "Tip, die 5: five",  ""};
  EXPECT_EQ(PreviewDieNamesOf(windows.mainWindow.previewFaces), house);
  ClearPreview(windows.mainWindow);
  EXPECT_EQ(PreviewNameOf(windows.mainWindow.previewFaces), "Tip");
  EXPECT_EQ(PreviewDieNamesOf(windows.mainWindow.previewFaces), none);
}

TEST_F(AccessibleTextTest, AReaderFindsTheSeatsOfTheGameOnly) {
  game.state.playerCount = 0;
  // The parentheses keep the comma in the template arguments from splitting the macro's argument
  // in two.
  EXPECT_EQ(SeatsReadOf(game.state), (std::array<bool, kMaxPlayers>{})) << "before any game";
  game.state.playerCount = 2;
  // Seats fill from the first, so a count of 2 means seats 1 and 2.
  EXPECT_EQ(SeatsReadOf(game.state), (std::array<bool, kMaxPlayers>{true, true, false, false}));
  game.state.playerCount = 4;
  EXPECT_EQ(SeatsReadOf(game.state), (std::array<bool, kMaxPlayers>{true, true, true, true}));
}

TEST_F(AccessibleTextTest, ScoreCellsSayPlayerRowAndWhatTheCellShows) {
  game.state.playerNames[1] = "Ann";
  game.state.playerNames[2] = "D2";
  EXPECT_EQ(CellName(1, Category::House), "Ann, House: open");
  EXPECT_EQ(CellName(1, kSumRow), "Ann, Sum: none");
  EXPECT_EQ(CellName(3, Category::Ones), "Player 3, 1: open") << "a seat with no name";

  Enter(1, Category::House, 28);
  Enter(1, Category::Threes, 0);
  // Has to follow the entries, as the sum rows change only here. Threes counts towards the sum,
  // which goes from "none" to "0"; House counts only towards the total, 28.
  ShowSums(game, 1);
  EXPECT_EQ(CellName(1, Category::House), "Ann, House: 28");
  EXPECT_EQ(CellName(1, Category::Threes), "Ann, 3: 0") << "a used category that scored nothing";
  EXPECT_EQ(CellName(1, kSumRow), "Ann, Sum: 0");
  EXPECT_EQ(CellName(1, kBonusRow), "Ann, Bonus: none");
  EXPECT_EQ(CellName(1, kTotalRow), "Ann, Total sum: 28");
  EXPECT_EQ(CellName(2, Category::House), "D2, House: open") << "another seat's column";

  // Six dice of each number: 24 + 30 + 36 = 90 on top of the 0 for Threes, which is enough for the
  // bonus of 50.
  for (const Category number : {Category::Fours, Category::Fives, Category::Sixes}) {
    Enter(1, number, 6 * RowOf(number));
  }
  ShowSums(game, 1);
  EXPECT_EQ(CellName(1, kBonusRow), "Ann, Bonus: 50");
  // Every row says what its cell shows, in the column's order.
  const ScoreColumnTexts shown = ScoreColumnOf(Sheet(1));
  const ScoreCellNames names = ScoreCellNamesOf(game.state, 1);
  for (int row = 1; row <= kSheetRows; ++row) {
    const std::string& text = shown[static_cast<std::size_t>(row)];
    // An empty cell has no text to compare; its name says "open" or "none" instead.
    if (text.empty()) continue;
    const std::string& name = names[static_cast<std::size_t>(row)];
    // Compares the end of the name, with 2 added for the colon and space: for "Ann, House: 28" the
    // last four characters are ": 28".
    EXPECT_EQ(name.substr(name.size() - text.size() - 2), ": " + text) << "row " << row;
  }
}

TEST_F(AccessibleTextTest, TheNamePanelOfTheSeatWhoseTurnItIsSaysSo) {
  // Seat 0 stands for nobody, so no panel may claim the turn.
  game.state.currentPlayer = 0;
  for (const std::string& description : NamePanelDescriptionsOf(game.state)) {
    EXPECT_EQ(description, "") << "before the first game no seat has the turn";
  }
  game.state.currentPlayer = 3;
  const std::array<std::string, kMaxPlayers> descriptions = NamePanelDescriptionsOf(game.state);
  const std::array<NamePanelView, kMaxPlayers> panels = NamePanelsOf(game.state);
  for (std::size_t seat = 0; seat < descriptions.size(); ++seat) {
    EXPECT_EQ(descriptions[seat] == "Has the turn", panels[seat].backColour == kCyan);
  }
  // Pins the seat down: the loop alone would pass if the words and the colour agreed on the wrong
  // panel. Seat 3 is index 2.
  EXPECT_EQ(descriptions[2], "Has the turn");
}

}  // namespace
}  // namespace ruvello
