#pragma once

namespace ruvello {

struct Windows;
struct AboutWindowModel;

// "About" of the main window's menu: shows the About window beside it.
void ShowAbout(Windows& windows);

// A click on the swap picture of the About window passes the pictures round swap picture <-
// next store <- last store <- swap picture; each image takes the size of the picture it then
// shows.
void ClickAboutImage(AboutWindowModel& about);

// "Ok" of the About window: hides it and brings the main window to the front.
void CloseAbout(Windows& windows);

// "&Rules" of the main window's menu (F1): shows the Rules beside the game, which goes on.
void ShowRules(Windows& windows);

// The Rules window's "Ok" and its close box.
void CloseRules(Windows& windows);

}  // namespace ruvello
