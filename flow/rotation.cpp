#include "flow/rotation.h"

#include <array>
#include <string_view>

#include "flow/choice.h"
#include "flow/end_game.h"
#include "game/categories.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/sheet.h"

namespace ruvello {

namespace {

constexpr std::size_t kNameLength = 3;

}  // namespace

std::string FirstCodePoints(const std::string& text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t taken = 0; end < text.size() && taken < count; ++taken) {
    ++end;
    // Continuation bytes 10xxxxxx belong to the character just taken.
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

bool IsComputerSeat(const Game& game, int player) {
  if (player < 1 || player > kMaxPlayers) return false;
  const std::string& name = game.state.playerNames[player];
  for (const std::string_view computer : {"D1", "D2", "D3", "D4"}) {
    if (name == computer) return true;
  }
  return false;
}

void OpenSetup(Game& game) {
  game.windows.setupWindow.visible = true;
  game.host.showModal(WindowId::SetupWindow);
}

void ConfirmSetup(Game& game) {
  GameState& state = game.state;
  const SetupWindowModel& setup = game.windows.setupWindow;
  int players = 0;
  BySeat<std::string> names{};
  // The players are the filled fields from the top down to the first empty one.
  while (players < kMaxPlayers && !setup.nameBoxes[players + 1].text.empty()) {
    ++players;
    names[players] = FirstCodePoints(setup.nameBoxes[players].text, kNameLength);
  }
  // No names start no game, and the last game's names stay on its sheet.
  if (players == 0) return;
  state.playerNames = names;
  game.windows.setupWindow.visible = false;
  game.windows.mainWindow.newGameItem.enabled = false;
  StartGame(game, players);
  RunComputerSeats(game);
  // A player who typed the names goes on with the keyboard: the next key throws.
  MainWindowModel& mainWindow = game.windows.mainWindow;
  if (mainWindow.throwButton.visible) mainWindow.throwFocusRequested = true;
}

void StartGame(Game& game, int playerCount) {
  GameState& state = game.state;
  MainWindowModel& mainWindow = game.windows.mainWindow;
  ClearSheet(game);
  game.windows.hintWindow = {};
  mainWindow.throwButton.enabled = true;
  state.playerCount = playerCount;
  state.currentPlayer = 1;
  state.throwsLeft[1] = kThrowsPerTurn;
  mainWindow.throwButton.visible = true;
}

void NextPlayer(Game& game) {
  GameState& state = game.state;
  state.marked.fill(false);
  state.diceThrown = false;
  ++state.currentPlayer;
  if (state.currentPlayer > state.playerCount) state.currentPlayer = 1;
  state.throwsLeft[state.currentPlayer] += kThrowsPerTurn;
  ClearDice(game);
  if (GameIsOver(game)) {
    MainWindowModel& mainWindow = game.windows.mainWindow;
    // A finished game cannot be reopened by Undo: it would be placed in the list twice.
    mainWindow.undoButton.visible = false;
    EndGame(game);
    mainWindow.throwButton.visible = false;
    mainWindow.newGameItem.enabled = true;
  }
}

}  // namespace ruvello
