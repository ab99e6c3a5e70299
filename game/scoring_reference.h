#pragma once

#include <array>

#include "game/categories.h"

// The twenty evaluations written step by step as the rules describe them: sort the dice, clear
// the dice of groups of the wrong size, sort again, add up. They are the definition of what
// each evaluation leaves in lastScore and sortedDice; the evaluations the game calls
// (game/scoring.h) take their results from a table built from these and must agree with them
// on every throw.
namespace ruvello::reference {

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

// By button index, in the order of kCategories.
inline constexpr std::array<Evaluation, kCategoriesPerPlayer> kEvaluations{
    ScoreOnes,        ScoreTwos,        ScoreThrees,   ScoreFours,      ScoreFives,
    ScoreSixes,       ScoreOnePair,     ScoreTwoPairs, ScoreThreePairs, ScoreThreeOfAKind,
    ScoreFourOfAKind, ScoreFiveOfAKind, ScoreSmall,    ScoreMedium,     ScoreFull,
    ScoreHouse,       ScoreCottage,     ScoreTower,    ScoreChance,     ScoreZumbo,
};

}  // namespace ruvello::reference
