#pragma once

#include <cstdint>

namespace ruvello {

// The throw's animation: "Slow", "Medium" or "Fast", in the menu's order.
enum class DiceSpeed : std::uint8_t { Slow, Medium, Fast };

// The pause after a computer turn: "&Long", "&Medium" or "&Short", in the menu's order.
enum class ComputerDelay : std::uint8_t { Long, Medium, Short };

constexpr int Seconds(ComputerDelay delay) {
  switch (delay) {
    case ComputerDelay::Long:
      return 4;
    case ComputerDelay::Medium:
      return 2;
    case ComputerDelay::Short:
      break;
  }
  return 0;
}

// Who plays the computer seats: "&Classic", "&Strong" or "&Expert" of "Computer &players", in
// the menu's order.
enum class ComputerLevel : std::uint8_t { Classic, Strong, Expert };

// What the Settings menu shows; as the menu is designed until the files are read. cfg.dat keeps
// the first four, players.dat who plays the computer seats.
struct Settings {
  bool undoWithComputer = true;
  bool tip = true;
  DiceSpeed diceSpeed = DiceSpeed::Medium;
  ComputerDelay computerDelay = ComputerDelay::Medium;
  ComputerLevel computerLevel = ComputerLevel::Classic;

  bool operator==(const Settings&) const = default;
};

}  // namespace ruvello
