#pragma once

#include <chrono>
#include <vector>

#include "ui/app/qt_host.h"

namespace ruvello::qtbench {

using Clock = std::chrono::steady_clock;

// CPU time of the whole process, every thread, so far.
double ProcessCpuSeconds();

// The program's host with a stopwatch on the two things a throw and a computer turn spend
// their time in: each die repaint, and each wait with the CPU time it took.
class TimedHost : public QtHost {
 public:
  using QtHost::QtHost;

  struct Wait {
    double asked;  // seconds
    Clock::time_point started;
    Clock::time_point ended;
    double cpuSeconds;
  };

  void repaintDie(int die) override;
  void wait(double seconds) override;

  // Forgets what was recorded so far.
  void clear();

  const std::vector<Clock::time_point>& repaints() const { return repaints_; }
  const std::vector<Wait>& waits() const { return waits_; }

 private:
  std::vector<Clock::time_point> repaints_;
  std::vector<Wait> waits_;
};

}  // namespace ruvello::qtbench
