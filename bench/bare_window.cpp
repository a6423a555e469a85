// The yardsticks for start-up: a bare Qt program that shows one empty window and runs its loop,
// or, given --label, the same window holding one line of text in a label.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  const bool label = argc > 1 && std::strcmp(argv[argc - 1], "--label") == 0;
  if (label) --argc;
  QApplication application(argc, argv);
  QWidget window;
  window.resize(1234, 691);
  if (label) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Quillor Version 2.0", &window));
  }
  window.show();
  return application.exec();
}
