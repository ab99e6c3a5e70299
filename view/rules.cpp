#include "view/rules.h"

namespace ruvello {

namespace {

// Each example starts with the dice of the Tip's preview for its category, where there is one,
// so that the two show the same pattern.
constexpr std::array<CategoryRule, kCategoriesPerPlayer> kCategoryRules{{
    {Category::Ones, "The dice showing 1, added up", {1, 1, 1, 3, 4, 6}, 3},
    {Category::Twos, "The dice showing 2, added up", {2, 2, 2, 2, 5, 6}, 8},
    {Category::Threes, "The dice showing 3, added up", {3, 3, 1, 4, 5, 6}, 6},
    {Category::Fours, "The dice showing 4, added up", {4, 4, 4, 1, 2, 6}, 12},
    {Category::Fives, "The dice showing 5, added up", {5, 5, 1, 2, 3, 6}, 10},
    {Category::Sixes, "The dice showing 6, added up", {6, 6, 6, 1, 3, 5}, 18},
    {Category::OnePair, "Two alike: 2 \u00d7 the face, the highest pair", {6, 6, 4, 4, 2, 1}, 12},
    {Category::TwoPairs,
     "Two different pairs: 2 \u00d7 both faces, highest two",
     {5, 5, 2, 2, 1, 3},
     14},
    {Category::ThreePairs,
     "Three pairs of different faces, 2 + 2 + 2 (not 4 + 2): all six added up",
     {1, 1, 2, 2, 3, 3},
     12},
    {Category::ThreeOfAKind,
     "Three alike: 3 \u00d7 the face, the highest three",
     {3, 3, 3, 6, 4, 1},
     9},
    {Category::FourOfAKind, "Four alike: 4 \u00d7 the face", {4, 4, 4, 4, 1, 6}, 16},
    {Category::FiveOfAKind, "Five alike: 5 \u00d7 the face", {1, 1, 1, 1, 1, 6}, 5},
    {Category::Small, "1, 2, 3, 4 and 5, the sixth die free: 15", {1, 2, 3, 4, 5, 3}, 15},
    {Category::Medium, "2, 3, 4, 5 and 6, the sixth die free: 20", {2, 3, 4, 5, 6, 2}, 20},
    {Category::Full, "1, 2, 3, 4, 5 and 6: 25", {1, 2, 3, 4, 5, 6}, 25},
    {Category::House,
     "Three alike and a pair of another face (4 + 2, 3 + 3 too): 3 \u00d7 higher three + 2 "
     "\u00d7 pair",
     {3, 3, 3, 5, 5, 1},
     19},
    {Category::Cottage,
     "Three of one face and three of another, 3 + 3: all six added up",
     {6, 6, 6, 5, 5, 5},
     33},
    {Category::Tower, "A four and a pair of another face: all six dice", {5, 5, 5, 5, 2, 2}, 24},
    {Category::Chance, "Any dice: all six added up", {6, 5, 4, 4, 2, 1}, 22},
    {Category::Zumbo, "All six alike: 50", {6, 6, 6, 6, 6, 6}, 50},
}};

constexpr bool ListedInOrder() {
  for (std::size_t index = 0; index < kCategoryRules.size(); ++index) {
    if (kCategoryRules[index].category != kCategories[index].id) return false;
  }
  return true;
}
static_assert(ListedInOrder(), "kCategoryRules[c] is the rule of category c");

constexpr std::array<RulesTopic, kRulesTopicCount> kRulesTopics{{
    {"Throws",
     "Every turn adds 3 throws to your stock, and throws you do not use stay in it for later "
     "turns. A throw rolls the dice you do not hold."},
    {"Holding",
     "After a throw, click a die or press its number, 1 to 6, to hold it: it turns red and stays "
     "as it is. Click it again to let it go; the broom, \"Reset hold\", lets all dice go."},
    {"Entering",
     "Dark red captions mark the combinations the dice form. Click an open category to enter "
     "the dice there and end your turn; dice that do not form it score 0 in it. The game ends "
     "when the player whose turn comes has filled all twenty."},
    {"Bonus",
     "Sum adds up the categories 1 to 6. A Sum above 83 earns a Bonus of 50: four of each face, "
     "4 + 8 + 12 + 16 + 20 + 24 = 84, just make it. Total sum adds Sum, Bonus and the "
     "combinations."},
    {"Computer seats",
     "Tick \"Computer\" in the set-up, or name a seat D1 to D4: the computer plays it, by the "
     "classic rules, as the strong player or the expert (Settings, \"Computer players\"). With "
     "\"Undo in games with Computer\" it asks first whether to keep your entry. \"Hint\" shows "
     "the expert's best moves: exact with 8 or fewer open, before that about 1.5 points off."},
    {"Undo",
     "After you enter, until the next throw, the life buoy takes the entry back and gives you "
     "the turn again, with the same dice and throws left."},
}};

constexpr std::array<KeyRule, kKeyRuleCount> kKeyRules{{
    {"K", "throws"},
    {"1 to 6", "hold or let go of a die"},
    {"H", "the coach's best moves"},
    {"Tab, Space", "go to and press a button"},
    {"F1", "these rules"},
    {"F2", "new game"},
    {"F3", "hi-score list"},
    {"Ctrl+F4", "Exit, keeping the hi-scores and settings"},
}};

}  // namespace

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
  const CategoryRule& rule = kCategoryRules[static_cast<std::size_t>(category)];
  std::string tip(rule.rule);
  if (const std::optional<Faces> faces = ThrownFaces(state.dice)) {
    tip += "\nThese dice score " + std::to_string(Score(category, *faces)) + " here.";
  }
  return tip;
}

std::string DieTip(int die) {
  const std::string key = std::to_string(die);
  return "Click, or press " + key + ", to hold this die or let it go.";
}

std::string_view ThrowTip() {
  return "Throws the dice you do not hold (key K).";
}

std::string_view ResetHoldTip() {
  return "Lets all held dice go.";
}

std::string_view UndoTip() {
  return "Takes back the last entry.";
}

}  // namespace ruvello
