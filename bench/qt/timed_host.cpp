/*
 * Lets QtHost do the work and records it: a time stamp after each die repaint, and for each wait
 * the start, the end and the process's CPU time between, until clear() empties both lists.
 */
#include "bench/qt/timed_host.h"

#include <ctime>

namespace ruvello::qtbench {

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void TimedHost::repaintDie(int die) {
  QtHost::repaintDie(die);
  repaints_.push_back(Clock::now());
}

void TimedHost::wait(double seconds) {
  const double cpuBefore = ProcessCpuSeconds();
  const auto started = Clock::now();
  QtHost::wait(seconds);
  waits_.push_back({seconds, started, Clock::now(), ProcessCpuSeconds() - cpuBefore});
}

void TimedHost::clear() {
  repaints_.clear();
  waits_.clear();
}

}  // namespace ruvello::qtbench
