#pragma once

#include "game/settings.h"

namespace ruvello {

// The check marks of the Settings menu, item by item.
struct SettingsMarks {
  bool undoWithComputer = false;
  bool tip = false;
  bool diceSlow = false;
  bool diceMedium = false;
  bool diceFast = false;
  bool delayLong = false;
  bool delayMedium = false;
  bool delayShort = false;
  bool computerClassic = false;
  bool computerStrong = false;
  bool computerExpert = false;
};
SettingsMarks MarksOf(const Settings& settings);

}  // namespace ruvello
