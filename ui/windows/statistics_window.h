#pragma once

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QWidget>
#include <vector>

#include "ui/kit/button_3d.h"
#include "ui/windows/looking_back_window.h"
#include "view/windows.h"

namespace ruvello {

class CourseChart;
class MainWindow;

// How many games a player finished with each Total sum, in steps of 50: bars, drawn.
class TotalsChart : public QWidget {
  Q_OBJECT

 public:
  explicit TotalsChart(QWidget* parent);
  void setGames(const std::vector<int>& games, int step);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<int> games_;
  int step_ = 50;
};

// The statistics of the finished games: a line for each player, the chosen player's totals and
// the trend of the points they give away a decision, and their games, each of which "Review"
// opens in the review window. Not modal.
class StatisticsWindow : public LookingBackWindow {
  Q_OBJECT

 public:
  explicit StatisticsWindow(QWidget* owner = nullptr);

  void sync(const StatisticsWindowModel& model, const MainWindow& mainWindow);

  QTableWidget* playerTable = nullptr;
  QLabel* totalsHeading = nullptr;
  TotalsChart* totalsChart = nullptr;
  QLabel* trendHeading = nullptr;
  CourseChart* trendChart = nullptr;
  QLabel* gamesHeading = nullptr;
  QListWidget* gameList = nullptr;   // the chosen player's games, the latest first
  Button3D* reviewButton = nullptr;  // "Review"
  QLabel* noteLabel = nullptr;
  Button3D* closeButton = nullptr;  // "Close"

 private:
  std::vector<StatisticsLine> playersShown_;
  std::size_t chosenShown_ = 0;
};

}  // namespace ruvello
