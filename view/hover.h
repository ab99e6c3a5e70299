#pragma once

#include "game/categories.h"

namespace ruvello {

struct MainWindowModel;
struct Settings;

// Mouse moves on the main window that show and hide the hint labels.
void MouseOverUndo(MainWindowModel& window);
void MouseOverResetHold(MainWindowModel& window);
// The bare window surface: hides both hints and empties the preview.
void MouseOverWindow(MainWindowModel& window);

// The Tip: with the Tip checked, hovering a combination's button previews example dice.
void ShowExample(MainWindowModel& window, const Settings& settings, Category category);
// Empties the six preview images (whether or not the Tip is checked), as a few panels do.
void ClearPreview(MainWindowModel& window);

}  // namespace ruvello
