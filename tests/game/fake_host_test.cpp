#include "tests/support/fake_host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/dice.h"
#include "game/game.h"

namespace ruvello {
namespace {

// Seeded games (ruvello-sim play --seed, the soak, the tests built on seeds) rest on these
// numbers: the generator, its 53-bit doubles and the faces made of them must not drift.
TEST(FakeHost, SeededNumbersAndFacesStayTheSame) {
  struct Case {
    std::uint64_t seed;
    std::vector<double> firstNumbers;
    std::vector<DiceFaces> firstThrows;
  };
  const Case cases[] = {
      {1,
       {0x1.122deafddb434p-3, 0x1.175c928118c7cp-3, 0x1.ce0b479deb99p-2},
       {{1, 1, 3, 1, 3, 6}, {3, 1, 4, 4, 1, 4}, {5, 2, 3, 2, 2, 5}, {3, 2, 2, 5, 3, 2}}},
      {77,
       {0x1.e2c1c17e7f5ap-3, 0x1.f9797c690a714p-2, 0x1.8d307315c53f4p-3},
       {{2, 3, 2, 6, 4, 3}, {3, 2, 5, 2, 5, 2}, {4, 5, 4, 2, 3, 6}, {5, 4, 2, 4, 3, 1}}},
  };
  for (const Case& c : cases) {
    FakeHost numbers(c.seed);
    for (const double expected : c.firstNumbers) {
      EXPECT_EQ(numbers.random(), expected) << "seed " << c.seed;
    }

    FakeHost host(c.seed);
    host.recordRepaints = false;
    Game game(host);
    game.state.settings.diceSpeed = DiceSpeed::Fast;
    for (const DiceFaces& expected : c.firstThrows) {
      ThrowDice(game);
      EXPECT_EQ(game.state.dice, expected) << "seed " << c.seed;
    }
  }
}

}  // namespace
}  // namespace ruvello
