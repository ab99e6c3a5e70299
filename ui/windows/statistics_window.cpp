/*
 * Shows what past games say about each player: a table of all players and, for the chosen one, a
 * bar chart of the totals, a curve of points given away and a list of games. The constructor sets
 * out the widgets at fixed places, and sync fills them from the model. sync remembers the players
 * and the choice it last showed, so the table is rebuilt only for changed players and the chosen
 * player's parts only for a changed choice. The note, the review button and the visibility are set
 * at each call.
 */
#include "ui/windows/statistics_window.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <algorithm>

#include "ui/look.h"
#include "ui/windows/beside_the_game.h"
#include "ui/windows/controls.h"
#include "ui/windows/main_window.h"
#include "ui/windows/review_window.h"

namespace ruvello {

namespace {

constexpr int kWidth = 660;
constexpr int kMargin = 8;
constexpr int kInner = kWidth - 2 * kMargin;
constexpr int kTableHeight = 150;
constexpr int kHeadingHeight = 18;
constexpr int kChartsTop = kMargin + kTableHeight + 8;
// The two charts share the inner width with a gap of 8: (644 - 8) / 2 = 318 each, so the right one
// ends at 652, a margin short of the window's edge.
constexpr int kChartWidth = (kInner - 8) / 2;
constexpr int kChartHeight = 130;
constexpr int kGamesTop = kChartsTop + kHeadingHeight + kChartHeight + 8;
constexpr int kGamesHeight = 110;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 25;
constexpr int kNoteTop = kGamesTop + kHeadingHeight + kGamesHeight + 6;
// Each block starts from the one above, so a changed height moves all below it: charts at 166,
// games at 322, note at 456, and 489 for the whole window.
constexpr int kHeight = kNoteTop + kButtonHeight + kMargin;

const QColor kBarColour(0, 0, 128);

}  // namespace

TotalsChart::TotalsChart(QWidget* parent) : QWidget(parent) {
  setAccessibleName(QCoreApplication::translate("Statistics", "Games by Total sum"));
}

// Copies the counts, one for each bin, and asks for a repaint; the drawing itself comes later, in
// paintEvent. `step` serves only the labels, so it must match the width of the bins the caller
// counted.
void TotalsChart::setGames(const std::vector<int>& games, int step) {
  games_ = games;
  step_ = step;
  update();
}

void TotalsChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(QPen(Colour(kDarkGrey), 1));
  // A line one pixel wide is centred on its coordinates; the half pixel puts it squarely on the
  // outermost pixels, where antialiasing would otherwise smear it over two.
  painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  // No bins leave the empty frame. The largest count and the bin width below both need at least
  // one bin.
  if (games_.empty()) return;
  // At least 1, so that bins which are all zero draw flat bars instead of dividing by zero.
  const int most = std::max(1, *std::max_element(games_.begin(), games_.end()));
  const QFontMetrics metrics(font());
  // The bottom gives up one more line of text, where the labels go.
  const QRectF plot = QRectF(rect()).adjusted(6, 6, -6, -6 - metrics.height());
  const double width = plot.width() / static_cast<double>(games_.size());
  for (std::size_t bin = 0; bin < games_.size(); ++bin) {
    const double left = plot.left() + width * static_cast<double>(bin);
    // The fullest bin takes the whole height: with 4 games there, a bin with 1 gets a quarter. The
    // product is a double before the division, so nothing is rounded off.
    const double height = plot.height() * games_[bin] / most;
    painter.fillRect(QRectF(left + 1, plot.bottom() - height, width - 2, height), kBarColour);
    // Only every other bin is labelled, as the numbers may be wider than a bar. The label's box
    // spans three bins, from one before to one after, so its centre is the bar's own. With a step
    // of 50, bins 0, 2 and 4 read 0, 100 and 200.
    if (bin % 2 == 0) {
      painter.setPen(Qt::black);
      painter.drawText(QRectF(left - width, plot.bottom() + 1, 3 * width, metrics.height()),
                       Qt::AlignHCenter | Qt::AlignTop,
                       QString::number(static_cast<int>(bin) * step_));
    }
  }
}

