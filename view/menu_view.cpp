/*
 * Turns the settings into one flag per item of the Settings menu: the two switches are copied, and
 * each choice of three is spread over three flags.
 */
#include "view/menu_view.h"

namespace ruvello {

SettingsMarks MarksOf(const Settings& settings) {
  SettingsMarks marks;
  marks.undoWithComputer = settings.undoWithComputer;
  marks.tip = settings.tip;
  // The three flags compare one value, so at most one is set: Medium gives false, true, false.
  marks.diceSlow = settings.diceSpeed == DiceSpeed::Slow;
  marks.diceMedium = settings.diceSpeed == DiceSpeed::Medium;
  marks.diceFast = settings.diceSpeed == DiceSpeed::Fast;
  marks.delayLong = settings.computerDelay == ComputerDelay::Long;
  marks.delayMedium = settings.computerDelay == ComputerDelay::Medium;
  marks.delayShort = settings.computerDelay == ComputerDelay::Short;
  marks.computerClassic = settings.computerLevel == ComputerLevel::Classic;
  marks.computerStrong = settings.computerLevel == ComputerLevel::Strong;
  marks.computerExpert = settings.computerLevel == ComputerLevel::Expert;
  return marks;
}

}  // namespace ruvello
