#include "flow/kept_game.h"

#include <optional>
#include <vector>

#include "flow/choice.h"
#include "flow/game_history.h"
#include "flow/save_outcome.h"
#include "game/game.h"
#include "game/replay.h"
#include "game/sheet.h"
#include "game/text.h"
#include "store/game_file.h"
#include "store/game_keeper.h"
#include "store/history.h"

namespace ruvello {

namespace {

bool InPlay(const GameState& state) {
  return state.phase == Phase::BeforeThrow || state.phase == Phase::AfterThrow;
}

void SetAsideAsBad(Game& game, const std::string& problem) {
  const std::optional<FileError> aside = SetGameFileAside(game.dataFolder, ".bad");
  game.host.showFileError(
      problem + "\n" +
      (aside ? Filled(Translated("File",
                                 "The unfinished game cannot be continued, and the file could not "
                                 "be moved out of the way: %1"),
                      {aside->Message()})
             : Translated("File",
                          "The unfinished game cannot be continued; the file is kept as "
                          "\"game.json.bad\".")));
}

// The state a player saw of the game, taken from its replay; what belongs to the program's run
// (the hi-score list, the settings, the count of moves) stays.
void TakeUp(GameState& state, const GameState& replayed) {
  state.playerCount = replayed.playerCount;
  state.phase = replayed.phase;
  state.lastEntry = replayed.lastEntry;
  state.dice = replayed.dice;
  state.held = replayed.held;
  state.marked = replayed.marked;
  state.throwsLeft = replayed.throwsLeft;
  state.sheets = replayed.sheets;
  state.currentPlayer = replayed.currentPlayer;
  state.playerNames = replayed.playerNames;
  state.record = replayed.record;
  ++state.moves;
}

void Tell(Game& game, const KeeperOutcomes& outcomes) {
  if (outcomes.saved) {
    TellSaveOutcome(game, kGameFileName, *outcomes.saved,
                    Translated("File",
                               "The game goes on, but it cannot be continued after the program "
                               "ends until the file can be saved again."));
  }
  if (outcomes.history) {
    TellSaveOutcome(game, kHistoryFileName, *outcomes.history,
                    Translated("File", "The game is not in the statistics."));
  }
  if (outcomes.notRemoved) game.host.showFileError(outcomes.notRemoved->Message());
}

GameKeeper& KeeperOf(Game& game) {
  if (!game.keeper) game.keeper = std::make_shared<GameKeeper>(game.dataFolder);
  return *game.keeper;
}

// An ended game for the keeper: its review's sums are worked out on the keeper's thread.
EndedGame Ended(const GameRecord& record) {
  return {{TimeNow(), record, {}}, ReviewedSumsOf};
}

// A game that ended, but whose file stayed (the program was stopped while the history was being
// written): into the history, unless it got there, and its file goes.
void EndFoundGame(Game& game, const GameRecord& record) {
  const History history = ReadHistory(game.dataFolder);
  if (history.games.empty() || history.games.back().record != record) {
    KeeperOf(game).end(Ended(record));
  } else if (const std::optional<FileError> error = RemoveGameFile(game.dataFolder)) {
    game.host.showFileError(error->Message());
  }
}

}  // namespace

void KeepGame(Game& game) {
  if (game.dataFolder.empty() || !InPlay(game.state)) return;
  GameKeeper& keeper = KeeperOf(game);
  Tell(game, keeper.finishedOutcomes());
  keeper.keep(game.state.record);
}

void FinishKeptGame(Game& game) {
  if (game.keeper) Tell(game, game.keeper->waitUntilDone());
}

void EndKeptGame(Game& game) {
  if (game.dataFolder.empty()) return;
  // After the game's last save, and before the next game's first.
  KeeperOf(game).end(Ended(game.state.record));
}

std::string ContinueQuestion(const GameState& state) {
  // In the player's language: the names joined by its "and".
  std::string seats;
  for (int seat = 1; seat <= state.playerCount; ++seat) {
    if (seat == 1) {
      seats = state.playerNames[seat];
    } else {
      seats = Filled(seat == state.playerCount ? Translated("Game", "%1 and %2")
                                               : Translated("Game", "%1, %2"),
                     {seats, state.playerNames[seat]});
    }
  }
  const ScoreSheet* sheet = SheetOf(state, state.currentPlayer);
  const int round = sheet != nullptr ? sheet->usedCount() + 1 : 1;
  return Filled(Translated("Game", "Continue the unfinished game of %1 (round %2 of %3)?"),
                {seats, std::to_string(round), std::to_string(kCategoriesPerPlayer)});
}

void OfferKeptGame(Game& game) {
  if (game.dataFolder.empty()) return;
  const GameFileRead read = LoadGameFile(game.dataFolder);
  if (read.error) {
    SetAsideAsBad(game, read.error->Message());
    return;
  }
  if (!read.record) return;
  const Replayed replayed = Replay(*read.record);
  if (replayed.problem) {
    FileError error;
    error.file = game.dataFolder / kGameFileName;
    error.problem = FileProblem::Unusable;
    error.reason = Filled(Translated("File", "the rules refuse %1"), {*replayed.problem});
    SetAsideAsBad(game, error.Message());
    return;
  }
  if (replayed.state.phase == Phase::GameOver) {
    EndFoundGame(game, *read.record);
    return;
  }
  // A game that ended before its file could go has nothing left to continue.
  if (!InPlay(replayed.state) || !game.host.askToContinue(ContinueQuestion(replayed.state))) {
    if (const std::optional<FileError> error = SetGameFileAside(game.dataFolder, ".old")) {
      game.host.showFileError(error->Message());
    }
    return;
  }
  TakeUp(game.state, replayed.state);
  RunComputerSeats(game);
  KeepGame(game);
}

}  // namespace ruvello