StatisticsWindow::StatisticsWindow(QWidget* owner)
    : LookingBackWindow(owner, QStringLiteral("statisticsWindow"),
                        QCoreApplication::translate("Statistics", "Statistics")) {
  const QColor lightGrey = Colour(kLightGrey);
  const QFont buttonFont = LayoutFont(QStringLiteral("Arial"), 9.75);
  const QFont headingFont = LayoutFont(QStringLiteral("Arial"), 9.75, kBold);
  playerTable = new QTableWidget(0, 8, this);
  NameControl(playerTable, QStringLiteral("playerTable"));
  playerTable->setAccessibleName(QCoreApplication::translate("Statistics", "Players"));
  playerTable->setGeometry(kMargin, kMargin, kInner, kTableHeight);
  playerTable->setHorizontalHeaderLabels({QCoreApplication::translate("Statistics", "Player"),
                                          QCoreApplication::translate("Statistics", "Games"),
                                          QCoreApplication::translate("Statistics", "Mean"),
                                          QCoreApplication::translate("Statistics", "Best"),
                                          QCoreApplication::translate("Statistics", "Worst"),
                                          QCoreApplication::translate("Statistics", "Bonus"),
                                          QCoreApplication::translate("Statistics", "Given away"),
                                          QCoreApplication::translate("Statistics", "Luck")});
  // The header items exist only once the labels are set; before that this would return null. The
  // short headings "Given away" and "Luck" are spelled out in tooltips.
  playerTable->horizontalHeaderItem(6)->setToolTip(
      QCoreApplication::translate("Statistics", "Points given away a decision"));
  playerTable->horizontalHeaderItem(7)->setToolTip(
      QCoreApplication::translate("Statistics", "What the dice gave a game"));
  playerTable->verticalHeader()->hide();
  playerTable->verticalHeader()->setDefaultSectionSize(18);
  playerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  playerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  playerTable->setSelectionMode(QAbstractItemView::SingleSelection);
  // In the order of the headings. They add up to 620 of the table's 644 pixels.
  const int widths[] = {150, 60, 70, 60, 60, 60, 90, 70};
  for (int column = 0; column < 8; ++column) playerTable->setColumnWidth(column, widths[column]);

  totalsHeading = MakeLabel(this, QStringLiteral("totalsHeading"),
                            QRect(kMargin, kChartsTop, kChartWidth, kHeadingHeight),
                            QCoreApplication::translate("Statistics", "Games by Total sum"),
                            headingFont, lightGrey);
  totalsChart = new TotalsChart(this);
  NameControl(totalsChart, QStringLiteral("totalsChart"));
  totalsChart->setGeometry(kMargin, kChartsTop + kHeadingHeight, kChartWidth, kChartHeight);
  trendHeading = MakeLabel(
      this, QStringLiteral("trendHeading"),
      QRect(kMargin + kChartWidth + 8, kChartsTop, kChartWidth, kHeadingHeight),
      QCoreApplication::translate("Statistics", "Points given away a decision, last games"),
      headingFont, lightGrey);
  trendChart = new CourseChart(this);
  NameControl(trendChart, QStringLiteral("trendChart"));
  trendChart->setAccessibleName(
      QCoreApplication::translate("Statistics", "Points given away a decision, last games"));
  trendChart->setGeometry(kMargin + kChartWidth + 8, kChartsTop + kHeadingHeight, kChartWidth,
                          kChartHeight);

  gamesHeading = MakeLabel(
      this, QStringLiteral("gamesHeading"), QRect(kMargin, kGamesTop, kInner, kHeadingHeight),
      QCoreApplication::translate("Statistics", "Games, the latest first"), headingFont, lightGrey);
  gameList = new QListWidget(this);
  NameControl(gameList, QStringLiteral("gameList"));
  gameList->setGeometry(kMargin, kGamesTop + kHeadingHeight, kInner - kButtonWidth - 8,
                        kGamesHeight);
  reviewButton = MakeCommand(this, QStringLiteral("reviewButton"), kNotInArray,
                             QRect(kWidth - kMargin - kButtonWidth, kGamesTop + kHeadingHeight,
                                   kButtonWidth, kButtonHeight),
                             QCoreApplication::translate("Statistics", "Review"), buttonFont);
  noteLabel = MakeLabel(this, QStringLiteral("noteLabel"),
                        QRect(kMargin, kNoteTop, kInner - kButtonWidth - 8, kButtonHeight), {},
                        WindowDefaultFont(), lightGrey);
  noteLabel->setWordWrap(true);
  closeButton =
      MakeCommand(this, QStringLiteral("closeButton"), kNotInArray,
                  QRect(kWidth - kMargin - kButtonWidth, kNoteTop, kButtonWidth, kButtonHeight),
                  QCoreApplication::translate("Statistics", "Close"), buttonFont);
  ApplyClassicLook(this, lightGrey);
  SetColours(playerTable, Colour(kWhite));
  SetColours(gameList, Colour(kWhite));
  setFixedSize(kWidth, kHeight);
}

