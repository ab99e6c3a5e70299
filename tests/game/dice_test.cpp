/*
 * Throws and clears the six dice against a fake host and checks both the resulting game state and
 * what the host was asked to do on the way. A test prepares the dice, the held flags and the speed
 * in the state, then calls ThrowDice, ThrowFromStock or ClearDice. The host supplies the faces,
 * scripted or from a seed, and logs repaints, waits and event rounds. Comparisons between two runs
 * rest on giving both hosts the same seed. State arrays are indexed by die number 1 to 6, while
 * the cells from DiceCellsOf start at 0, hence the "- 1" in the look-ups.
 */
#include <array>
#include <string>
#include <vector>

#include "game/dice.h"
#include "tests/support/game_fixture.h"
#include "view/main_view.h"

namespace ruvello {
namespace {

using testing::GameTest;

class DiceTest : public GameTest {};

TEST_F(DiceTest, ThrowAnimatesEachFreeDieThroughSixFramesThenShowsItsFace) {
  game.state.settings.diceSpeed = DiceSpeed::Slow;
  SetDice({2, 2, 2, 2, 2, 2});
  SetHeld({1, 0, 1, 0, 1, 1});
  // Only dice 2 and 4 are free, so the two scripted faces go to them in that order: 4 to die 2 and
  // 6 to die 4.
  host.scriptFaces({4, 6});
  ThrowDice(game);

  EXPECT_EQ(game.state.dice, (DiceFaces{2, 4, 2, 6, 2, 2}));
  EXPECT_EQ(game.state.phase, Phase::AfterThrow);
  std::vector<FakeHost::Repaint> expected;
  // The order matters: die 2 runs through faces 1 to 6 before die 4 starts, and the face it lands
  // on is not logged as a seventh frame.
  for (const int die : {2, 4}) {
    for (int face = 1; face <= 6; ++face) expected.push_back({die, face});
  }
  ASSERT_EQ(host.repaints.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(host.repaints[i].die, expected[i].die) << "frame " << i;
    EXPECT_EQ(host.repaints[i].face, expected[i].face) << "frame " << i;
  }
  EXPECT_EQ(host.waits, std::vector<double>(12, 0.1));
  EXPECT_EQ(DiceCellsOf(game.state)[2 - 1], DieCell(4, kPlainVariant));
  EXPECT_EQ(DiceCellsOf(game.state)[4 - 1], DieCell(6, kPlainVariant));
  // One round before the throw, one after it and one for each of the 2 * 6 frames make 14.
  EXPECT_EQ(host.eventsProcessed, 2 + 12)
      << "a human's throw lets events through before, after and between its frames";
}

// A human may land the roll at once, after any frame: the frames stop there, and the faces, the
// dice drawn and the stock are those of the whole show. A computer's throw plays every frame and
// lets events through only before and after, whatever the front end asks.
TEST_F(DiceTest, AHumansRollLandsAtOnceOnTheSameFacesAndAComputersKeepsItsPace) {
  // With die 3 held, five free dice give 5 * 6 = 30 frames. For Eva the event rounds are the
  // frames shown plus 2, so landing after frame 7 gives 9; for D1 they stay at 2 however many
  // frames run. Frame 7 is the first frame of the second free die, which shows that landing ends
  // the frames of all the remaining dice, not just of the one rolling.
  struct Case {
    const char* name;  // of seat 1
    int landAfter;     // the frame after which the front end asks to land; 0: never
    std::size_t frames;
    int eventsProcessed;
  };
  const Case cases[] = {
      {"Eva", 0, 30, 32},  {"Eva", 1, 1, 3},    {"Eva", 6, 6, 8}, {"Eva", 7, 7, 9},
      {"Eva", 29, 29, 31}, {"Eva", 30, 30, 32}, {"D1", 1, 30, 2}, {"D1", 0, 30, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", landing after frame " + std::to_string(c.landAfter));
    const auto play = [&c](FakeHost& host, Game& game, bool land) {
      host.attach(game.state);
      game.state.settings.diceSpeed = DiceSpeed::Medium;
      game.state.playerCount = 1;
      game.state.currentPlayer = 1;
      game.state.playerNames[1] = c.name;
      game.state.phase = Phase::BeforeThrow;
      game.state.throwsLeft[1] = 3;
      // Die 3 is held while still blank, so its face must be 0 after the throw as well.
      game.state.held[3] = 1;
      std::vector<bool> rollingSeen;
      host.onRepaintDie = [&, land](int) {
        rollingSeen.push_back(game.humanRoll.rolling);
        // The repaint log already holds the current frame when this runs, so landAfter 1 lands on
        // the very first frame and 0 never matches.
        if (land && static_cast<int>(host.repaints.size()) == c.landAfter) {
          game.humanRoll.landNow = true;
        }
      };
      EXPECT_TRUE(ThrowFromStock(game));
      // The expected list takes its length from the observed one, so this compares values only:
      // the flag is set during each of Eva's frames and during none of D1's. The number of frames
      // is checked separately below.
      EXPECT_EQ(rollingSeen, std::vector<bool>(rollingSeen.size(), std::string(c.name) == "Eva"));
      EXPECT_FALSE(game.humanRoll.rolling || game.humanRoll.landNow) << "over with the throw";
    };
    FakeHost landing(77);
    Game landingGame(landing);
    play(landing, landingGame, true);
    // The reference run has the same seed but never asks to land, so it gives the faces and marks
    // that the shortened show must also reach.
    FakeHost reference(77);
    Game referenceGame(reference);
    play(reference, referenceGame, false);

    EXPECT_EQ(landing.repaints.size(), c.frames);
    // The frame on which the roll lands still gets its wait, so waits and repaints stay equal in
    // number.
    EXPECT_EQ(landing.waits.size(), c.frames);
    EXPECT_EQ(landing.eventsProcessed, c.eventsProcessed);
    EXPECT_EQ(landingGame.state.dice, referenceGame.state.dice);
    EXPECT_EQ(landingGame.state.dice[3], 0) << "the held die stays";
    // Landing early must neither skip nor repeat a draw: one for each free die. Otherwise later
    // throws of a seeded game would differ depending on when the player landed.
    EXPECT_EQ(landing.facesDrawn(), 5u);
    EXPECT_EQ(landingGame.state.throwsLeft[1], 2) << "counted once";
    EXPECT_EQ(landingGame.state.marked, referenceGame.state.marked);
  }
}

TEST_F(DiceTest, FrameDelayFollowsTheDiceSpeed) {
  struct Case {
    DiceSpeed speed;
    std::vector<double> waits;
  };
  // Nothing is held, so a throw has 6 * 6 = 36 frames. Fast drops the waits altogether instead of
  // waiting for zero seconds, yet still repaints.
  for (const Case& c :
       {Case{DiceSpeed::Slow, std::vector<double>(36, 0.1)},
        Case{DiceSpeed::Medium, std::vector<double>(36, 0.05)}, Case{DiceSpeed::Fast, {}}}) {
    // The cases share one host, so its logs must be emptied or the counts would add up from case
    // to case.
    host.waits.clear();
    host.repaints.clear();
    game.state.settings.diceSpeed = c.speed;
    ThrowDice(game);
    const int speed = static_cast<int>(c.speed);
    EXPECT_EQ(host.waits, c.waits) << "speed " << speed;
    EXPECT_EQ(host.repaints.size(), 36u) << "every frame is repainted, speed " << speed;
  }
}

// A host that shows nothing is spared the frames; one that records or is observed by any
// callback a throw reaches sees them all, and the dice end the same either way.
TEST_F(DiceTest, FramesAreSkippedOnlyForAHostThatShowsNothing) {
  struct Case {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so the callbacks set here do
    // nothing; the one that counts is put in later.
    void (*configure)(FakeHost&);
    std::size_t frames;
  };
  const Case cases[] = {
      {"recording", [](FakeHost&) {}, 30},
      {"silent", [](FakeHost& h) { h.recordRepaints = false; }, 0},
      {"repaint callback",
       [](FakeHost& h) {
         h.recordRepaints = false;
         h.onRepaintDie = [](int) {};
       },
       30},
      {"wait callback",
       [](FakeHost& h) {
         h.recordRepaints = false;
         h.onWait = [](double) {};
       },
       30},
      {"events callback",
       [](FakeHost& h) {
         h.recordRepaints = false;
         h.onProcessEvents = [] {};
       },
       30},
  };
  for (const Case& c : cases) {
    FakeHost seeded(77);
    Game seededGame(seeded);
    seededGame.state.settings.diceSpeed = DiceSpeed::Fast;
    seededGame.state.held[3] = 1;
    c.configure(seeded);
    int repainted = 0;
    // Only a callback that is already there is replaced. Setting one on the other hosts would
    // itself make them show frames and spoil the silent case.
    if (seeded.onRepaintDie) seeded.onRepaintDie = [&repainted](int) { ++repainted; };
    ThrowDice(seededGame);

    FakeHost reference(77);
    Game referenceGame(reference);
    referenceGame.state.settings.diceSpeed = DiceSpeed::Fast;
    referenceGame.state.held[3] = 1;
    ThrowDice(referenceGame);

    EXPECT_EQ(seeded.showsFrames(), c.frames > 0) << c.what;
    if (seeded.recordRepaints) {
      EXPECT_EQ(seeded.repaints.size(), c.frames) << c.what;
    }
    if (seeded.onRepaintDie) {
      EXPECT_EQ(repainted, 30) << c.what;
    }
    EXPECT_EQ(seededGame.state.dice, referenceGame.state.dice) << c.what;
    // Five draws for five free dice, with or without frames, so a seeded game runs the same on a
    // silent host as on a recording one.
    EXPECT_EQ(seeded.facesDrawn(), 5u) << c.what;
    for (int die = 1; die <= 6; ++die) {
      EXPECT_EQ(DiceCellsOf(seededGame.state)[die - 1], DiceCellsOf(referenceGame.state)[die - 1])
          << c.what << ", die " << die;
    }
  }
}

// With no free die there is nothing to draw, show or wait for, but the phase still moves on and
// the marks are worked out anew. Six threes score 18 in Chance, yet a throw does not mark Chance,
// so the old mark must go.
TEST_F(DiceTest, ThrowWithAllDiceHeldChangesNothingButStillMarks) {
  SetDice({3, 3, 3, 3, 3, 3});
  SetHeld({1, 1, 1, 1, 1, 1});
  game.state.marked[Category::Chance] = true;  // left over from an earlier throw
  ThrowDice(game);
  EXPECT_EQ(game.state.dice, (DiceFaces{3, 3, 3, 3, 3, 3}));
  EXPECT_TRUE(host.repaints.empty());
  EXPECT_TRUE(host.waits.empty());
  EXPECT_EQ(host.facesDrawn(), 0u);
  EXPECT_EQ(game.state.phase, Phase::AfterThrow);
  EXPECT_EQ(CategoryButtonsOf(game.state)[Category::Zumbo].captionColour, kDarkRed)
      << "Zumbo is marked";
  EXPECT_EQ(CategoryButtonsOf(game.state)[Category::Chance].captionColour, kBlack)
      << "old marks are removed";
}

TEST_F(DiceTest, DrawMapsTheRandomNumberToFacesUniformly) {
  // int(r * 6) + 1 over a seeded generator: each face within 1 % of its expected count.
  FakeHost seeded(20261220);
  Game seededGame(seeded);
  seededGame.state.settings.diceSpeed = DiceSpeed::Fast;
  // Without recording, the host is spared the frames; otherwise the loop would log 100,000 * 36
  // repaints.
  seeded.recordRepaints = false;
  // Seven slots let a face serve as its own index; slot 0 would catch a die left blank.
  std::array<int, 7> counts{};
  for (int i = 0; i < 100000; ++i) {
    ThrowDice(seededGame);
    for (int die = 1; die <= 6; ++die) ++counts[seededGame.state.dice[die]];
  }
  EXPECT_EQ(counts[0], 0);
  for (int face = 1; face <= 6; ++face) {
    // 100,000 throws of six dice make 600,000 draws, so 100,000 are expected for each face. The
    // fixed seed makes the outcome the same on every run.
    EXPECT_NEAR(counts[face], 100000, 1000) << "face " << face;
  }
}

TEST_F(DiceTest, ClearDiceBlanksAndFrees) {
  SetDice({1, 2, 3, 4, 5, 6});
  SetHeld({1, 1, 0, 0, 1, 0});
  ClearDice(game);
  EXPECT_EQ(game.state.dice, DiceFaces{});
  EXPECT_EQ(game.state.held, ByDie<bool>{});
  for (int die = 1; die <= 6; ++die) EXPECT_EQ(DiceCellsOf(game.state)[die - 1], kNoPicture);
}

}  // namespace
}  // namespace ruvello
