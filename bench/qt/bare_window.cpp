// The yardstick for the program's start-up and memory: an empty Qt main window and nothing
// else. With --text it shows one line of text, which is what loading the fonts costs.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstring>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    window.setCentralWidget(new QLabel(QStringLiteral("Ruvello II"), &window));
  }
  window.show();
  return QApplication::exec();
}
