#pragma once

#include <cstdint>

#include "game/record.h"
#include "game/settings.h"

namespace ruvello {

// The record of a whole game of the computer seats "D1".."D<seats>" at `level`, from dice seeded
// with `seed`, as ruvello-sim plays it. Renamed, a seat is a person's to the review.
GameRecord ComputerGameRecord(std::uint64_t seed, int seats,
                              ComputerLevel level = ComputerLevel::Classic);

}  // namespace ruvello
