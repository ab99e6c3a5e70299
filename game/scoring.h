#pragma once

#include <array>
#include <cstdint>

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

// What the evaluations make of thrown dice depends only on which faces show, not on their order:
// a throw's kind. Six dice showing faces 1..6 make 462 kinds.
inline constexpr int kThrowKinds = 462;
inline constexpr int kNoThrowKind = -1;

// The kind of the dice, 0..461, or kNoThrowKind while a die shows no face 1..6.
int ThrowKindOf(const DiceArray& dice);

// What each of the twenty evaluations leaves in lastScore, by button index, for a throw of the
// kind 0..461; found without running any of them.
using CategoryScores = std::array<std::uint8_t, kCategoriesPerPlayer>;
const CategoryScores& ScoresOfKind(int kind);

// The same for the dice; nullptr while a die shows no face 1..6.
const CategoryScores* ScoresOf(const DiceArray& dice);

}  // namespace ruvello
