#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/categories.h"
#include "game/constants.h"
#include "game/scoring.h"
#include "game/state.h"

namespace ruvello {

// What a category asks of the dice and what it scores, in one line, with a throw that forms it.
// The Rules window shows them all; a category button's tip shows its own.
struct CategoryRule {
  Category category;
  std::string_view rule;
  Faces example;     // the dice that count first, then the free ones
  int exampleScore;  // what the Rules window says the example scores
};

// The twenty categories, in their order. Their texts are in the designed English, marked for
// translation in the context "Rules"; the tips below come in the player's language.
const std::array<CategoryRule, kCategoriesPerPlayer>& CategoryRules();

// A part of the Rules window besides the categories: a heading and its text.
struct RulesTopic {
  std::string_view heading;
  std::string_view text;
};
inline constexpr int kRulesTopicCount = 6;
// Throws, holding, entering, the bonus, the computer seats and Undo, in that order.
const std::array<RulesTopic, kRulesTopicCount>& RulesTopics();

// A key of the main window and what it does, as the Rules window lists them.
struct KeyRule {
  std::string_view key;
  std::string_view does;
};
inline constexpr int kKeyRuleCount = 8;
const std::array<KeyRule, kKeyRuleCount>& KeyRules();

// The tips of the main window's controls.
// A category button: its rule and, while all six dice show a face, what they score in it.
std::string CategoryTip(const GameState& state, Category category);
// Die 1..6.
std::string DieTip(int die);
std::string ThrowTip();
std::string ResetHoldTip();
std::string UndoTip();

}  // namespace ruvello
