/*
 * Builds the game states and window models of the pictures by writing straight into `game.state`
 * and `windows`. Every other scene starts from SetUpStart, directly or through
 * SetUpGameInProgress, and then adds its own players, entries and windows. The game in progress
 * and the finished game enter scripted scores, while the review and the statistics take their
 * records from games run by StartGameOf. Hi-score rows, player names and throws are counted from
 * 1, but `sheets` and a record's names from 0.
 */
#include "ui/screenshot/scenes.h"

#include <array>
#include <cstdint>
#include <string>

#include "computer/statistics.h"
#include "flow/game_history.h"
#include "flow/rotation.h"
#include "game/categories.h"
#include "game/dice.h"
#include "game/hints.h"
#include "game/sheet.h"
#include "store/hiscores.h"
#include "store/history.h"
#include "view/hint.h"
#include "view/hover.h"
#include "view/review.h"
#include "view/statistics.h"

namespace ruvello::screenshot {

namespace {

struct HiScore {
  const char* name;
  int points;
};

constexpr std::array<HiScore, kTopTenRows> kTopTen{{
    {"ANN", 512},
    {"D3", 488},
    {"OLE", 471},
    {"EVA", 455},
    {"D1", 440},
    {"BOB", 436},
    {"KIM", 418},
    {"D2", 402},
    {"LIV", 395},
    {"PER", 377},
}};

void FillHiScores(Game& game) {
  for (int row = 1; row <= kHiScoreRows; ++row) {
    const bool sample = row <= kTopTenRows;
    // Past the samples the index stays at 0, since `row - 1` would run beyond the end of kTopTen;
    // `top` is then not used.
    const HiScore& top = kTopTen[static_cast<std::size_t>(sample ? row - 1 : 0)];
    game.state.hiScores[row] = sample ? HiScoreRow{top.points, top.name} : HiScoreRow{0, "ABC"};
  }
}

// Puts a total below the rows with as many or more points; returns its row.
int PlaceInHiScores(Game& game, const std::string& name, std::int64_t total) {
  // With the sample rows, a total of 440 passes 512, 488, 471, 455 and the equal 440, takes row 6
  // and moves BOB's 436 to row 7. The result 0 means that no row was lower, and the table is
  // unchanged.
  int place = 1;
  while (place <= kHiScoreRows && game.state.hiScores[place].points >= total) ++place;
  if (place > kHiScoreRows) return 0;
  // Works from the bottom up, so that each row is copied before it is overwritten; the last row
  // drops out.
  for (int row = kHiScoreRows; row > place; --row) {
    game.state.hiScores[row] = game.state.hiScores[row - 1];
  }
  game.state.hiScores[place] = {total, name};
  return place;
}

void SeatPlayers(Game& game, std::int16_t current) {
  const std::array<std::string, 2> names{"EVA", "BOB"};
  game.state.playerCount = 2;
  for (int player = 1; player <= 2; ++player) {
    game.state.playerNames[player] = names[static_cast<std::size_t>(player - 1)];
  }
  game.state.currentPlayer = current;
}

struct Entry {
  Category category;
  int score;
};

void Enter(Game& game, std::int16_t player, std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) {
    RecordScore(game, player, entry.score, entry.category);
    ShowSums(game, player);
  }
}

void ShowDice(Game& game, const DiceFaces& faces, const ByDie<bool>& held) {
  game.state.dice = faces;
  game.state.held = held;
  game.state.phase = Phase::AfterThrow;
}

}  // namespace

void SetUpStart(Game& game, Windows& windows) {
  FillHiScores(game);
  windows.hiScoreListWindow.rows = game.state.hiScores;  // as the menu opens it
  ClearSheet(game);
  windows.mainWindow.visible = true;
}

void SetUpGameInProgress(Game& game, Windows& windows) {
  SetUpStart(game, windows);
  SeatPlayers(game, 2);
  Enter(game, 1,
        {{Category::Sixes, 24},
         {Category::House, 23},
         {Category::Threes, 9},
         {Category::OnePair, 10}});
  Enter(game, 2, {{Category::Fives, 20}, {Category::Small, 15}, {Category::Chance, 21}});
  game.state.throwsLeft[1] = 1;
  game.state.throwsLeft[2] = 4;
  // Bob has thrown once and holds the third die; the sixes and fives score.
  ShowDice(game, {6, 5, 6, 5, 6, 1}, {false, false, true, false, false, false});
  // Comes after ShowDice, so that the dice, the held flags and the phase of this throw are already
  // set.
  MarkScoringCategories(game);
  ShowExample(windows.mainWindow, game.state.settings, Category::House);
  // Names the entry made last above, player 2's Chance.
  game.state.lastEntry = LastEntry{2, Category::Chance, {}};  // Undo on offer
  windows.mainWindow.undoHint.visible = true;
  windows.mainWindow.resetHoldHint.visible = true;
}

