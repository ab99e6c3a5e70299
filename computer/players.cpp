/*
 * Maps a computer level to one of two stateless players, both built on the first call and shared
 * by later ones.
 */
#include "computer/players.h"

#include "computer/classic_player.h"
#include "computer/strong_player.h"

namespace ruvello {

const ComputerPlayer& PlayerOf(ComputerLevel level) {
  static const ClassicPlayer classic;
  static const StrongPlayer strong;
  switch (level) {
    case ComputerLevel::Classic:
      break;
    case ComputerLevel::Strong:
      return strong;
  }
  return classic;
}

}  // namespace ruvello
