#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/constants.h"
#include "game/state.h"

namespace ruvello {

// The window model: the little that the windows keep and the game state does not (which windows
// are open, what the mouse hovers, the advice asked for, the pictures of the About window),
// under the same role names as the widgets. The front end owns it and draws it with the views
// of the state; the rules never see it. Fixed layout properties (positions, fonts, fixed
// captions) live in ui/.

// How the hi-score list window lines up its columns: with TABs as the menu opens it, with
// blanks after "Reset".
enum class HiScoreListForm { AsOpened, AfterReset };

struct CommandButton {
  Rgb foreColour = kBlack;
  bool visible = true;
  bool enabled = true;
};

struct Label {
  std::string caption;
  bool visible = true;
};

struct MainWindowModel {
  bool visible = false;
  bool throwFocusRequested = false;          // "Throw" should take the keyboard focus
  Label undoHint{"Undo", false};             // under the Undo button
  Label resetHoldHint{"Reset hold", false};  // under "Reset hold"
  DiceFaces previewFaces{};                  // the Tip's example, left to right
  // The news of the latest move for a screen reader (NewsOf, HintNewsOf), told on the control
  // with the keyboard focus; each new one is counted, so that the same words are told again.
  std::string readerNews;
  int readerNewsCount = 0;
  // The top-ten lines have four blanks between name and points after "Reset", until the next
  // game's end: the number of games ended when the list was reset.
  std::optional<int> hiScoresResetAfterGames;
};

struct HiScoreListWindowModel {  // hi-score list
  bool visible = false;
  // The table as it was when the list was opened or reset: a place won meanwhile shows when
  // the list is opened again.
  HiScoreTable rows{};
  HiScoreListForm form = HiScoreListForm::AsOpened;
};

// The pictures that the About window exchanges between its images.
enum class AboutPicture { None, DiceTower, CardTable };

struct AboutImage {
  AboutPicture picture = AboutPicture::None;
  int width = 0;  // pixels; an image takes the size of its picture
  int height = 0;
};

struct AboutWindowModel {  // About
  bool visible = false;
  // The two stores lie outside the client area; a click on the swap picture passes pictures
  // through them.
  AboutImage swapPicture{};
  AboutImage nextPictureStore{};
  AboutImage lastPictureStore{};

  AboutWindowModel();
};

// The coach's advice for the seat on turn, shown until the next move (GameState::moves).
struct HintWindowModel {
  bool visible = false;
  std::vector<std::string> lines;  // the options, the best first, each with what it expects
  ByDie<bool> holds{};             // the dice the best option holds, marked on the table
  int askedAtMove = 0;
  int timesShown = 0;  // since the window last closed: each showing is told to a screen reader
};

// A decision of the review as its table shows it.
struct ReviewLine {
  std::string turn;                // "7"
  std::string dice;                // "6 6 5 3 2 1"
  std::string throws;              // the stock then, "4"
  std::string made;                // "Enter Chance (23), keep 4 throws"
  std::string best;                // "Hold 6 6, throw"
  std::string cost;                // "5.7"
  std::string verdict;             // "mistake"
  bool markedOnTheCourse = false;  // one of the decisions that cost most

  bool operator==(const ReviewLine&) const = default;
};

// One seat's review: its decisions, its sums in words, and the course of the Total sum it could
// expect, after every throw and every decision.
struct ReviewedSeat {
  std::string name;
  std::vector<ReviewLine> lines;
  std::string summary;
  std::vector<double> course;
  std::vector<std::size_t> marks;  // points of the course where the costliest decisions were made

  bool operator==(const ReviewedSeat&) const = default;
};

// The review of the last game, or of the game in progress as it was when opened.
struct ReviewWindowModel {
  bool visible = false;
  std::vector<ReviewedSeat> seats;
  std::size_t seatShown = 0;
};

// A player's line of the statistics, as its table shows it.
struct StatisticsLine {
  std::string name;
  std::string games;              // "12"
  std::string mean;               // "352.4"
  std::string best;               // "431"
  std::string worst;              // "287"
  std::string bonus;              // "92 %"
  std::string meanCost;           // "0.42": points given away a decision
  std::string luck;               // "+3.1" a game
  std::vector<int> histogram;     // games by Total sum, in steps of 50
  std::vector<double> costTrend;  // the cost a decision of each of the last games
  // The player's games, the latest first: indexes into StatisticsWindowModel::games.
  std::vector<std::size_t> gameIndexes;

  bool operator==(const StatisticsLine&) const = default;
};

// The statistics of the finished games kept in the history, a line for each player; the chosen
// player's games can be opened in the review.
struct StatisticsWindowModel {
  bool visible = false;
  std::vector<StatisticsLine> players;
  std::size_t chosen = 0;
  std::vector<GameRecord> games;          // the history's, the oldest first
  std::vector<std::string> gameCaptions;  // "2026-12-31 18:04: 365", by game
  std::string note;  // what could not be counted, or that there are no games yet
};

struct StartWindowModel {  // start window
  bool visible = false;
};

struct RulesWindowModel {  // the Rules, beside the game
  bool visible = false;
};

struct Windows {
  MainWindowModel mainWindow;
  HiScoreListWindowModel hiScoreListWindow;
  AboutWindowModel aboutWindow;
  StartWindowModel startWindow;
  HintWindowModel hintWindow;
  RulesWindowModel rulesWindow;
  ReviewWindowModel reviewWindow;
  StatisticsWindowModel statisticsWindow;
};

}  // namespace ruvello
