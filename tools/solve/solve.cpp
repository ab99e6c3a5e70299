#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "computer/exact_values.h"
#include "tools/common/options.h"

namespace {

constexpr const char* kUsage =
    "usage: ruvello-solve [--threads N]\n"
    "Solves the one-seat game exactly and prints the expected Total sum at its start.\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace ruvello;
  int threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  bool help = false;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto mistake = tools::ParseOptions(
          args, {tools::Switch("--help", help),
                 tools::WholeNumber("--threads", "a number of threads 1..256", 1, 256, threads)})) {
    std::cerr << "ruvello-solve: " << *mistake << '\n' << kUsage;
    return 2;
  }
  if (help) {
    std::cout << kUsage;
    return 0;
  }
  const auto start = std::chrono::steady_clock::now();
  const ExactValues values(kAllCategories, 0, 0, threads);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("start value %.6f\n", static_cast<double>(values.at(kAllCategories, 0, 0)));
  std::printf("%zu values (%.2f GB as float32), %.1f s on %d threads\n", values.valueCount(),
              static_cast<double>(values.valueCount()) * 4 / 1e9, seconds, threads);
  return 0;
}
