#pragma once

#include <cstdint>

namespace ruvello {

struct Game;

// Holds every die that shows one of the faces (0 stands for none); releases nothing.
void HoldFaces(Game& game, int a, int b, int c);

// Release all dice, then hold one die (the lowest-numbered) of each face of the straight.
void HoldSmallStraight(Game& game);   // 1..5
void HoldMediumStraight(Game& game);  // 2..6
void HoldFullStraight(Game& game);    // 1..6

// The holds after a throw while two or more categories are open: releases all dice, then
// keeps what the first matching rule aims at, or nothing.
void ChooseHolds(Game& game);
// The same, for a caller that has just read the shown category buttons (as bits by button).
void ChooseHolds(Game& game, std::uint32_t shownButtons);

// The holds after a throw while exactly one category is open: adds to the holds in force
// (a straight starts afresh).
void ChooseHoldsForLastCategory(Game& game);

}  // namespace ruvello
