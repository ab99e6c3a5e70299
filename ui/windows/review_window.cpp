/*
 * Lays out and fills the window that looks back on a game: a button per seat, a summary, a chart
 * of the expected total and a table of decisions. A sync compares the model with the copy kept
 * from the last one and passes the chosen seat on only when something differs. That seat then
 * fills the summary, the chart and the table together, so the three tell of the same player. The
 * chart keeps its own values and draws from them at each repaint.
 */
#include "ui/windows/review_window.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/look.h"
#include "ui/windows/beside_the_game.h"
#include "ui/windows/controls.h"
#include "ui/windows/main_window.h"
#include "view/points_text.h"
#include "view/review.h"

namespace ruvello {

namespace {

// The rows stack from the top, each top derived from the one above, so a changed height moves all
// that follows. With these values the summary starts at 41, the chart at 79, the table at 227, the
// legend at 481 and the bottom buttons at 517, which makes the window 550 high.
constexpr int kWidth = 700;
constexpr int kMargin = 8;
constexpr int kInner = kWidth - 2 * kMargin;
constexpr int kSeatButtonWidth = 120;
constexpr int kButtonHeight = 25;
constexpr int kSummaryTop = kMargin + kButtonHeight + 8;
constexpr int kSummaryHeight = 34;
constexpr int kChartTop = kSummaryTop + kSummaryHeight + 4;
constexpr int kChartHeight = 140;
constexpr int kTableTop = kChartTop + kChartHeight + 8;
constexpr int kTableHeight = 250;
constexpr int kLegendTop = kTableTop + kTableHeight + 4;
constexpr int kLegendHeight = 30;
constexpr int kButtonsTop = kLegendTop + kLegendHeight + 6;
constexpr int kHeight = kButtonsTop + kButtonHeight + kMargin;

// A step of a chart's scale, "420" or "2,5", with the language's separator.
QString AxisNumber(double value) {
  // QString::number writes a point whatever the locale, so the separator is put in afterwards.
  // Four significant digits keep 2.5 as "2,5" and 420 as "420".
  return QString::number(value, 'g', 4).replace(QLatin1Char('.'), Text(DecimalSeparator()));
}

const QColor kCourseColour(0, 0, 128);
// Shared by the chart's dots and the table's rows, so that a marked decision can be found in both.
const QColor kMarkColour(192, 0, 0);

}  // namespace

// A painted chart has no text a screen reader could find, hence the name here; showSeat adds the
// seat's summary as its description.
CourseChart::CourseChart(QWidget* parent) : QWidget(parent) {
  setAccessibleName(
      QCoreApplication::translate("Review", "The Total sum expected through the game"));
  setAutoFillBackground(false);
}

// The step must be above zero, since painting divides by it. Marks are indexes into the course,
// not values.
void CourseChart::setCourse(const std::vector<double>& course,
                            const std::vector<std::size_t>& marks, double step) {
  course_ = course;
  marks_ = marks;
  step_ = step;
  update();
}

void CourseChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Half a pixel inwards puts the one-pixel frame on pixel centres, so antialiasing does not blur
  // it.
  const QRectF all = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(QPen(Colour(kDarkGrey), 1));
  painter.drawRect(all);
  // Without values there is no lowest or highest to read below; the empty frame stays.
  if (course_.empty()) return;
  const auto [low, high] = std::minmax_element(course_.begin(), course_.end());
  // The scale runs between whole steps around the values: with step 50, a course from 180 to 262
  // gets 150 to 300. If all values are 200, both ends would round to 200, so the top is raised to
  // 250 and the height is never divided by zero.
  const double bottom = std::floor(*low / step_) * step_;
  const double top = std::max(std::ceil(*high / step_) * step_, bottom + step_);
  const QFontMetrics metrics(font());
  const double left = metrics.horizontalAdvance(QStringLiteral("0000")) + 8.0;
  const QRectF plot = all.adjusted(left, 8, -8, -8);
  auto at = [&](std::size_t point) {
    // One value alone (a player's first game) stands in the middle.
    const double x = course_.size() == 1
                         ? plot.center().x()
                         : plot.left() + plot.width() * static_cast<double>(point) /
                                             static_cast<double>(course_.size() - 1);
    // Widget y grows downwards, so the distance is measured from the top value: on a scale of 150
    // to 300, 225 lies halfway.
    const double y = plot.top() + plot.height() * (top - course_[point]) / (top - bottom);
    return QPointF(x, y);
  };
  painter.setPen(Qt::black);
  painter.drawText(QRectF(0, plot.top() - 6, left - 4, 12), Qt::AlignRight | Qt::AlignVCenter,
                   AxisNumber(top));
  painter.drawText(QRectF(0, plot.bottom() - 6, left - 4, 12), Qt::AlignRight | Qt::AlignVCenter,
                   AxisNumber(bottom));
  painter.setPen(QPen(Colour(kLightGrey), 1, Qt::DotLine));
  painter.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.right(), plot.top()));
  painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
  QPainterPath line(at(0));
  for (std::size_t point = 1; point < course_.size(); ++point) line.lineTo(at(point));
  painter.setPen(QPen(kCourseColour, 1.5));
  // The brush is set only after this; with one, the open path would be filled as an area.
  painter.drawPath(line);
  if (course_.size() == 1) {
    painter.setBrush(kCourseColour);
    painter.drawEllipse(at(0), 2.5, 2.5);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(kMarkColour);
  for (const std::size_t mark : marks_) {
    // A mark beyond the course is skipped, because at() reads the course unchecked.
    if (mark < course_.size()) painter.drawEllipse(at(mark), 4.0, 4.0);
  }
}

