// The desktop program seen from outside, as a player's X server sees it: start-up, memory,
// idle cost and a "Slow" throw of the real executable, beside an empty Qt main window started
// the same way. Runs under an X server without a window manager (xvfb-run).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <map>
#include <thread>
#include <vector>

#include "bench/qt/process.h"
#include "bench/qt/report.h"
#include "bench/qt/x_session.h"

namespace ruvello::qtbench {

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// An odd count, so one run is the middle one. The figure labels in ReportStartUp spell the number
// 11 out, so they must change with it.
constexpr int kStartRuns = 11;
constexpr int kRepeats = 3;  // worst of three where noise shows
// A window that has not been mapped by then makes waitForMap throw, which ends the whole bench
// through main's handler rather than counting as a missed target.
constexpr auto kWindowTimeout = seconds(20);
const char* const kBareTitle = "Bare window";
const char* const kStartTitle = "Attention";
const char* const kMainTitle = "Ruvello II   V1.0";
// waitForMap compares whole titles, so this one does not match the main window although that title
// begins the same way.
const char* const kSetupTitle = "Ruvello II";

// Settings for every run: undo with computer, tip, dice "Slow", delay "&Long".
constexpr std::array<int, 4> kSettings{1, 1, 1, 1};

// Process start to the window's map notification.
double StartUp(XSession& x, const std::filesystem::path& program, const char* title,
               const DataFolder& folder, const std::string& argument = {}) {
  // Taken before the process is created, so that the cost of launching it counts too.
  const auto started = Clock::now();
  const Process process(program, folder.path(), argument);
  // The seconds are worked out before `process` goes out of scope, so ending the program is not
  // part of the figure.
  return SecondsBetween(started, x.waitForMap(title, kWindowTimeout).when);
}

// The game in a language: the argument that asks for it and its start window's title.
struct Speaking {
  // Used only in the report's text.
  const char* name;
  const char* argument;
  // Also the check that the language took effect: started in German without its translation, the
  // program would never map "Achtung" and the wait would time out.
  const char* startTitle;
};
const Speaking kEnglish{"English, no translation loaded", "--language=en", kStartTitle};
const Speaking kGerman{"German, its translation loaded", "--language=de", "Achtung"};

// Medians of 11 start-ups of each, taken in turns.
struct StartUps {
  double bare;
  double game;
};

// Each run adds one figure to both lists, whichever goes first. Over runs 0 to 10 the bare window
// leads six times and the game five.
StartUps MeasureStartUps(XSession& x, const DataFolder& folder, const Speaking& language) {
  std::vector<double> bare;
  std::vector<double> game;
  const auto start = [&] {
    return StartUp(x, RUVELLO_PROGRAM, language.startTitle, folder, language.argument);
  };
  for (int run = 0; run < kStartRuns; ++run) {
    // Alternating which goes first, so that drifts of the machine fall on both alike.
    if (run % 2 == 0) bare.push_back(StartUp(x, RUVELLO_BARE_WINDOW, kBareTitle, folder));
    game.push_back(start());
    if (run % 2 == 1) bare.push_back(StartUp(x, RUVELLO_BARE_WINDOW, kBareTitle, folder));
  }
  return {Median(bare), Median(game)};
}

// The worst round is chosen by its ratio, and both times shown come from that same round. A round
// of 100 ms and 120 ms (1.20) is thus worse than one of 200 ms and 220 ms (1.10), though its times
// are shorter.
void ReportStartUp(XSession& x, const DataFolder& folder, const Speaking& language,
                   Report& report) {
  // One run of each first, so that neither pays alone for the file cache.
  StartUp(x, RUVELLO_BARE_WINDOW, kBareTitle, folder);
  StartUp(x, RUVELLO_PROGRAM, language.startTitle, folder, language.argument);
  report.note(std::string("start-up in ") + language.name +
              ", process start to the window mapped, median of 11 runs, worst of three:");
  // A ratio of 0 / 1 = 0, which the first round's ratio exceeds; the 1 keeps the division defined.
  StartUps worst{1, 0};
  for (int round = 0; round < kRepeats; ++round) {
    const StartUps figures = MeasureStartUps(x, folder, language);
    report.note("    round " + std::to_string(round + 1) + ": bare window " +
                Milliseconds(figures.bare) + ", start window " + Milliseconds(figures.game) +
                Format(" = %.2f x", figures.game / figures.bare));
    if (figures.game / figures.bare > worst.game / worst.bare) worst = figures;
  }
  const double ratio = worst.game / worst.bare;
  report.figure(
      std::string("start window (") + language.argument + ") beside the bare Qt main window",
      Milliseconds(worst.game) + " beside " + Milliseconds(worst.bare) + Format(" = %.2f x", ratio),
      "<= 1.25 x", ratio <= 1.25);
}

// What one MeasureRun found. Run takes the worst of the double fields over all runs, while the
// resident maps and the number of drawings are shown for the last run alone.
struct RunFigures {
  double bareHighWaterKb = 0;
  double textHighWaterKb = 0;
  std::map<std::string, long> bareResident;
  std::map<std::string, long> textResident;
  std::map<std::string, long> gameResident;
  double gameHighWaterKb = 0;
  double idleCpu = 0;
  // The same ten seconds as idleCpu, read from the coarser tick count and shown only for
  // comparison.
  double idleCpuFromStat = 0;
  double throwSeconds = 0;
  double throwCpu = 0;
  int throwDrawings = 0;
};

// The start window's "OK" and the set-up's name field and "OK", at their places in the client
// areas.
constexpr int kStartOkX = 284, kStartOkY = 284;
constexpr int kSetupNameX = 56, kSetupNameY = 40;
constexpr int kSetupOkX = 88, kSetupOkY = 189;

// Measures the bare window, the bare window with text and the game one after another. The game's
// steps build on each other: memory first, then the idle time, and only then the new game and its
// throw, so that playing adds nothing to the first two.
RunFigures MeasureRun(XSession& x, const DataFolder& folder) {
  RunFigures figures;
  {
    // The block ends this process before the next one starts, so the programs do not run side by
    // side. The figures must be read inside it, while /proc still has the process.
    const Process bare(RUVELLO_BARE_WINDOW, folder.path());
    const auto shown = x.waitForMap(kBareTitle, kWindowTimeout);
    // Counted from the map notification, so each program has had the same two seconds to settle
    // when its memory is read.
    std::this_thread::sleep_until(shown.when + seconds(2));
    figures.bareHighWaterKb = static_cast<double>(bare.statusKilobytes("VmHWM"));
    figures.bareResident = bare.residentByKind();
  }
  {
    // Same program and same title as before; only the "--text" argument differs.
    const Process text(RUVELLO_BARE_WINDOW, folder.path(), "--text");
    const auto shown = x.waitForMap(kBareTitle, kWindowTimeout);
    std::this_thread::sleep_until(shown.when + seconds(2));
    figures.textHighWaterKb = static_cast<double>(text.statusKilobytes("VmHWM"));
    figures.textResident = text.residentByKind();
  }
  // No language is asked for here, so the start window has to come up under its English title for
  // the next wait to succeed.
  const Process game(RUVELLO_PROGRAM, folder.path());
  const Window start = x.waitForMap(kStartTitle, kWindowTimeout).window;
  x.click(start, kStartOkX, kStartOkY);
  const auto mainWindow = x.waitForMap(kMainTitle, kWindowTimeout);
  std::this_thread::sleep_until(mainWindow.when + seconds(2));
  // VmHWM is the peak since the program started, so it includes whatever the start window needed
  // before the main window came.
  figures.gameHighWaterKb = static_cast<double>(game.statusKilobytes("VmHWM"));
  figures.gameResident = game.residentByKind();

  // Both counters run from process start, so the idle cost is the difference between two readings.
  // At the usual 100 ticks a second one tick of /proc/<pid>/stat is 10 ms, as much as the whole
  // target, which is why the finer clock decides.
  const double idleFrom = game.cpuSeconds();
  const double idleFromStat = game.cpuSecondsFromStat();
  std::this_thread::sleep_for(seconds(10));
  figures.idleCpu = game.cpuSeconds() - idleFrom;
  figures.idleCpuFromStat = game.cpuSecondsFromStat() - idleFromStat;

  // A game for one human: F2, a name, "OK"; then "k" throws all six dice at "Slow".
  x.key(mainWindow.window, "F2");
  const Window setup = x.waitForMap(kSetupTitle, kWindowTimeout).window;
  // Puts the cursor in the name field, so that the typed letters land there.
  x.click(setup, kSetupNameX, kSetupNameY);
  x.type(setup, "Ann");
  x.click(setup, kSetupOkX, kSetupOkY);
  // The set-up must be gone before drawing is watched and "k" is pressed, as the key is meant for
  // the main window.
  x.waitForUnmap(setup, kWindowTimeout);
  // The callback holds a reference to `game`, so stopWatching has to come before the process
  // object goes.
  x.watchDrawing(mainWindow.window, [&game] { return game.cpuSeconds(); });
  // The result is dropped on purpose: it empties the list of reports, so that the next call
  // returns the throw's drawings and not the board's.
  x.collectDrawing(milliseconds(500), seconds(5));  // the new game's board settles
  // Read before the key is sent, so that handling the key press counts as part of the throw.
  const double throwFrom = game.cpuSeconds();
  const auto pressed = Clock::now();
  x.key(mainWindow.window, "k");
  // One second without drawing marks the end of the throw, so a pause between two frames must stay
  // shorter than that. Ten seconds is the limit if drawing does not stop.
  const std::vector<Damage> drawing = x.collectDrawing(seconds(1), seconds(10));
  x.stopWatching();
  // back() below needs at least one report.
  if (drawing.empty()) throw std::runtime_error("the throw drew nothing");
  // Ends at the last drawing, not when collecting ends: with the last drawing at 3.6 s, collecting
  // goes on to about 4.6 s but the figure is 3.6 s. The CPU time is likewise the sample taken with
  // that last report.
  figures.throwSeconds = SecondsBetween(pressed, drawing.back().when);
  figures.throwCpu = drawing.back().cpuSeconds - throwFrom;
  figures.throwDrawings = static_cast<int>(drawing.size());
  return figures;
}

// Where the resident memory of the last run lies, for each program.
void ReportResident(const RunFigures& run, Report& report) {
  // One row per kind of memory, with the columns bare, text and game. A new row starts as zeros,
  // so a kind that one program lacks prints as 0.
  std::map<std::string, std::array<long, 3>> rows;
  for (const auto& [kind, kb] : run.bareResident) rows[kind][0] = kb;
  for (const auto& [kind, kb] : run.textResident) rows[kind][1] = kb;
  for (const auto& [kind, kb] : run.gameResident) rows[kind][2] = kb;
  char line[128];
  std::snprintf(line, sizeof line, "    %-32s %8s %8s %8s", "resident kB, last run:", "bare",
                "text", "game");
  report.note(line);
  for (const auto& [kind, kb] : rows) {
    std::snprintf(line, sizeof line, "    %-32s %8ld %8ld %8ld", kind.c_str(), kb[0], kb[1], kb[2]);
    report.note(line);
  }
}

// Runs all measurements in turn and returns 0 or 1 from the report. A missed target does not stop
// the later ones.
int Run() {
  Report report;
  XSession x;
  const DataFolder folder(RUVELLO_DEFAULTS_DIR, kSettings);
  ReportStartUp(x, folder, kEnglish, report);
  ReportStartUp(x, folder, kGerman, report);

  std::vector<RunFigures> runs;
  runs.reserve(kRepeats);
  for (int run = 0; run < kRepeats; ++run) runs.push_back(MeasureRun(x, folder));
  // The largest value of one field over the runs, for fields where more is worse. Two fields may
  // take theirs from different runs.
  const auto worst = [&runs](double RunFigures::*field) {
    double value = runs.front().*field;
    for (const RunFigures& run : runs) value = std::max(value, run.*field);
    return value;
  };
  // Compared within each run, so it need not equal the quotient of the two worst sizes. Runs of
  // 130 beside 100 and 132 beside 110 give 1.30, while the worst sizes alone would give 132 / 110
  // = 1.20.
  double worstMemoryRatio = 0;
  for (const RunFigures& run : runs) {
    worstMemoryRatio = std::max(worstMemoryRatio, run.gameHighWaterKb / run.bareHighWaterKb);
  }
  report.note("memory, VmHWM 2 s after the main window is shown, worst of three:");
  report.note("    bare Qt main window " + Format("%.0f kB", worst(&RunFigures::bareHighWaterKb)) +
              ", the same with one line of text " +
              Format("%.0f kB", worst(&RunFigures::textHighWaterKb)));
  report.figure("game's main window beside the bare Qt main window",
                Format("%.0f kB", worst(&RunFigures::gameHighWaterKb)) +
                    Format(" = %.2f x", worstMemoryRatio),
                "<= 1.40 x", worstMemoryRatio <= 1.40);
  ReportResident(runs.back(), report);

  const double idle = worst(&RunFigures::idleCpu);
  report.note("idle cost, CPU time over 10 s with the main window open, worst of three:");
  report.figure("idle",
                Milliseconds(idle, 2) + Format(" (/proc/<pid>/stat: %.0f ms)",
                                               worst(&RunFigures::idleCpuFromStat) * 1000),
                "<= 10 ms", idle <= 0.010);

  const double throwSeconds = worst(&RunFigures::throwSeconds);
  double worstShare = 0;
  // The duration has a lower bound as well, so the quickest run matters too: 3.52 s to 3.68 s
  // passes, but a single run of 3.45 s fails.
  double shortest = runs.front().throwSeconds;
  for (const RunFigures& run : runs) {
    // CPU time over wall time of the same run: 0.054 s in 3.6 s is 1.5 % of a core.
    worstShare = std::max(worstShare, run.throwCpu / run.throwSeconds);
    shortest = std::min(shortest, run.throwSeconds);
  }
  report.note(
      "a \"Slow\" throw of six dice seen from outside, key press to its last drawing on the X "
      "server, worst of three:");
  report.figure("duration", Format("%.3f s", shortest) + Format(" .. %.3f s", throwSeconds),
                "3.6 s +- 0.1 s", shortest >= 3.5 && throwSeconds <= 3.7);
  report.figure(
      "CPU",
      Milliseconds(worst(&RunFigures::throwCpu)) + Format(" = %.2f %% of a core", worstShare * 100),
      "< 5 % of a core; <= 2 % of the wall time", worstShare < 0.02);
  report.note(Format("  (%.0f drawings reported by the X server in the last run)",
                     runs.back().throwDrawings));
  return report.exitStatus();
}

}  // namespace

}  // namespace ruvello::qtbench

// Exit status 2 means that measuring itself failed, for instance by a time-out, as against 1 for a
// missed target.
int main() {
  try {
    return ruvello::qtbench::Run();
  } catch (const std::exception& error) {
    std::cerr << "ruvello-outside-bench: " << error.what() << '\n';
    return 2;
  }
}
