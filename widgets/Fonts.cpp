#include "widgets/Fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace platform {

void InstallFontFallbacks() {
  if (!QFontDatabase::hasFamily("Tahoma")) {
    // Wine's font package ships a metric-compatible Tahoma outside the fontconfig paths.
    for (const char* path :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
      if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
    }
  }
  QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans"});
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
}

QFont PixelFont(const char* family, int pixelHeight, bool bold, bool underline) {
  QFont font(family);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

}  // namespace platform
