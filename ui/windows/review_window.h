#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <cstddef>
#include <vector>

#include "game/constants.h"
#include "ui/kit/button_3d.h"
#include "ui/windows/looking_back_window.h"
#include "view/windows.h"

namespace ruvello {

class MainWindow;

// The Total sum a seat could expect through its game, after every throw and every decision,
// with the costliest decisions marked: drawn, so that it is sharp at any scale.
class CourseChart : public QWidget {
  Q_OBJECT

 public:
  explicit CourseChart(QWidget* parent);
  // The scale runs between multiples of `step` around the values.
  void setCourse(const std::vector<double>& course, const std::vector<std::size_t>& marks,
                 double step = 10);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<double> course_;
  std::vector<std::size_t> marks_;
  double step_ = 10;
};

// The review of a game beside the main window: a button for each seat, its sums, the course of
// its expected Total sum, its decisions in a table and the legend of their words; "Save..."
// writes it as a page, "Close" closes it. Not modal: the game goes on beside it.
class ReviewWindow : public LookingBackWindow {
  Q_OBJECT

 public:
  explicit ReviewWindow(QWidget* owner = nullptr);

  // Placed beside `mainWindow` whenever it is shown anew.
  void sync(const ReviewWindowModel& model, const MainWindow& mainWindow);

  // The seats, the players' own first; the one shown is down.
  std::array<Button3D*, kMaxPlayers> seatButtons{};
  QLabel* summaryLabel = nullptr;
  CourseChart* courseChart = nullptr;
  QTableWidget* decisionTable = nullptr;
  QLabel* legendLabel = nullptr;
  Button3D* saveButton = nullptr;   // "Save..."
  Button3D* closeButton = nullptr;  // "Close"

 private:
  void showSeat(const ReviewedSeat& seat);

  // What the table shows now, so that it is filled again only when that changes.
  std::vector<ReviewedSeat> seatsShown_;
  std::size_t seatShown_ = 0;
};

}  // namespace ruvello
