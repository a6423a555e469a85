// Quillor: finds the letters on the faces of four dice that throw sixteen given words.

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/UnitTable.h"
#include "widgets/Fonts.h"
#include "widgets/Translations.h"

int main(int argc, char** argv) {
  // The platform first: the application object, its names, icon and fonts. RunProgram then
  // starts the units in order and builds the window, all on this one thread.
  QApplication::setApplicationName("Quillor");
  QApplication::setApplicationVersion(QUILLOR_VERSION);
  QApplication::setDesktopFileName(QUILLOR_APP_ID);
  if (const std::optional<int> answered = app::AnswerOnConsole(argc, argv)) {
    return *answered;
  }
  widgets::TApplication application(argc, argv);
  widgets::InstallTranslations();  // the user's language, before any text is shown
  const app::TCommandLine commandLine =
      app::ReadCommandLine(app::Arguments(argc, argv), std::cout, std::cerr);
  if (commandLine.ExitCode) return *commandLine.ExitCode;
  // The window icon in the sizes of title bars and task switchers. The large size is left to
  // the desktop, which finds it in the installed icon theme through the desktop file; sent
  // with every window, it is a quarter of a megabyte. The icons are PNG files: read as such,
  // without format detection, Qt's PNG reader decodes them and no image format plugin is loaded
  // and asked whether it can read them.
  QIcon icon;
  for (int size : {16, 24, 32, 48}) {
    QImageReader reader(QString(":/icons/quillor-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  QApplication::setWindowIcon(icon);
  widgets::InstallFontFallbacks();
  return app::RunProgram(application, app::ProgramUnits(), commandLine.PuzzleFile);
}
