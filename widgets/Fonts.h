#pragma once
// Fonts of the window: families by name, heights in pixels, with fallbacks for missing families.

#include <QFont>

namespace platform {

// Makes the window's families usable on a machine that lacks them: registers metric-compatible
// free fonts where the system has them and names the closest installed family otherwise.
// Call once after the application object exists.
void InstallFontFallbacks();

QFont PixelFont(const char* family, int pixelHeight, bool bold = false, bool underline = false);

}  // namespace platform
