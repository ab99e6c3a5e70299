/*
 * Maps a computer level to a shared player object; all three are built on the first call.
 */
#include "computer/players.h"

#include "computer/classic_player.h"
#include "computer/expert_player.h"
#include "computer/strong_player.h"

namespace ruvello {

const ComputerPlayer& PlayerOf(ComputerLevel level) {
  static const ClassicPlayer classic;
  static const StrongPlayer strong;
  static const ExpertPlayer expert;
  switch (level) {
    case ComputerLevel::Classic:
      // Leaves for the last return, which also serves a value that matches no case.
      break;
    case ComputerLevel::Strong:
      return strong;
    case ComputerLevel::Expert:
      return expert;
  }
  return classic;
}

}  // namespace ruvello
