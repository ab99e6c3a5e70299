#pragma once

class QString;
class QWidget;

namespace ruvello {

// Makes the kit's controls known to screen readers, through Qt's accessibility on every
// platform: a 3-D button is a push button named by its caption, with a press action; a panel
// is its caption's text, or a group when it holds controls; a picture box is a picture, or a
// button when the player clicks it to act, a check box, checked while held, when a click
// holds it (a die); a window built on a bare widget is a dialog. A control hidden from readers
// is not among its parent's children (a window's surface, a panel). The kit's constructors
// call it; the first call installs it for the whole program.
void InstallKitAccessibility();

// The news of the latest move on the control that has the keyboard focus: the first part of
// its description, announced as a change of it, which is what screen readers speak of the
// focused control. Empty takes it away.
void SetReaderNews(QWidget& control, const QString& news);

// Leaves the control out of what screen readers find (an empty seat's cells), or brings it
// back; it is drawn as before.
void HideFromReaders(QWidget& control, bool hidden);
bool HiddenFromReaders(const QWidget& control);

// Whether the player could click the control now: shown, enabled and not behind a modal
// window. A screen reader's press acts only then, as the mouse would.
bool TakesClicks(const QWidget& control);

}  // namespace ruvello
