#pragma once

class QWidget;

namespace ruvello {

// Makes the kit's controls known to screen readers, through Qt's accessibility on every
// platform: a 3-D button is a push button named by its caption, with a press action; a panel
// is its caption's text, or a group when it holds controls; a picture box is a picture, or a
// button when the player clicks it to act (a die); a window built on a bare widget is a
// dialog. The kit's constructors call it; the first call installs it for the whole program.
void InstallKitAccessibility();

// Whether the player could click the control now: shown, enabled and not behind a modal
// window. A screen reader's press acts only then, as the mouse would.
bool TakesClicks(const QWidget& control);

}  // namespace ruvello
