#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace ruvello::qtbench {

double SecondsBetween(std::chrono::steady_clock::time_point from,
                      std::chrono::steady_clock::time_point to);

// A number in a printf format, e.g. "%.0f kB".
std::string Format(const char* format, double value);

double Median(std::vector<double> values);
double Largest(const std::vector<double>& values);

// "12.3 ms" from seconds.
std::string Milliseconds(double seconds, int decimals = 1);

// Prints one figure beside its target and whether it is met; counts the misses for the exit
// status.
class Report {
 public:
  void figure(const std::string& what, const std::string& measured, const std::string& target,
              bool met);
  void note(const std::string& text);
  // 0 when every target was met, 1 otherwise.
  int exitStatus() const { return misses_ == 0 ? 0 : 1; }

 private:
  int misses_ = 0;
};

// A fresh folder holding the default hi.dat and a cfg.dat with the given four settings lines
// (undo with computer, tip, dice speed 1..3, delay 1..3), removed at the end.
class DataFolder {
 public:
  DataFolder(const std::filesystem::path& defaults, const std::array<int, 4>& settings);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace ruvello::qtbench