ReviewWindow::ReviewWindow(QWidget* owner)
    : LookingBackWindow(owner, QStringLiteral("reviewWindow"),
                        QCoreApplication::translate("Review", "Review of the game")) {
  const QFont buttonFont = LayoutFont(QStringLiteral("Arial"), 9.75);
  const QColor lightGrey = Colour(kLightGrey);
  for (int seat = 0; seat < kMaxPlayers; ++seat) {
    seatButtons[static_cast<std::size_t>(seat)] = MakeCommand(
        this, QStringLiteral("seatButtons"), seat,
        QRect(kMargin + seat * (kSeatButtonWidth + 6), kMargin, kSeatButtonWidth, kButtonHeight),
        {}, buttonFont);
  }
  summaryLabel = MakeLabel(this, QStringLiteral("summaryLabel"),
                           QRect(kMargin, kSummaryTop, kInner, kSummaryHeight), {},
                           LayoutFont(QStringLiteral("Arial"), 9.75), lightGrey);
  summaryLabel->setWordWrap(true);
  courseChart = new CourseChart(this);
  NameControl(courseChart, QStringLiteral("courseChart"));
  courseChart->setGeometry(kMargin, kChartTop, kInner, kChartHeight);
  // The seven columns are counted again in the widths below and in the cells of showSeat; change
  // them together.
  decisionTable = new QTableWidget(0, 7, this);
  NameControl(decisionTable, QStringLiteral("decisionTable"));
  decisionTable->setGeometry(kMargin, kTableTop, kInner, kTableHeight);
  QStringList headings;
  for (const char* heading : kReviewColumns) {
    headings.append(QCoreApplication::translate("Review", heading));
  }
  decisionTable->setHorizontalHeaderLabels(headings);
  decisionTable->verticalHeader()->hide();
  decisionTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  decisionTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  decisionTable->setSelectionMode(QAbstractItemView::SingleSelection);
  decisionTable->setWordWrap(false);
  decisionTable->verticalHeader()->setDefaultSectionSize(18);
  // The widths add up to 652 of the table's 684, which leaves 32 for the frame and a scroll bar.
  const std::array<int, 7> widths = {36, 76, 46, 196, 174, 44, 80};
  for (std::size_t column = 0; column < widths.size(); ++column) {
    decisionTable->setColumnWidth(static_cast<int>(column), widths[column]);
  }
  legendLabel = MakeLabel(this, QStringLiteral("legendLabel"),
                          QRect(kMargin, kLegendTop, kInner, kLegendHeight), Text(ReviewLegend()),
                          WindowDefaultFont(), lightGrey);
  legendLabel->setWordWrap(true);
  saveButton = MakeCommand(this, QStringLiteral("saveButton"), kNotInArray,
                           QRect(kWidth - kMargin - 2 * 90 - 8, kButtonsTop, 90, kButtonHeight),
                           QCoreApplication::translate("Review", "Save..."), buttonFont);
  closeButton = MakeCommand(this, QStringLiteral("closeButton"), kNotInArray,
                            QRect(kWidth - kMargin - 90, kButtonsTop, 90, kButtonHeight),
                            QCoreApplication::translate("Review", "Close"), buttonFont);
  ApplyClassicLook(this, lightGrey);
  SetColours(decisionTable, Colour(kWhite));
  setFixedSize(kWidth, kHeight);
}

// Replaces everything shown of the previous seat. Setting the row count first drops surplus rows
// and makes room for new ones.
void ReviewWindow::showSeat(const ReviewedSeat& seat) {
  summaryLabel->setText(Text(seat.name + ": " + seat.summary));
  courseChart->setCourse(seat.course, seat.marks);
  courseChart->setAccessibleDescription(Text(seat.summary));
  decisionTable->setAccessibleName(
      QCoreApplication::translate("Review", "Decisions of %1").arg(Text(seat.name)));
  decisionTable->setRowCount(static_cast<int>(seat.lines.size()));
  for (std::size_t row = 0; row < seat.lines.size(); ++row) {
    const ReviewLine& line = seat.lines[row];
    const std::array<const std::string*, 7> cells = {
        &line.turn, &line.dice, &line.throws, &line.made, &line.best, &line.cost, &line.verdict};
    for (std::size_t column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(Text(*cells[column]));
      // Turn, throws and cost stand to the right, as figures do.
      if (column == 0 || column == 2 || column == 5) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      if (line.markedOnTheCourse) item->setForeground(kMarkColour);
      // The table owns the item from here and deletes the one it replaces.
      decisionTable->setItem(static_cast<int>(row), static_cast<int>(column), item);
    }
  }
}

void ReviewWindow::sync(const ReviewWindowModel& model, const MainWindow& mainWindow) {
  for (std::size_t seat = 0; seat < seatButtons.size(); ++seat) {
    const bool used = seat < model.seats.size();
    if (used) {
      seatButtons[seat]->setCaption(Text(model.seats[seat].name));
      seatButtons[seat]->setDown(seat == model.seatShown);
    }
    SyncVisible(seatButtons[seat], used);
  }
  // A seat number outside the list leaves the old contents alone. The comparison is by value, so
  // an unchanged model does not rebuild the table; this also runs while the window is hidden, so
  // it is filled before it appears.
  if (model.seatShown < model.seats.size() &&
      (seatsShown_ != model.seats || seatShown_ != model.seatShown)) {
    seatsShown_ = model.seats;
    seatShown_ = model.seatShown;
    showSeat(seatsShown_[seatShown_]);
  }
  const bool shown = model.visible && !model.seats.empty();
  // Placed only on the way from hidden to shown; at later syncs it stays where the player moved
  // it.
  if (shown && isHidden()) PlaceBesideTheGame(*this, mainWindow);
  SyncVisible(this, shown);
}

}  // namespace ruvello
