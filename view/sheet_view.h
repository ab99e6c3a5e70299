#pragma once

#include <array>
#include <string>

#include "game/constants.h"
#include "game/score_sheet.h"
#include "game/state.h"

namespace ruvello {

// The texts of a seat's score column by sheet row 1..23 (slot 0 unused): each entry, and Sum,
// Bonus and Total sum once the sheet shows its sums.
using ScoreColumnTexts = std::array<std::string, kSheetRows + 1>;
ScoreColumnTexts ScoreColumnOf(const ScoreSheet& sheet);

// The background of a score cell: the sums stand out from the entries.
Rgb ScoreCellColour(int row);

// The throws-left label: the stock of the seat whose turn it is ("0" before any game).
std::string ThrowsLeftText(const GameState& state);

}  // namespace ruvello
