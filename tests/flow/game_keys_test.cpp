#include <gtest/gtest.h>

#include <string_view>

#include "flow/turn.h"
#include "tests/support/game_fixture.h"

namespace ruvello {
namespace {

using testing::GameTest;

class GameKeysTest : public GameTest {
 protected:
  GameKeysTest() {
    game.state.settings.diceSpeed = DiceSpeed::Fast;
    game.state.playerNames[1] = "Ann";
  }

  // Ann's turn after its first throw, no die held.
  void ThrownOnce() {
    game.state.phase = Phase::BeforeThrow;
    game.state.throwsLeft[1] = kThrowsPerTurn;
    game.state.held.fill(false);
    HumanThrow(game);
  }
};

// The main window keeps the game keys from its controls: every character is typed once after a
// throw; the game keys, and only they, are kept, and of them all but the hint's (which the front
// end shows) throw or hold a die.
TEST_F(GameKeysTest, TheGameKeysAreTheKeysThatAct) {
  for (int code = 1; code < 128; ++code) {
    const char key = static_cast<char>(code);
    ThrownOnce();
    const int throwsLeft = game.state.throwsLeft[1];
    KeyTyped(game, key);
    const bool acted = game.state.throwsLeft[1] != throwsLeft || game.state.held != ByDie<bool>{};
    const bool gameKey = std::string_view("kK123456hH").find(key) != std::string_view::npos;
    const bool hintKey = key == 'h' || key == 'H';
    EXPECT_EQ(acted, gameKey && !hintKey) << "character " << code;
    EXPECT_EQ(GameKeyOf(key) != GameKey::None, gameKey) << "character " << code;
    EXPECT_EQ(GameKeyOf(key) == GameKey::Hint, hintKey) << "character " << code;
  }
}

}  // namespace
}  // namespace ruvello
