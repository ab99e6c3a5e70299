#include "game/scoring.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/categories.h"
#include "game/game.h"
#include "game/scoring_reference.h"
#include "game/sheet.h"

// The combination evaluations sort the dice and reduce groups, some twenty steps each, and the
// evaluations run thousands of times a game (the marks after every throw, the computer's
// probing). What each leaves behind depends only on which faces were thrown, not on their
// order, so every result is looked up in a table made once by running the reference procedures
// on one throw of every kind.
namespace ruvello {

namespace {

constexpr int kCombinations = kCategoriesPerPlayer - kFirstCombinationButton;  // with Chance

// Throws of six dice in order; their kinds (kThrowKinds) are the multisets of six faces.
constexpr int kThrows = 46656;

// Weights by face whose sums over six dice differ for every kind of throw (a greedy search
// found them), so the sum names the kind whatever the order of the dice. Indexed by the face in
// three bits.
constexpr int kWeightOfSix = 668;
constexpr int kKeyCount = kDiceCount * kWeightOfSix + 1;
using Weights = std::array<std::uint16_t, 8>;
constexpr Weights kWeightOfFace{0, 0, 1, 7, 43, 154, kWeightOfSix, 0};

// The sortedDice one combination leaves for one kind of throw (slot 0 unused, as there).
using Outcome = std::array<std::int16_t, 8>;

// The sortedDice of the combinations, from button kFirstCombinationButton on.
using SortedOutcomes = std::array<Outcome, kCombinations>;

// Everything the evaluations leave, by kind of throw. The scores, read after every throw, lie
// apart from the sortings (read once a probe): 9 KB that stay in the nearest cache, beside
// 100 KB that need not.
struct OutcomeTable {
  std::array<std::uint16_t, kKeyCount> kindOfKey{};
  std::array<CategoryScores, kThrowKinds> scores{};  // all twenty, by button
  std::array<SortedOutcomes, kThrowKinds> sortings{};
};

// The key of the dice, or kKeyCount when a die shows no face 1..6.
int KeyOf(const DiceArray& dice) {
  int key = 0;
  bool thrown = true;
  for (int die = 1; die <= kDiceCount; ++die) {
    const unsigned face = static_cast<std::uint16_t>(dice[die]);
    thrown = thrown && face - 1 < kFaces;  // a blank die wraps round
    key += kWeightOfFace[face & 7];
  }
  return thrown ? key : kKeyCount;
}

Outcome OutcomeOf(const GameState& state) {
  Outcome outcome = {};
  for (int i = 1; i <= kDiceCount; ++i) outcome[i] = state.sortedDice[i];
  return outcome;
}

// The reference procedures touch nothing of the host; the table's scratch game needs one all
// the same.
class NoHost : public Host {
 public:
  double random() override { return 0; }
  void processEvents() override {}
  void repaintDie(int) override {}
  void wait(double) override {}
  void showModal(WindowId) override {}
  void showFileError(const std::string&) override {}
  void showFileWarning(const std::string&) override {}
};

OutcomeTable BuildOutcomeTable() {
  OutcomeTable table;
  NoHost host;
  const auto game = std::make_unique<Game>(host);
  GameState& state = game->state;
  state.evaluateOnly = 1;
  int kind = 0;
  // One throw of each kind: the faces in descending order.
  for (int code = 0; code < kThrows; ++code) {
    int rest = code;
    bool descending = true;
    for (int die = 1; die <= kDiceCount; ++die) {
      state.dice[die] = static_cast<std::int16_t>(rest % kFaces + 1);
      rest /= kFaces;
      descending = descending && (die == 1 || state.dice[die] <= state.dice[die - 1]);
    }
    if (!descending) continue;
    table.kindOfKey[KeyOf(state.dice)] = static_cast<std::uint16_t>(kind);
    for (int button = 0; button < kCategoriesPerPlayer; ++button) {
      reference::kEvaluations[button](*game);
      table.scores[kind][button] = static_cast<std::uint8_t>(state.lastScore);
      if (button >= kFirstCombinationButton) {
        table.sortings[kind][button - kFirstCombinationButton] = OutcomeOf(state);
      }
    }
    ++kind;
  }
  return table;
}

const OutcomeTable& Outcomes() {
  static const OutcomeTable table = BuildOutcomeTable();
  return table;
}

// The evaluations come in runs on the same dice (the marks after a throw, the computer's
// probes), so the kind of the last dice looked up is kept, with those dice.
struct LastLookup {
  std::array<std::int16_t, kDiceCount> dice{};  // blank at first: no kind, as for blank dice
  int kind = kNoThrowKind;
};
thread_local LastLookup lastLookup;

int LookUpKind(const DiceArray& dice) {
  const int key = KeyOf(dice);
  if (key == kKeyCount) return kNoThrowKind;
  std::memcpy(lastLookup.dice.data(), &dice[1], sizeof lastLookup.dice);
  lastLookup.kind = Outcomes().kindOfKey[key];
  return lastLookup.kind;
}

// The kind of the dice, with the dice of the last look-up compared first; inline, since every
// evaluation asks.
inline int KindOf(const DiceArray& dice) {
  if (std::memcmp(lastLookup.dice.data(), &dice[1], sizeof lastLookup.dice) == 0) {
    return lastLookup.kind;
  }
  return LookUpKind(dice);
}

void Enter(Game& game, int category, int score) {
  game.state.lastScore = score;
  // RecordScore returns at once while evaluateOnly is set; probing spares the call.
  if (game.state.evaluateOnly != 0) return;
  RecordScore(game, game.state.currentPlayer, game.state.lastScore,
              static_cast<std::int16_t>(category));
}

// Any evaluation, by its button, for any dice: the table covers thrown dice, and only the
// reference knows what a procedure makes of a blank die. One road for all twenty, so that the
// callers' runs of different evaluations make no jump that depends on the category.
void EvaluateAtButton(Game& game, int button) {
  GameState& state = game.state;
  const int kind = KindOf(state.dice);
  if (kind == kNoThrowKind) {
    reference::kEvaluations[button](game);
    return;
  }
  const OutcomeTable& table = Outcomes();
  // The number categories leave sortedDice alone; the combinations leave their sorting there.
  if (button >= kFirstCombinationButton) {
    const Outcome& outcome = table.sortings[kind][button - kFirstCombinationButton];
    state.sortedDice[0] = state.dice[0];  // the sort copies the whole array, unused slot too
    std::memcpy(&state.sortedDice[1], &outcome[1], kDiceCount * sizeof outcome[1]);
  }
  Enter(game, CategoryOfButton(button), table.scores[kind][button]);
}

template <int Category>
void Evaluate(Game& game) {
  constexpr int button = ButtonOfCategory(Category);
  static_assert(button >= 0);
  EvaluateAtButton(game, button);
}

}  // namespace

void ScoreOnes(Game& game) {
  Evaluate<kOnes>(game);
}
void ScoreTwos(Game& game) {
  Evaluate<kTwos>(game);
}
void ScoreThrees(Game& game) {
  Evaluate<kThrees>(game);
}
void ScoreFours(Game& game) {
  Evaluate<kFours>(game);
}
void ScoreFives(Game& game) {
  Evaluate<kFives>(game);
}
void ScoreSixes(Game& game) {
  Evaluate<kSixes>(game);
}

void ScoreOnePair(Game& game) {
  Evaluate<kOnePair>(game);
}
void ScoreTwoPairs(Game& game) {
  Evaluate<kTwoPairs>(game);
}
void ScoreThreePairs(Game& game) {
  Evaluate<kThreePairs>(game);
}
void ScoreThreeOfAKind(Game& game) {
  Evaluate<kThreeOfAKind>(game);
}
void ScoreFourOfAKind(Game& game) {
  Evaluate<kFourOfAKind>(game);
}
void ScoreFiveOfAKind(Game& game) {
  Evaluate<kFiveOfAKind>(game);
}
void ScoreSmall(Game& game) {
  Evaluate<kSmall>(game);
}
void ScoreMedium(Game& game) {
  Evaluate<kMedium>(game);
}
void ScoreFull(Game& game) {
  Evaluate<kFull>(game);
}
void ScoreHouse(Game& game) {
  Evaluate<kHouse>(game);
}
void ScoreCottage(Game& game) {
  Evaluate<kCottage>(game);
}
void ScoreTower(Game& game) {
  Evaluate<kTower>(game);
}
void ScoreChance(Game& game) {
  Evaluate<kChance>(game);
}
void ScoreZumbo(Game& game) {
  Evaluate<kZumbo>(game);
}

void EvaluateButton(Game& game, int button) {
  if (button < 0 || button >= kCategoriesPerPlayer) {
    throw std::out_of_range("no category button " + std::to_string(button));
  }
  EvaluateAtButton(game, button);
}

int ThrowKindOf(const DiceArray& dice) {
  return KindOf(dice);
}

const CategoryScores& ScoresOfKind(int kind) {
  return Outcomes().scores.at(static_cast<std::size_t>(kind));
}

const CategoryScores* ScoresOf(const DiceArray& dice) {
  const int kind = ThrowKindOf(dice);
  return kind == kNoThrowKind ? nullptr : &ScoresOfKind(kind);
}

}  // namespace ruvello
