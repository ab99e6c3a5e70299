/*
 * Keeps the rules of the game as constant tables and builds the short tips for the main window's
 * controls. The tables hold the source texts, only marked for translation, and the functions that
 * hand them out return them untranslated; the tip functions return text that has been through
 * Translated. CategoryTip joins the two, taking a category's rule from the table and adding what
 * the dice on the table would score. The tables last for the whole run, so references to them stay
 * valid.
 */
#include "view/rules.h"

#include "game/text.h"

namespace ruvello {

namespace {

// Each example starts with the dice of the Tip's preview for its category, where there is one,
// so that the two show the same pattern.
constexpr std::array<CategoryRule, kCategoriesPerPlayer> kCategoryRules{{
    {Category::Ones, RUVELLO_TEXT("Rules", "The dice showing 1, added up"), {1, 1, 1, 3, 4, 6}, 3},
    {Category::Twos, RUVELLO_TEXT("Rules", "The dice showing 2, added up"), {2, 2, 2, 2, 5, 6}, 8},
    {Category::Threes,
     RUVELLO_TEXT("Rules", "The dice showing 3, added up"),
     {3, 3, 1, 4, 5, 6},
     6},
    {Category::Fours,
     RUVELLO_TEXT("Rules", "The dice showing 4, added up"),
     {4, 4, 4, 1, 2, 6},
     12},
    {Category::Fives,
     RUVELLO_TEXT("Rules", "The dice showing 5, added up"),
     {5, 5, 1, 2, 3, 6},
     10},
    {Category::Sixes,
     RUVELLO_TEXT("Rules", "The dice showing 6, added up"),
     {6, 6, 6, 1, 3, 5},
     18},
    {Category::OnePair,
     RUVELLO_TEXT("Rules", "Two alike: 2 \u00d7 the face, the highest pair"),
     {6, 6, 4, 4, 2, 1},
     12},
    {Category::TwoPairs,
     RUVELLO_TEXT("Rules", "Two different pairs: 2 \u00d7 both faces, highest two"),
     {5, 5, 2, 2, 1, 3},
     14},
    {Category::ThreePairs,
     RUVELLO_TEXT("Rules",
                  "Three pairs of different faces, 2 + 2 + 2 (not 4 + 2): all six added up"),
     {1, 1, 2, 2, 3, 3},
     12},
    {Category::ThreeOfAKind,
     RUVELLO_TEXT("Rules", "Three alike: 3 \u00d7 the face, the highest three"),
     {3, 3, 3, 6, 4, 1},
     9},
    {Category::FourOfAKind,
     RUVELLO_TEXT("Rules", "Four alike: 4 \u00d7 the face"),
     {4, 4, 4, 4, 1, 6},
     16},
    {Category::FiveOfAKind,
     RUVELLO_TEXT("Rules", "Five alike: 5 \u00d7 the face"),
     {1, 1, 1, 1, 1, 6},
     5},
    {Category::Small,
     RUVELLO_TEXT("Rules", "1, 2, 3, 4 and 5, the sixth die free: 15"),
     {1, 2, 3, 4, 5, 3},
     15},
    {Category::Medium,
     RUVELLO_TEXT("Rules", "2, 3, 4, 5 and 6, the sixth die free: 20"),
     {2, 3, 4, 5, 6, 2},
     20},
    {Category::Full, RUVELLO_TEXT("Rules", "1, 2, 3, 4, 5 and 6: 25"), {1, 2, 3, 4, 5, 6}, 25},
    {Category::House,
     RUVELLO_TEXT(
         "Rules",
         "Three alike and a pair of another face (4 + 2, 3 + 3 too): 3 \u00d7 higher three + 2 "
         "\u00d7 pair"),
     {3, 3, 3, 5, 5, 1},
     19},
    {Category::Cottage,
     RUVELLO_TEXT("Rules", "Three of one face and three of another, 3 + 3: all six added up"),
     {6, 6, 6, 5, 5, 5},
     33},
    {Category::Tower,
     RUVELLO_TEXT("Rules", "A four and a pair of another face: all six dice"),
     {5, 5, 5, 5, 2, 2},
     24},
    {Category::Chance, RUVELLO_TEXT("Rules", "Any dice: all six added up"), {6, 5, 4, 4, 2, 1}, 22},
    {Category::Zumbo, RUVELLO_TEXT("Rules", "All six alike: 50"), {6, 6, 6, 6, 6, 6}, 50},
}};

// Compares the rows with kCategories one by one at compile time, so a row in the wrong place stops
// the build.
constexpr bool ListedInOrder() {
  for (std::size_t index = 0; index < kCategoryRules.size(); ++index) {
    if (kCategoryRules[index].category != kCategories[index].id) return false;
  }
  return true;
}
// CategoryTip uses the category's number as an index; with two rows swapped it would show another
// category's rule. Only the order is compared, so a changed example needs its points worked out
// again: 3 3 3 5 5 1 as House is 3 * 3 + 2 * 5 = 19.
static_assert(ListedInOrder(), "kCategoryRules[c] is the rule of category c");

// Figures such as the 3 throws, the 83 and the 50 are plain words here and have to be changed by
// hand along with the game's own. Where a text is split over several literals, the compiler joins
// them as they are, so the blank between two words must stand inside one of them.
constexpr std::array<RulesTopic, kRulesTopicCount> kRulesTopics{{
    {RUVELLO_TEXT("Rules", "Throws"),
     RUVELLO_TEXT(
         "Rules",
         "Every turn adds 3 throws to your stock, and throws you do not use stay in it for later "
         "turns. A throw rolls the dice you do not hold.")},
    {RUVELLO_TEXT("Rules", "Holding"),
     RUVELLO_TEXT(
         "Rules",
         "After a throw, click a die or press its number, 1 to 6, to hold it: it turns red and "
         "stays "
         "as it is. Click it again to let it go; the broom, \"Reset hold\", lets all dice go.")},
    {RUVELLO_TEXT("Rules", "Entering"),
     RUVELLO_TEXT(
         "Rules",
         "Dark red captions mark the combinations the dice form. Click an open category to enter "
         "the dice there and end your turn; dice that do not form it score 0 in it. The game ends "
         "when the player whose turn comes has filled all twenty.")},
    {RUVELLO_TEXT("Rules", "Bonus"),
     RUVELLO_TEXT("Rules",
                  "Sum adds up the categories 1 to 6. A Sum above 83 earns a Bonus of 50: four of "
                  "each face, "
                  "4 + 8 + 12 + 16 + 20 + 24 = 84, just make it. Total sum adds Sum, Bonus and the "
                  "combinations.")},
    {RUVELLO_TEXT("Rules", "Computer seats"),
     RUVELLO_TEXT(
         "Rules",
         "Tick \"Computer\" in the set-up, or name a seat D1 to D4: the computer plays it, by the "
         "classic rules, as the strong player or the expert (Settings, \"Computer players\"). With "
         "\"Undo in games with Computer\" it asks first whether to keep your entry. \"Hint\" shows "
         "the expert's best moves: exact with 8 or fewer open, before that about 0.3 points off.")},
    {RUVELLO_TEXT("Rules", "Undo"),
     RUVELLO_TEXT(
         "Rules",
         "After you enter, until the next throw, the life buoy takes the entry back and gives you "
         "the turn again, with the same dice and throws left.")},
}};

// Only key names that contain words are marked for translation; "K" and "F1" stay the same in each
// language. kKeyRuleCount has to match the rows: one row too many does not compile, but one too
// few leaves an empty entry at the end.
constexpr std::array<KeyRule, kKeyRuleCount> kKeyRules{{
    {"K", RUVELLO_TEXT("Rules", "throws")},
    {RUVELLO_TEXT("Rules", "1 to 6"), RUVELLO_TEXT("Rules", "hold or let go of a die")},
    {"H", RUVELLO_TEXT("Rules", "the coach's best moves")},
    {RUVELLO_TEXT("Rules", "Tab, Space"), RUVELLO_TEXT("Rules", "go to and press a button")},
    {"F1", RUVELLO_TEXT("Rules", "these rules")},
    {"F2", RUVELLO_TEXT("Rules", "new game")},
    {"F3", RUVELLO_TEXT("Rules", "hi-score list")},
    {"Ctrl+F4", RUVELLO_TEXT("Rules", "Exit, keeping the hi-scores and settings")},
}};

}  // namespace

// The rows lie in the order of kCategories, so a caller may go through both side by side.
const std::array<CategoryRule, kCategoriesPerPlayer>& CategoryRules() {
  return kCategoryRules;
}

const std::array<RulesTopic, kRulesTopicCount>& RulesTopics() {
  return kRulesTopics;
}

const std::array<KeyRule, kKeyRuleCount>& KeyRules() {
  return kKeyRules;
}

std::string CategoryTip(const GameState& state, Category category) {
  // The index is not checked, so the category must be one of those in the table.
  const CategoryRule& rule = kCategoryRules[static_cast<std::size_t>(category)];
  // data() passes no length; this works because each rule is a whole literal with its closing
  // zero. Part of a longer text would be read past its end.
  std::string tip = Translated("Rules", rule.rule.data());
  // Before a throw the tip is the rule alone. After one a second line is added: with 3 3 3 5 5 1,
  // House says "These dice score 19 here." Whether the category is still open makes no difference.
  if (const std::optional<Faces> faces = ThrownFaces(state.dice)) {
    tip += "\n" + Filled(Translated("Rules", "These dice score %1 here."),
                         {std::to_string(Score(category, *faces))});
  }
  return tip;
}

// `die` is the number on the key, counted from 1, not an array index from 0; it goes into the text
// unchecked.
std::string DieTip(int die) {
  return Filled(Translated("Rules", "Click, or press %1, to hold this die or let it go."),
                {std::to_string(die)});
}

// The key is named here and in kKeyRules, so a change of key concerns both texts.
std::string ThrowTip() {
  return Translated("Rules", "Throws the dice you do not hold (key K).");
}

std::string ResetHoldTip() {
  return Translated("Rules", "Lets all held dice go.");
}

// How long an entry can be taken back is told under the topic "Undo", not in this tip.
std::string UndoTip() {
  return Translated("Rules", "Takes back the last entry.");
}

}  // namespace ruvello
