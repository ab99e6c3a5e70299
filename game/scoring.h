#pragma once

#include <cstdint>
#include <optional>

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

// The combination buttons (6..19, "Chance" among them) whose evaluation would score more than
// 0 for the dice, as bit b for button b, found without running any evaluation; nothing while a
// die shows no face 1..6.
std::optional<std::uint32_t> ScoringButtons(const DiceArray& dice);

}  // namespace ruvello
