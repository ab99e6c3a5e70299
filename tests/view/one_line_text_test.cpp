#include <gtest/gtest.h>

#include <string>

#include "game/constants.h"
#include "tests/support/game_fixture.h"
#include "view/accessible_text.h"
#include "view/main_view.h"
#include "view/one_line_text.h"

namespace ruvello {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD
const std::string kAcute = "\xCC\x81";            // U+0301, a mark over the letter before
const std::string kJoiner = "\xE2\x80\x8D";       // U+200D
const std::string kNextLine = "\xC2\x85";         // U+0085, a C1 control
const std::string kLineSeparator = "\xE2\x80\xA8";
const std::string kParagraphSeparator = "\xE2\x80\xA9";
// A flag and six tag characters after it, format characters that are no marks.
const std::string kTaggedFlag =
    "\xF0\x9F\x8F\xB4"
    "\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xA5"
    "\xF3\xA0\x81\xAE\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF";

std::string Repeated(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

TEST(OneLineText, ControlsShowAsTheReplacementCharacterAndMarkRunsAreCut) {
  struct Case {
    const char* what;
    std::string name;
    std::string shown;
  };
  const std::string r = kReplacement;
  const Case cases[] = {
      {"form feed", "Ann\fBo", "Ann" + r + "Bo"},
      {"vertical tab", "Ann\vBo", "Ann" + r + "Bo"},
      {"CR LF", "Ann\r\nBo", "Ann" + r + r + "Bo"},
      {"tab", "Ann\tBo", "Ann" + r + "Bo"},
      {"NUL", std::string("Ann\0Bo", 6), "Ann" + r + "Bo"},
      {"DEL", "Ann\x7F", "Ann" + r},
      {"C1 next line", "Ann" + kNextLine + "Bo", "Ann" + r + "Bo"},
      {"C1 last", "\xC2\x9F", r},
      {"line separator", "Ann" + kLineSeparator + "Bo", "Ann" + r + "Bo"},
      {"paragraph separator", "Ann" + kParagraphSeparator + "Bo", "Ann" + r + "Bo"},
      {"form feed written overlong", "Ann\xC0\x8C", "Ann" + r},
      {"1,300 marks on a letter", "e" + Repeated(kAcute, 1300), "e" + Repeated(kAcute, 4)},
      {"marks before any letter", Repeated(kAcute, 9), Repeated(kAcute, 4)},
      {"marks with joiners between them", "e" + Repeated(kAcute + kJoiner, 3) + kAcute + kAcute,
       "e" + Repeated(kAcute + kJoiner, 3) + kAcute},
      {"marks on a control", "\f" + Repeated(kAcute, 6), r + Repeated(kAcute, 4)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OneLineText(c.name), c.shown) << c.what;
  }
}

TEST(OneLineText, NamesWithoutControlsOrPiledMarksStayAsTheyAre) {
  const std::string names[] = {
      "Zo\xC3\xAB",                            // precomposed
      "Zoe\xCC\x88",                           // e and a combining diaeresis
      "e\xCC\xA3\xCC\x82",                     // two marks, as Vietnamese writes
      Repeated("e" + Repeated(kAcute, 4), 2),  // the marks count for each letter
      "1\xEF\xB8\x8F\xE2\x83\xA3",             // keycap: a selector and an enclosing mark
      kTaggedFlag,
      "A\xFF\xC3",  // bytes that are no UTF-8
      "Eva 007",
      "",
  };
  for (const std::string& name : names) EXPECT_EQ(OneLineText(name), name);
}

class ShownNamesTest : public testing::GameTest {};

// Every place that shows a name shows its one-line form, and the list's own TABs stay.
TEST_F(ShownNamesTest, TheWindowsShowTheOneLineFormOfTheNames) {
  const std::string name = "A\fB" + Repeated(kAcute, 1300);
  const std::string shown = OneLineText(name);
  ASSERT_NE(shown, name);
  game.state.hiScores[1] = {250, name};
  game.state.playerNames[1] = name;
  game.state.playerCount = 1;

  EXPECT_EQ(TopTenOf(game.state)[0], shown + " 250");
  HiScoreListWindowModel list;
  list.rows = game.state.hiScores;
  list.form = HiScoreListForm::AsOpened;
  EXPECT_EQ(HiScoreListLines(list)[0], "1      \t" + shown + "    \t250");
  EXPECT_EQ(NamePanelsOf(game.state)[0].caption, shown);
  EXPECT_EQ(ScoreCellNamesOf(game.state, 1)[1], shown + ", 1: open");
  EXPECT_EQ(game.state.hiScores[1].name, name) << "the stored name keeps its bytes";
}

}  // namespace
}  // namespace ruvello
