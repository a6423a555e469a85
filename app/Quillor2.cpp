// Quillor: finds the letters on the faces of four dice that throw sixteen given words.

#include <QIcon>

#include "app/Program.h"
#include "app/UnitTable.h"
#include "widgets/Fonts.h"

int main(int argc, char** argv) {
  platform::TApplication application(argc, argv);
  QApplication::setApplicationName("Quillor");
  QApplication::setApplicationVersion(QUILLOR_VERSION);
  QApplication::setDesktopFileName(QUILLOR_APP_ID);
  QIcon icon;
  for (int size : {16, 24, 32, 48, 256}) {
    icon.addFile(QString(":/icons/quillor-%1.png").arg(size), QSize(size, size));
  }
  QApplication::setWindowIcon(icon);
  platform::InstallFontFallbacks();
  return Quillor2::RunProgram(application, Quillor2::ProgramUnits());
}
