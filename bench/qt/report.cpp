/*
 * Turns measurements into text, prints them beside their targets and prepares the folder the
 * programs run in. Report carries only the number of misses from one call to the next, and flushes
 * each line so that progress shows during long runs. DataFolder removes its folder when destroyed,
 * so it has to outlive the programs started there.
 */
#include "bench/qt/report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace ruvello::qtbench {

double SecondsBetween(std::chrono::steady_clock::time_point from,
                      std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Sorts its own copy, so the caller's order stays. The values 4, 1, 3, 2 give 2.5, the mean of the
// middle two.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Largest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

std::string Milliseconds(double seconds, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f ms", decimals, seconds * 1000);
  return text;
}

void Report::figure(const std::string& what, const std::string& measured, const std::string& target,
                    bool met) {
  if (!met) ++misses_;
  std::cout << "  " << what << ": " << measured << "   (target " << target << ")   "
            << (met ? "met" : "MISSED") << '\n'
            << std::flush;
}

void Report::note(const std::string& text) {
  std::cout << text << '\n' << std::flush;
}

DataFolder::DataFolder(const std::filesystem::path& defaults, const std::array<int, 4>& settings) {
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  path_ = std::filesystem::temp_directory_path() / ("ruvello-qtbench-" + std::to_string(stamp));
  std::filesystem::create_directories(path_);
  std::filesystem::copy_file(defaults / "hi.dat", path_ / "hi.dat");
  std::ofstream cfg(path_ / "cfg.dat", std::ios::binary);
  for (const int value : settings) cfg << value << "\r\n";
  // A failed opening or insertion leaves the stream in a failed state, so one test after the loop
  // covers them.
  if (!cfg) throw std::runtime_error("cannot write " + (path_ / "cfg.dat").string());
}

DataFolder::~DataFolder() {
  // With an error code the removal reports failure without throwing from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace ruvello::qtbench
