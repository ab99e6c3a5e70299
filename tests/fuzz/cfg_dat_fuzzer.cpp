// cfg.dat as the game reads it at start-up: any bytes either load into settings, which saving
// and reading again reproduces, or fail with a message naming the file and change nothing.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ruvello::fuzz::FuzzFolder input("cfg-in");
  static const ruvello::fuzz::FuzzFolder saved("cfg-saved");
  input.Write(ruvello::kSettingsFileName, ruvello::fuzz::Bytes(data, size));

  ruvello::FakeHost host;
  ruvello::Game game(host);
  const ruvello::Settings designed = game.state.settings;
  const std::optional<ruvello::FileError> error = ruvello::LoadSettings(game, input.path());
  if (error) {
    Check(game.state.settings == designed, "a failed load changes no setting");
    const std::string message = error->Message();
    Check(message.find("\"cfg.dat\"") != std::string::npos, "the message names cfg.dat");
    return 0;
  }

  Check(!ruvello::SaveSettings(game, saved.path()).has_value(), "what was loaded can be saved");
  ruvello::Game again(host);
  Check(!ruvello::LoadSettings(again, saved.path()).has_value(), "what was saved can be loaded");
  Check(again.state.settings == game.state.settings,
        "saving and loading again keeps every setting");
  return 0;
}
