#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/constants.h"
#include "game/state.h"

namespace ruvello {

struct Game;

// The twenty category evaluations. Each leaves its score in lastScore and hands it to
// RecordScore for the current player, which enters it unless evaluateOnly is set.
void ScoreOnes(Game& game);
void ScoreTwos(Game& game);
void ScoreThrees(Game& game);
void ScoreFours(Game& game);
void ScoreFives(Game& game);
void ScoreSixes(Game& game);
void ScoreOnePair(Game& game);
void ScoreTwoPairs(Game& game);
void ScoreThreePairs(Game& game);
void ScoreThreeOfAKind(Game& game);
void ScoreFourOfAKind(Game& game);
void ScoreFiveOfAKind(Game& game);
void ScoreSmall(Game& game);
void ScoreMedium(Game& game);
void ScoreFull(Game& game);
void ScoreHouse(Game& game);
void ScoreCottage(Game& game);
void ScoreTower(Game& game);
void ScoreChance(Game& game);
void ScoreZumbo(Game& game);

// Runs the evaluation of the category behind button index 0..19.
void EvaluateButton(Game& game, int button);

// What each of the twenty evaluations would leave in lastScore for the dice, by button index,
// found without running any of them; nothing while a die shows no face 1..6.
using CategoryScores = std::array<std::uint8_t, kCategoriesPerPlayer>;
std::optional<CategoryScores> ScoresOf(const DiceArray& dice);

}  // namespace ruvello
