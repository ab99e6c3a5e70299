/*
 * Scores the dice on the table by working on them step by step, and enters each result in the
 * current player's sheet. The number categories and Chance add up the dice themselves; the others
 * sort into sortedDice, look for runs or clear the dice that do not fit, and judge what remains.
 * Clearing overwrites sortedDice, so an evaluation that reads it sorts first. A throw that misses
 * the category is entered as 0, which uses the category up all the same.
 */
#include "game/scoring_reference.h"

#include <initializer_list>

#include "game/categories.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/sheet.h"

namespace ruvello::reference {

namespace {

// Every evaluation ends here, so calling one fills the category and replaces what Undo remembers;
// it is no mere query.
void Enter(Game& game, int category, int score) {
  game.state.lastScore = score;
  RecordScore(game, game.state.currentPlayer, game.state.lastScore,
              static_cast<std::int16_t>(category));
}

int ScoreFace(const Game& game, int face) {
  int score = 0;
  for (int die = 1; die <= kDiceCount; ++die) {
    if (game.state.dice[die] == face) score += face;
  }
  return score;
}

// Positions j from `from` to 6 whose sorted die equals the one at position i.
int CountEqual(const DiceArray& sorted, int i, int from) {
  int count = 0;
  for (int j = from; j <= kDiceCount; ++j) {
    if (sorted[j] == sorted[i]) ++count;
  }
  return count;
}

// The run-of-a-kind test on sortedDice: a die with more than `threshold` equal dice at or
// after it scores `factor` times its face. The scan either stops at the first hit (the
// highest face, the dice being sorted) or goes on, which can only meet the same face again.
int RunOfAKind(Game& game, int threshold, int factor, bool stopAtFirst) {
  SortDice(game);
  const DiceArray& sorted = game.state.sortedDice;
  int score = 0;
  for (int i = 1; i <= kDiceCount; ++i) {
    if (CountEqual(sorted, i, i) > threshold) {
      score = factor * sorted[i];
      // Needed for two or three alike: in 6 6 5 5 2 1 the sixes give 12 as a pair, and going on
      // would overwrite that with 10. Six dice have no room for two groups of four or more.
      if (stopAtFirst) break;
    }
  }
  return score;
}

// Reduces each group of equal dice in sortedDice to the largest allowed size it reaches;
// `onCount` sees every count before the die is kept or cleared.
template <typename OnCount>
void ReduceGroups(Game& game, std::initializer_list<int> allowedSizes, OnCount onCount) {
  DiceArray& sorted = game.state.sortedDice;
  for (int i = 1; i <= kDiceCount; ++i) {
    // Counts over the whole array while it is being cleared, so a group shrinks by one with each
    // die cleared. With only size 2 allowed, 5 5 5 counts 3 and loses its first die, then counts 2
    // twice and keeps the other two.
    const int count = CountEqual(sorted, i, 1);
    onCount(count);
    bool allowed = false;
    for (const int size : allowedSizes) allowed = allowed || count == size;
    if (!allowed) sorted[i] = 0;
  }
}

void ReduceGroups(Game& game, std::initializer_list<int> allowedSizes) {
  ReduceGroups(game, allowedSizes, [](int) {});
}

// Leaves one die of every face in sortedDice.
void ReduceToSingles(Game& game) {
  DiceArray& sorted = game.state.sortedDice;
  for (int i = 1; i <= kDiceCount; ++i) {
    // The last die of a face survives: 4 4 4 becomes 0 0 4. The gaps this leaves must be sorted
    // away before positions are compared.
    if (CountEqual(sorted, i, 1) > 1) sorted[i] = 0;
  }
}

bool StartsWith(const DiceArray& sorted, std::initializer_list<int> faces) {
  int position = 1;
  for (const int face : faces) {
    if (sorted[position++] != face) return false;
  }
  return true;
}

int SumAllDice(const Game& game) {
  int sum = 0;
  for (int die = 1; die <= kDiceCount; ++die) sum += game.state.dice[die];
  return sum;
}

}  // namespace

void ScoreOnes(Game& game) {
  Enter(game, kOnes, ScoreFace(game, 1));
}
void ScoreTwos(Game& game) {
  Enter(game, kTwos, ScoreFace(game, 2));
}
void ScoreThrees(Game& game) {
  Enter(game, kThrees, ScoreFace(game, 3));
}
void ScoreFours(Game& game) {
  Enter(game, kFours, ScoreFace(game, 4));
}
void ScoreFives(Game& game) {
  Enter(game, kFives, ScoreFace(game, 5));
}
void ScoreSixes(Game& game) {
  Enter(game, kSixes, ScoreFace(game, 6));
}

void ScoreOnePair(Game& game) {
  Enter(game, kOnePair, RunOfAKind(game, 1, 2, true));
}
void ScoreThreeOfAKind(Game& game) {
  Enter(game, kThreeOfAKind, RunOfAKind(game, 2, 3, true));
}
void ScoreFourOfAKind(Game& game) {
  Enter(game, kFourOfAKind, RunOfAKind(game, 3, 4, false));
}
void ScoreFiveOfAKind(Game& game) {
  Enter(game, kFiveOfAKind, RunOfAKind(game, 4, 5, false));
}

void ScoreZumbo(Game& game) {
  // With factor 1 the result is the face itself, used only as a yes or no.
  const bool sixAlike = RunOfAKind(game, 5, 1, false) > 0;
  Enter(game, kZumbo, sixAlike ? kZumboScore : 0);
}

void ScoreTwoPairs(Game& game) {
  SortDice(game);
  ReduceGroups(game, {2});
  ResortDice(game);
  int total = 0;
  int nonZero = 0;
  // After the second sort the zeros are last and the two highest pairs come first: 6 6 6 5 5 1 is
  // reduced to 6 6 5 5 and scores 22. Four alike keep only two dice and score 0.
  for (int i = 1; i <= 4; ++i) {
    total += game.state.sortedDice[i];
    if (game.state.sortedDice[i] != 0) ++nonZero;
  }
  Enter(game, kTwoPairs, total > 0 && nonZero > 3 ? total : 0);
}

void ScoreThreePairs(Game& game) {
  SortDice(game);
  ReduceGroups(game, {2});
  int total = 0;
  int nonZero = 0;
  for (int i = 1; i <= kDiceCount; ++i) {
    total += game.state.sortedDice[i];
    if (game.state.sortedDice[i] != 0) ++nonZero;
  }
  // Six dice left means nothing was cleared, so each face shows exactly twice; four alike and a
  // pair fail.
  Enter(game, kThreePairs, total > 0 && nonZero == kDiceCount ? total : 0);
}

void ScoreHouse(Game& game) {
  SortDice(game);
  bool triple = false;
  // The flag tells a real triple from pairs: 4 4 3 3 2 2 also fills the first five places, but no
  // count reaches 3.
  ReduceGroups(game, {2, 3}, [&triple](int count) { triple = triple || count >= 3; });
  ResortDice(game);
  int total = 0;
  int nonZero = 0;
  // The sixth die is left out, so 6 6 6 5 5 5 scores 28, not 33.
  for (int i = 1; i <= 5; ++i) {
    total += game.state.sortedDice[i];
    if (game.state.sortedDice[i] != 0) ++nonZero;
  }
  Enter(game, kHouse, nonZero > 4 && triple ? total : 0);
}

void ScoreCottage(Game& game) {
  SortDice(game);
  ReduceGroups(game, {3});
  int zeros = 0;
  for (int i = 1; i <= kDiceCount; ++i) {
    if (game.state.sortedDice[i] == 0) ++zeros;
  }
  // Only two groups of three lose no die; six alike are cut down to three and score 0.
  Enter(game, kCottage, zeros == 0 ? SumSortedDice(game) : 0);
}

void ScoreTower(Game& game) {
  SortDice(game);
  bool four = false;
  bool two = false;
  ReduceGroups(game, {2, 4}, [&four, &two](int count) {
    four = four || count == 4;
    two = two || count == 2;
  });
  int zeros = 0;
  for (int i = 1; i <= kDiceCount; ++i) {
    if (game.state.sortedDice[i] == 0) ++zeros;
  }
  // Three pairs also keep all six dice, so the group of four has to be seen as well.
  Enter(game, kTower, zeros == 0 && four && two ? SumSortedDice(game) : 0);
}

void ScoreSmall(Game& game) {
  SortDice(game);
  ReduceToSingles(game);
  ResortDice(game);
  for (int i = 1; i <= kDiceCount; ++i) {
    // A six would stand before the five and spoil the comparison. Cleared and sorted to the end,
    // it lets 6 5 4 3 2 1 count as Small too.
    if (game.state.sortedDice[i] == 6) game.state.sortedDice[i] = 0;
  }
  ResortDice(game);
  Enter(game, kSmall, StartsWith(game.state.sortedDice, {5, 4, 3, 2, 1}) ? kSmallScore : 0);
}

void ScoreMedium(Game& game) {
  SortDice(game);
  ReduceToSingles(game);
  ResortDice(game);
  // A one, if thrown, stands sixth and is not compared.
  Enter(game, kMedium, StartsWith(game.state.sortedDice, {6, 5, 4, 3, 2}) ? kMediumScore : 0);
}

void ScoreFull(Game& game) {
  SortDice(game);
  // No reduction is needed, since a repeated face already breaks the sequence.
  Enter(game, kFull, StartsWith(game.state.sortedDice, {6, 5, 4, 3, 2, 1}) ? kFullScore : 0);
}

void ScoreChance(Game& game) {
  SortDice(game);  // the evaluations all leave sortedDice freshly built
  Enter(game, kChance, SumAllDice(game));
}

}  // namespace ruvello::reference
