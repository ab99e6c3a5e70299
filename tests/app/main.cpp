// Runs the program's tests on Qt's offscreen platform with a private runtime folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  // Qt picks its platform while QApplication is constructed, so both environment variables have to
  // be set before that.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::filesystem::path runtime =
      std::filesystem::temp_directory_path() / ("ruvello-app-tests-" + std::to_string(getpid()));
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  QApplication application(argc, argv);
  // Tests close windows themselves; without this, closing the last visible one would ask the
  // application to quit.
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  std::filesystem::remove_all(runtime);
  return status;
}