void StatisticsWindow::sync(const StatisticsWindowModel& model, const MainWindow& mainWindow) {
  if (playersShown_ != model.players) {
    playersShown_ = model.players;
    // The number of players is an index no player has, so the comparison below is sure to differ
    // and the chosen player's parts are filled again even if the choice stayed the same. With
    // three players this is 3, while a valid choice is 0 to 2.
    chosenShown_ = model.players.size();  // the chosen player's parts are filled below
    playerTable->setRowCount(static_cast<int>(model.players.size()));
    for (std::size_t row = 0; row < model.players.size(); ++row) {
      const StatisticsLine& line = model.players[row];
      // Must keep the order of the headings given in the constructor, since the position here is
      // the column.
      const std::string* cells[] = {&line.name,  &line.games, &line.mean,     &line.best,
                                    &line.worst, &line.bonus, &line.meanCost, &line.luck};
      for (int column = 0; column < 8; ++column) {
        auto* item = new QTableWidgetItem(Text(*cells[column]));
        if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item and deletes the one it replaces. The row has to
        // exist already, hence setRowCount before the loop.
        playerTable->setItem(static_cast<int>(row), column, item);
      }
    }
  }
  // The first test keeps the index into the players in range; a choice past the end fills nothing.
  if (model.chosen < model.players.size() && chosenShown_ != model.chosen) {
    chosenShown_ = model.chosen;
    const StatisticsLine& player = model.players[model.chosen];
    playerTable->selectRow(static_cast<int>(model.chosen));
    // The histogram's bins must be 50 points wide for the labels under the bars to be right.
    totalsChart->setGames(player.histogram, 50);
    // No decisions are marked here, and the scale runs in steps of half a point, because a mean
    // cost for one decision would be lost on the default step of 10.
    trendChart->setCourse(player.costTrend, {}, 0.5);
    gameList->clear();
    for (const std::size_t game : player.gameIndexes) {
      // The player holds indexes into the captions shared by all players; an index past their end
      // is left out.
      if (game < model.gameCaptions.size()) gameList->addItem(Text(model.gameCaptions[game]));
    }
    if (gameList->count() > 0) gameList->setCurrentRow(0);
    gamesHeading->setText(QCoreApplication::translate("Statistics", "Games of %1, the latest first")
                              .arg(Text(player.name)));
  }
  noteLabel->setText(Text(model.note));
  // Without a game in the list there is nothing to review. This comes after the list is filled, so
  // it counts the new entries.
  reviewButton->setEnabled(gameList->count() > 0);
  // Placed just before it appears, and anew at each opening; while it is open it stays where the
  // player moved it.
  if (model.visible && isHidden()) PlaceBesideTheGame(*this, mainWindow);
  SyncVisible(this, model.visible);
}

}  // namespace ruvello
