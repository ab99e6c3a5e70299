// names.json as the game reads it at start-up: any bytes give one to four names, none empty,
// which saving and reading again reproduces; or no names at all. Nothing throws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/constants.h"
#include "store/last_players.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using ruvello::fuzz::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ruvello::fuzz::FuzzFolder input("names-in");
  static const ruvello::fuzz::FuzzFolder saved("names-saved");
  input.Write(ruvello::kLastPlayersFileName, ruvello::fuzz::Bytes(data, size));

  const std::vector<std::string> names = ruvello::LoadLastPlayers(input.path());
  if (names.empty()) return 0;
  Check(names.size() <= static_cast<std::size_t>(ruvello::kMaxPlayers), "at most four names");
  for (const std::string& name : names) Check(!name.empty(), "no empty name");

  Check(!ruvello::SaveLastPlayers(names, saved.path()).has_value(), "what was loaded can be saved");
  Check(ruvello::LoadLastPlayers(saved.path()) == names,
        "saving and loading again keeps every name");
  return 0;
}
