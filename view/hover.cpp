/*
 * Turns mouse moves into changes of the main window's model: hint labels switched on or off and
 * the six preview faces filled or emptied.
 */
#include "view/hover.h"

#include <optional>

#include "game/hints.h"
#include "game/settings.h"
#include "view/windows.h"

namespace ruvello {

void MouseOverUndo(MainWindowModel& window) {
  window.undoHint.visible = true;
}

void MouseOverResetHold(MainWindowModel& window) {
  window.resetHoldHint.visible = true;
}

void MouseOverWindow(MainWindowModel& window) {
  window.undoHint.visible = false;
  window.resetHoldHint.visible = false;
  ClearPreview(window);
}

void ShowExample(MainWindowModel& window, const Settings& settings, Category category) {
  if (!settings.tip) return;
  // A category without an example leaves the preview as it was.
  if (const std::optional<DiceFaces> example = ExampleOf(category)) window.previewFaces = *example;
}

void ClearPreview(MainWindowModel& window) {
  // 0 means no face, which PreviewCellsOf turns into kNoPicture.
  window.previewFaces.fill(0);
}

}  // namespace ruvello
