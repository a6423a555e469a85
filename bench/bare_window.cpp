// The yardstick for start-up: a bare Qt program that shows one empty window and runs its loop.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(1234, 691);
  window.show();
  return application.exec();
}
