#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <array>

#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "view/windows.h"

namespace ruvello {

class MainWindow;

// The coach's advice beside the main window: a heading, the best moves one a line, and "Ok".
// It covers nothing of the main window and takes no input from the game; it moves with the main
// window, keeping its place beside it.
class HintWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kLines = 6;

  // Owned by the main window, as its dialogs are, so that it stays above it; unlike them it
  // opens without taking the focus, so that the game's keys go on working.
  explicit HintWindow(QWidget* owner = nullptr);

  // The lines of the model, shown while the advice is not out of date (HintShown); placed
  // beside `mainWindow` whenever it is shown anew.
  void sync(const HintWindowModel& model, bool shown, const MainWindow& mainWindow);

  // Its size with all its lines, the most room it takes beside the game.
  static QSize largestSize();

  Panel3D* heading = nullptr;            // "Best moves, expected Total sum"
  std::array<Panel3D*, kLines> lines{};  // the options, the best first
  Button3D* okButton = nullptr;          // "Ok"

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fitLines(int count);

  QWidget* owner_ = nullptr;
  QPoint ownerAt_;  // where the owner's client area was when last seen
};

}  // namespace ruvello
