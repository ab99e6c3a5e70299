#include "game/mersenne64.h"

#include <gtest/gtest.h>

#include <random>

namespace ruvello {
namespace {

// Seeded games rest on this sequence: it must be the standard generator's, number for number,
// across several renewals of the state.
TEST(Mersenne64, DrawsExactlyTheStandardSequence) {
  for (const std::uint64_t seed : {0ULL, 1ULL, 77ULL, 20261220ULL, ~0ULL}) {
    Mersenne64 ours(seed);
    std::mt19937_64 standard(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours(), standard()) << "seed " << seed << ", " << i;
  }
}

}  // namespace
}  // namespace ruvello