void SetUpHint(Game& game, Windows& windows) {
  SetUpGameInProgress(game, windows);
  // SetUpGameInProgress leaves the House example in the main window; this scene shows the hint
  // without it.
  ClearPreview(windows.mainWindow);
  ShowHint(windows.hintWindow, game);
}

std::string SetUpGameOver(Game& game, Windows& windows) {
  SetUpStart(game, windows);
  SeatPlayers(game, 1);
  // Both lists name the same 20 categories; one without points is entered as 0 rather than left
  // out.
  Enter(game, 1,
        {{Category::Ones, 3},          {Category::Twos, 8},         {Category::Threes, 12},
         {Category::Fours, 16},        {Category::Fives, 20},       {Category::Sixes, 30},
         {Category::OnePair, 12},      {Category::TwoPairs, 22},    {Category::ThreePairs, 18},
         {Category::ThreeOfAKind, 15}, {Category::FourOfAKind, 20}, {Category::FiveOfAKind, 0},
         {Category::Small, 15},        {Category::Medium, 20},      {Category::Full, 25},
         {Category::House, 24},        {Category::Cottage, 27},     {Category::Tower, 26},
         {Category::Chance, 25},       {Category::Zumbo, 0}});
  Enter(game, 2,
        {{Category::Ones, 2},          {Category::Twos, 6},         {Category::Threes, 9},
         {Category::Fours, 12},        {Category::Fives, 15},       {Category::Sixes, 24},
         {Category::OnePair, 10},      {Category::TwoPairs, 18},    {Category::ThreePairs, 0},
         {Category::ThreeOfAKind, 12}, {Category::FourOfAKind, 16}, {Category::FiveOfAKind, 25},
         {Category::Small, 15},        {Category::Medium, 0},       {Category::Full, 25},
         {Category::House, 22},        {Category::Cottage, 0},      {Category::Tower, 24},
         {Category::Chance, 23},       {Category::Zumbo, 50}});
  ClearDice(game);
  game.state.phase = Phase::GameOver;
  game.state.throwsLeft[1] = 2;
  // EVA's place is taken before BOB's total goes in. An equal total of BOB's would land below
  // hers, but a higher one would move her row down after her place was read.
  const int evaPlace = PlaceInHiScores(game, "EVA", game.state.sheets[0].total());
  PlaceInHiScores(game, "BOB", game.state.sheets[1].total());
  // Set again because SetUpStart set the rows before the two totals were placed.
  windows.hiScoreListWindow.rows = game.state.hiScores;
  return "Player:EVA reached the " + std::to_string(evaPlace) + " place!";
}

void SetUpReview(Game& game, Windows& windows) {
  SetUpStart(game, windows);
  // Both settings are in place before the game starts. The new name goes in only afterwards, into
  // the record and the seat alike, so that the two agree when the review opens.
  game.state.settings.diceSpeed = DiceSpeed::Fast;
  game.state.settings.computerLevel = ComputerLevel::Classic;
  StartGameOf(game, {"D1", "D2"});
  // The classic player's game under a person's name: a review with something to say.
  game.state.record.setup.names[0] = "EVA";
  game.state.playerNames[1] = "EVA";
  OpenReview(windows, game.state);
}

void SetUpStatistics(Game& game, Windows& windows) {
  SetUpStart(game, windows);
  History history;
  for (int played = 1; played <= 12; ++played) {
    // Each game has its own fixed seed, 1 to 12. The host is declared before the game that uses it
    // and so is destroyed after it.
    FakeHost dice(static_cast<std::uint64_t>(played));
    dice.recordRepaints = false;
    Game seated(dice);
    seated.state.settings.diceSpeed = DiceSpeed::Fast;
    // Games 3, 6, 9 and 12 are played at the strong level and go to BOB, the other eight at the
    // classic level to EVA.
    seated.state.settings.computerLevel =
        played % 3 == 0 ? ComputerLevel::Strong : ComputerLevel::Classic;
    StartGameOf(seated, {"D1", "D2"});
    // A copy, because `seated` ends with this pass of the loop.
    GameRecord record = seated.state.record;
    record.setup.names[0] = played % 3 == 0 ? "BOB" : "EVA";
    // The day, 10 + `played`, runs from 11 to 22 and the minute's last digit is `played % 10`, so
    // both keep their width without padding.
    history.games.push_back(
        {"2026-12-" + std::to_string(10 + played) + "T20:1" + std::to_string(played % 10) + ":00Z",
         record,
         {}});
  }
  CountedHistory counted = StatisticsOfHistory(history);
  std::vector<ListedGame> games;
  games.reserve(history.games.size());
  for (std::size_t index = 0; index < history.games.size(); ++index) {
    const PlayedGame& played = history.games[index];
    // `totals` is matched to the games by index, and its elements are moved out here. The record
    // is only pointed to, so `history.games` must not grow from here on, and the pointers hold
    // only until this function returns.
    games.push_back({played.ended, &played.record, std::move(counted.totals[index])});
  }
  OpenStatistics(windows, counted.statistics, games, "");
}

}  // namespace ruvello::screenshot
