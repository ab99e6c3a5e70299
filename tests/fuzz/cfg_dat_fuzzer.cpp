// cfg.dat as the game reads it at start-up: any bytes either load into one consistent set of
// menu marks, which saving and reading again reproduces, or fail with a message naming the file
// and change nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/game.h"
#include "store/settings.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/fake_host.h"

namespace {

using ruvello::fuzz::Check;

struct Marks {
  std::array<bool, 8> checked{};
  int diceSpeed = 0;
  bool operator==(const Marks&) const = default;
};

Marks MarksOf(const ruvello::Game& game) {
  const ruvello::MainWindowModel& form = game.windows.mainWindow;
  return {{form.undoWithComputerItem.checked, form.tipItem.checked, form.diceSlowItem.checked,
           form.diceMediumItem.checked, form.diceFastItem.checked, form.delayLongItem.checked,
           form.delayMediumItem.checked, form.delayShortItem.checked},
          game.state.diceSpeed};
}

int CheckedCount(bool first, bool second, bool third) {
  return (first ? 1 : 0) + (second ? 1 : 0) + (third ? 1 : 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ruvello::fuzz::FuzzFolder input("cfg-in");
  static const ruvello::fuzz::FuzzFolder saved("cfg-saved");
  input.Write(ruvello::kSettingsFileName, ruvello::fuzz::Bytes(data, size));

  ruvello::FakeHost host;
  ruvello::Game game(host);
  const Marks designed = MarksOf(game);
  const std::optional<ruvello::FileError> error = ruvello::LoadSettings(game, input.path());
  if (error) {
    Check(MarksOf(game) == designed, "a failed load changes no mark");
    const std::string message = error->Message();
    Check(message.find("\"cfg.dat\"") != std::string::npos, "the message names cfg.dat");
    return 0;
  }

  const ruvello::MainWindowModel& form = game.windows.mainWindow;
  Check(CheckedCount(form.diceSlowItem.checked, form.diceMediumItem.checked,
                     form.diceFastItem.checked) == 1,
        "exactly one dice speed is checked");
  Check(CheckedCount(form.delayLongItem.checked, form.delayMediumItem.checked,
                     form.delayShortItem.checked) == 1,
        "exactly one delay is checked");
  Check(game.state.diceSpeed == (form.diceSlowItem.checked     ? 0
                                 : form.diceMediumItem.checked ? 1
                                                               : 2),
        "diceSpeed follows its marks");

  Check(!ruvello::SaveSettings(game, saved.path()).has_value(), "what was loaded can be saved");
  ruvello::Game again(host);
  Check(!ruvello::LoadSettings(again, saved.path()).has_value(), "what was saved can be loaded");
  Check(MarksOf(again) == MarksOf(game), "saving and loading again keeps every mark");
  return 0;
}
