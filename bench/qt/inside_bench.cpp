// The desktop program measured from inside, through its real windows under an X server: the
// frames of "Slow" and "Medium" throws, the CPU time of a throw and of the pause after a
// computer turn, and a category click from the click until the board is drawn.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/qt/report.h"
#include "bench/qt/timed_host.h"
#include "game/categories.h"
#include "game/game.h"
#include "ui/app/controller.h"
#include "ui/kit/button_3d.h"
#include "ui/kit/panel_3d.h"
#include "ui/windows/window_set.h"

namespace ruvello::qtbench {

namespace {

constexpr int kRepeats = 3;  // worst of three where noise shows
constexpr double kSlowFrame = 0.1;
constexpr double kMediumFrame = 0.05;
constexpr int kFramesOfSixDice = 36;
constexpr double kOneFrameAt60Hz = 1.0 / 60;

// Counts the paint events of one widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

struct ThrowFigures {
  double seconds = 0;     // click to the board drawn after the throw
  double cpuSeconds = 0;  // of the whole process meanwhile
  std::vector<double> frameIntervals;
};

// The program as main() builds it, in a fresh data folder: no confirmation of entries in games
// with the computer, tip on, "Slow" dice, "&Long" delay.
class Program {
 public:
  Program() {
    host.attach(game);
    controller.start();
  }
  ~Program() {
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void start() {
    QTest::mouseClick(forms.startWindow().okButton, Qt::LeftButton);
    if (!QTest::qWaitForWindowExposed(&forms.mainWindow())) {
      throw std::runtime_error("the main window did not come up");
    }
  }

  // "&New game", the set-up filled in from inside its modal loop (a name "D<seat>" ticks the
  // seat's "Computer" box) and "OK".
  void newGame(const std::vector<std::string>& names) {
    auto* filler = new QTimer;
    filler->setInterval(0);
    QObject::connect(filler, &QTimer::timeout, filler, [this, filler, names] {
      if (QApplication::activeModalWidget() != &forms.setupWindow()) return;
      filler->stop();
      filler->deleteLater();
      fillSetup(names);
    });
    filler->start();
    forms.mainWindow().newGameItem->trigger();
    if (!forms.mainWindow().throwButton->isVisible()) throw std::runtime_error("no game started");
  }

  void chooseSpeed(QAction* speed) { speed->trigger(); }

  ThrowFigures throwDice() {
    settle();
    host.clear();
    ThrowFigures figures;
    const double cpuBefore = ProcessCpuSeconds();
    const auto clicked = Clock::now();
    QTest::mouseClick(forms.mainWindow().throwButton, Qt::LeftButton);
    settle();
    figures.seconds = SecondsBetween(clicked, Clock::now());
    figures.cpuSeconds = ProcessCpuSeconds() - cpuBefore;
    const auto& repaints = host.repaints();
    const auto& waits = host.waits();
    // Each interval runs from the frame before (for the first, from the moment its picture was
    // set and its wait began) to the frame on the screen.
    for (std::size_t frame = 0; frame < repaints.size(); ++frame) {
      const Clock::time_point from = frame > 0       ? repaints[frame - 1]
                                     : waits.empty() ? clicked
                                                     : waits.front().started;
      figures.frameIntervals.push_back(SecondsBetween(from, repaints[frame]));
    }
    return figures;
  }

  // A click on a random open category, from the click until the board is drawn, after an
  // untimed throw; in a game of humans the entry's cell must have been drawn and the turn
  // passed.
  double clickCategory(bool humansOnly = true) {
    QTest::mouseClick(forms.mainWindow().throwButton, Qt::LeftButton);
    settle();
    std::vector<int> open;
    for (int button = 0; button < kCategoriesPerPlayer; ++button) {
      const Button3D* command =
          forms.mainWindow().categoryButtons[static_cast<std::size_t>(button)];
      if (command->isVisible() && command->isEnabled()) open.push_back(button);
    }
    if (open.empty()) throw std::runtime_error("no open category");
    const int button = open[choices_() % open.size()];
    const int player = game.state.currentPlayer;
    Panel3D* cell = forms.mainWindow().column(
        player)[static_cast<std::size_t>(RowOf(static_cast<Category>(button)))];
    PaintCounter counter;
    cell->installEventFilter(&counter);
    const auto clicked = Clock::now();
    QTest::mouseClick(forms.mainWindow().categoryButtons[static_cast<std::size_t>(button)],
                      Qt::LeftButton);
    settle();
    const double seconds = SecondsBetween(clicked, Clock::now());
    cell->removeEventFilter(&counter);
    const bool turnPassed = game.state.currentPlayer != player;
    // cppcheck-suppress knownConditionTrueFalse ; it cannot see that the click passes the turn
    if (humansOnly && (counter.paints == 0 || cell->caption().isEmpty() || !turnPassed)) {
      throw std::runtime_error("the click did not enter, draw and pass the turn");
    }
    return seconds;
  }

  // The last click of a game, with its hi-score announcements answered.
  void endGame() {
    QTimer answerer;
    answerer.setInterval(0);
    QObject::connect(&answerer, &QTimer::timeout, &answerer, [this] {
      if (forms.announcementWindow().isVisible()) {
        QTest::mouseClick(forms.announcementWindow().okButton, Qt::LeftButton);
      }
    });
    answerer.start();
    clickCategory(false);
    if (forms.mainWindow().throwButton->isVisible())
      throw std::runtime_error("the game did not end");
  }

  int categoriesLeftOfPlayer() {
    int left = 0;
    for (const Button3D* command : forms.mainWindow().categoryButtons) left += command->isVisible();
    return left;
  }

  // Everything pending handled: input, and the drawing it asked for.
  static void settle() { QCoreApplication::processEvents(); }

  DataFolder folder{RUVELLO_DEFAULTS_DIR, {0, 1, 1, 1}};
  WindowSet forms;
  TimedHost host{forms};
  Game game{host};
  Controller controller{game, forms, host, folder.path(), [](int) {}};

 private:
  void fillSetup(const std::vector<std::string>& names) {
    SetupWindow& setup = forms.setupWindow();
    for (int seat = 1; seat <= kMaxPlayers; ++seat) {
      const auto slot = static_cast<std::size_t>(seat);
      const std::string name = seat <= static_cast<int>(names.size()) ? names[slot - 1] : "";
      const bool computer = name == "D" + std::to_string(seat);
      if (setup.computerBoxes[slot]->isChecked() != computer) {
        QTest::mouseClick(setup.computerBoxes[slot], Qt::LeftButton, {},
                          QPoint(6, setup.computerBoxes[slot]->height() / 2));
      }
      if (!computer && setup.nameBoxes[slot]->text().toStdString() != name) {
        setup.nameBoxes[slot]->selectAll();
        QTest::keyClick(setup.nameBoxes[slot], Qt::Key_Delete);
        QTest::keyClicks(setup.nameBoxes[slot], QString::fromStdString(name));
      }
    }
    QTest::mouseClick(setup.okButton, Qt::LeftButton);
  }

  std::mt19937 choices_{7};
};

// Frame intervals of three throws at one speed against their targets.
void ReportFrames(const char* speed, double delay, const std::vector<ThrowFigures>& throws,
                  Report& report) {
  double worstMedianOff = 0;
  double worstOff = 0;
  for (const ThrowFigures& figures : throws) {
    if (figures.frameIntervals.size() != kFramesOfSixDice) {
      throw std::runtime_error(std::string("a ") + speed + " throw showed " +
                               std::to_string(figures.frameIntervals.size()) + " frames");
    }
    worstMedianOff = std::max(worstMedianOff, std::abs(Median(figures.frameIntervals) - delay));
    for (const double interval : figures.frameIntervals) {
      worstOff = std::max(worstOff, std::abs(interval - delay));
    }
  }
  report.figure(std::string(speed) + " median frame interval, off by at most",
                Milliseconds(worstMedianOff, 2), "within 2 ms of " + Milliseconds(delay, 0),
                worstMedianOff <= 0.002);
  report.figure(std::string(speed) + " frame interval, off by at most", Milliseconds(worstOff, 2),
                "none more than 10 ms off", worstOff <= 0.010);
}

int Run() {
  Report report;
  Program program;
  program.start();
  MainWindow& form = program.forms.mainWindow();

  // Ann throws three times at "Slow", Bob three times at "Medium".
  program.newGame({"Ann", "Bob"});
  std::vector<ThrowFigures> slow;
  std::vector<ThrowFigures> medium;
  slow.reserve(kRepeats);
  medium.reserve(kRepeats);
  program.chooseSpeed(form.diceSlowItem);
  for (int run = 0; run < kRepeats; ++run) slow.push_back(program.throwDice());
  program.chooseSpeed(form.diceFastItem);
  program.clickCategory();
  program.chooseSpeed(form.diceMediumItem);
  for (int run = 0; run < kRepeats; ++run) medium.push_back(program.throwDice());
  program.chooseSpeed(form.diceFastItem);
  program.clickCategory();

  report.note("frame timing, the 36 frame intervals of a throw of six dice, worst of three:");
  ReportFrames("\"Slow\"", kSlowFrame, slow, report);
  ReportFrames("\"Medium\"", kMediumFrame, medium, report);
  double shortest = slow.front().seconds;
  double longest = shortest;
  for (const ThrowFigures& figures : slow) {
    shortest = std::min(shortest, figures.seconds);
    longest = std::max(longest, figures.seconds);
  }
  report.figure("whole \"Slow\" throw, click to the board drawn",
                Format("%.3f s", shortest) + Format(" .. %.3f s", longest), "3.6 s +- 60 ms",
                shortest >= 3.54 && longest <= 3.66);

  // Category clicks in three games of two humans, the game-ending click (with its hi-score
  // announcements) aside.
  std::vector<double> medians;
  std::vector<double> slowest;
  for (int run = 0; run < kRepeats; ++run) {
    std::vector<double> clicks;
    while (program.game.state.currentPlayer != 2 || program.categoriesLeftOfPlayer() != 1) {
      clicks.push_back(program.clickCategory());
    }
    program.endGame();
    medians.push_back(Median(clicks));
    slowest.push_back(Largest(clicks));
    if (run + 1 < kRepeats) program.newGame({"Ann", "Bob"});
  }
  report.note(
      "a click, a category click in a two-human game through the widgets, from the click to the "
      "board drawn and the turn passed (" +
      std::to_string(kRepeats) + " games):");
  report.figure("median click, worst game", Milliseconds(Largest(medians), 2),
                "<= one 60 Hz frame, 16.7 ms", Largest(medians) <= kOneFrameAt60Hz);
  report.figure("slowest click", Milliseconds(Largest(slowest), 2), "<= one 60 Hz frame, 16.7 ms",
                Largest(slowest) <= kOneFrameAt60Hz);

  // The pause after a computer turn: Ann enters a category, D2 plays at "Fast" and pauses.
  program.chooseSpeed(form.diceFastItem);
  program.newGame({"Ann", "D2"});
  std::vector<TimedHost::Wait> pauses;
  for (int run = 0; run < kRepeats; ++run) {
    program.host.clear();
    program.clickCategory(false);
    for (const TimedHost::Wait& wait : program.host.waits()) {
      if (wait.asked == 4.0) pauses.push_back(wait);
    }
  }
  if (pauses.size() != kRepeats) throw std::runtime_error("the computer did not pause");

  double throwShare = 0;
  double throwCpu = 0;
  for (const ThrowFigures& figures : slow) {
    throwShare = std::max(throwShare, figures.cpuSeconds / figures.seconds);
    throwCpu = std::max(throwCpu, figures.cpuSeconds);
  }
  double pauseShare = 0;
  double pauseCpu = 0;
  double pauseLongest = 0;
  for (const TimedHost::Wait& pause : pauses) {
    const double seconds = SecondsBetween(pause.started, pause.ended);
    pauseShare = std::max(pauseShare, pause.cpuSeconds / seconds);
    pauseCpu = std::max(pauseCpu, pause.cpuSeconds);
    pauseLongest = std::max(pauseLongest, seconds);
  }
  report.note("cost of waiting, CPU time of the whole process, worst of three:");
  report.figure("\"Slow\" throw of six dice",
                Milliseconds(throwCpu) + Format(" = %.2f %% of the wall time", throwShare * 100),
                "<= 2 %", throwShare <= 0.02);
  report.figure("\"&Long\" pause",
                Milliseconds(pauseCpu, 2) + Format(" in %.3f s", pauseLongest) +
                    Format(" = %.3f %% of the wall time", pauseShare * 100),
                "<= 2 %", pauseShare <= 0.02);
  return report.exitStatus();
}

}  // namespace

}  // namespace ruvello::qtbench

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  try {
    return ruvello::qtbench::Run();
  } catch (const std::exception& error) {
    std::cerr << "ruvello-inside-bench: " << error.what() << '\n';
    return 2;
  }
}
