// Runs the tests of the windows beside the game on Qt's offscreen platform with one screen of
// 1280 x 1024, at the scale QT_SCALE_FACTOR gives (ctest runs them at 1 and at 2).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  const std::filesystem::path runtime =
      std::filesystem::temp_directory_path() / ("ruvello-screen-tests-" + std::to_string(getpid()));
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  const std::filesystem::path screens = runtime / "screens.json";
  std::ofstream(screens) << R"({"screens":[{"name":"1280x1024","x":0,"y":0,"width":1280,)"
                         << R"("height":1024}]})";
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.string()).c_str(), 1);
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  std::filesystem::remove_all(runtime);
  return status;
}
