/*
 * Works out what the main window and the hi-score list show: colours, picture cells, lines of text
 * and whether buttons are offered. The functions only read their arguments and return new values,
 * so they can be called in any order. The state counts dice, seats and places from 1, the returned
 * arrays from 0.
 */
#include "view/main_view.h"

#include "game/categories.h"
#include "game/seats.h"
#include "game/sheet.h"
#include "view/one_line_text.h"

namespace ruvello {

namespace {

std::string Points(const HiScoreTable& rows, int place) {
  return PointsText(rows[place]);
}
std::string Name(const HiScoreTable& rows, int place) {
  return OneLineText(rows[place].name);
}

}  // namespace

ByCategory<CategoryButtonView> CategoryButtonsOf(const GameState& state) {
  ByCategory<CategoryButtonView> buttons{};
  const ScoreSheet* sheet = SheetOf(state, state.currentPlayer);
  for (const CategoryInfo& category : kCategories) {
    CategoryButtonView& button = buttons[category.id];
    // Without a sheet for the current player all the buttons show; with one, a button goes once
    // its category is used.
    button.visible = sheet == nullptr || sheet->isOpen(category.id);
    if (state.marked[category.id]) button.captionColour = kDarkRed;
  }
  return buttons;
}

std::array<NamePanelView, kMaxPlayers> NamePanelsOf(const GameState& state) {
  std::array<NamePanelView, kMaxPlayers> panels{};
  for (int seat = 1; seat <= kMaxPlayers; ++seat) {
    NamePanelView& panel = panels[static_cast<std::size_t>(seat - 1)];
    panel.caption = OneLineText(state.playerNames[seat]);
    // The other panels keep the colour NamePanelView starts with.
    if (seat == state.currentPlayer) panel.backColour = kCyan;
  }
  return panels;
}

std::array<int, kDiceCount> DiceCellsOf(const GameState& state, const ByDie<bool>& hinted) {
  std::array<int, kDiceCount> cells{};
  for (int die = 1; die <= kDiceCount; ++die) {
    const int face = state.dice[die];
    int variant = kPlainVariant;
    // Held comes before hinted: a die that is both shows as held, so green is left for advised
    // dice the player has yet to hold.
    if (state.held[die]) {
      variant = kHeldVariant;
    } else if (hinted[die]) {
      variant = kGreenVariant;
    }
    // Face 0 has no picture in any variant, held or not, and never reaches DieCell.
    cells[static_cast<std::size_t>(die - 1)] = face != 0 ? DieCell(face, variant) : kNoPicture;
  }
  return cells;
}

std::array<int, kDiceCount> PreviewCellsOf(const DiceFaces& previewFaces) {
  std::array<int, kDiceCount> cells{};
  for (int i = 1; i <= kDiceCount; ++i) {
    const int face = previewFaces[i];
    cells[static_cast<std::size_t>(i - 1)] = face != 0 ? SmallDieCell(face) : kNoPicture;
  }
  return cells;
}

TopTenSpacing TopTenSpacingOf(const MainWindowModel& window, const GameState& state) {
  // A reset after 3 ended games stores 3, so the gap is wide while gamesEnded is 3 and narrow once
  // it is 4.
  return window.hiScoresResetAfterGames == state.gamesEnded ? TopTenSpacing::FourBlanks
                                                            : TopTenSpacing::OneBlank;
}

std::string TopTenLine(const GameState& state, int place, TopTenSpacing spacing) {
  const char* gap = spacing == TopTenSpacing::OneBlank ? " " : "    ";
  return Name(state.hiScores, place) + gap + Points(state.hiScores, place);
}

std::array<std::string, kTopTenRows> TopTenOf(const GameState& state, TopTenSpacing spacing) {
  std::array<std::string, kTopTenRows> lines;
  for (int place = 1; place <= kTopTenRows; ++place) {
    lines[static_cast<std::size_t>(place - 1)] = TopTenLine(state, place, spacing);
  }
  return lines;
}

std::string HiScoreListLine(const HiScoreTable& rows, int place, HiScoreListForm form) {
  // The menu's list lines its columns up under "Place", "Name" and "Points" with TABs.
  const char* gap = form == HiScoreListForm::AsOpened ? "\t" : "";
  // The blanks stand in both forms and the TAB is added to them. As opened, place 1 gives "1", six
  // blanks, a TAB, the name, four blanks, a TAB and the points.
  return std::to_string(place) + "      " + gap + Name(rows, place) + "    " + gap +
         Points(rows, place);
}

// Reads the rows held in the window model, not the game state's, so the list shows what
// ShowHiScoreList or ShowResetHiScores last put there.
std::vector<std::string> HiScoreListLines(const HiScoreListWindowModel& window) {
  std::vector<std::string> lines;
  lines.reserve(kHiScoreRows);
  for (int place = 1; place <= kHiScoreRows; ++place) {
    lines.push_back(HiScoreListLine(window.rows, place, window.form));
  }
  return lines;
}

CommandButton UndoButtonOf(const GameState& state) {
  // Only the middle value follows the state: true while there is a last entry.
  return {kBlack, state.lastEntry.has_value(), true};
}

bool ThrowShown(const GameState& state) {
  return state.phase != Phase::GameOver;
}

bool NewGameOffered(const GameState& state) {
  // Overlaps with ThrowShown before the first game, when both are true; after a game only this one
  // is.
  return state.phase == Phase::NoGame || state.phase == Phase::GameOver;
}

bool ThrowEnabled(const GameState& state, bool busy) {
  // Being busy doesn't stop a human seat's throw; it does so only while a computer seat has the
  // turn.
  return state.phase != Phase::GameOver && !(busy && IsComputerSeat(state, state.currentPlayer));
}

namespace {

// Since the game began: a human seat has entered, or the human on turn has dice on the table.
// (An entry taken back leaves its seat on turn after its throw.)
bool HumanHasThrown(const GameState& state) {
  for (int seat = 1; seat <= state.playerCount; ++seat) {
    // Relies on each seat up to playerCount having a sheet.
    if (!IsComputerSeat(state, seat) && SheetOf(state, seat)->usedCount() > 0) return true;
  }
  // Covers a human's first throw, which has no entry on the sheet yet.
  return state.phase == Phase::AfterThrow && !IsComputerSeat(state, state.currentPlayer);
}

}  // namespace

bool ResetHoldEnabled(const GameState& state) {
  // Tested first, because the entries of a finished game would make HumanHasThrown true.
  if (state.phase == Phase::GameOver) return false;
  // Until a first game has ended the button is on from the start. Later, if a computer seat opens
  // the game, it stays off until a human has thrown.
  return state.gamesEnded == 0 || HumanHasThrown(state);
}

}  // namespace ruvello
