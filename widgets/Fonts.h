#pragma once
// Fonts of the window: families by name, heights in pixels, with fallbacks for missing families.

#include <QFont>
#include <QStringList>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace widgets {

// What the font set-up does on a machine with the given installed families: the substitutes
// to register for each family of the window that is missing, and a report for the user when no
// font is installed at all (empty otherwise).
struct TFontPlan {
  std::vector<std::pair<QString, QStringList>> substitutions;
  std::string report;
};
TFontPlan PlanFonts(const QStringList& installedFamilies);

// Makes the window's families usable on a machine that lacks them: names the closest installed
// families, by family name only, so fontconfig finds the files. With no font installed at all
// it says so once on `report`. Call after the application object exists.
void InstallFontFallbacks(const QStringList& installedFamilies, std::ostream& report);
// The same for the fonts fontconfig knows, reporting on stderr.
void InstallFontFallbacks();

QFont PixelFont(const char* family, int pixelHeight, bool bold = false, bool underline = false);

// `font` as wide as it may be drawn with `text` still fitting in `width` pixels: unchanged where
// it fits; else narrowed to the widest stretch that fits, down to MinimumStretch; else, where that
// is not enough, one pixel smaller at a time, down to MinimumPixelHeight, each size tried natural
// and then narrowed. Each candidate is measured as it will be drawn: Qt takes a stretch relative
// to the width of the face it finds, not to the text's natural width, so a face that is condensed
// already comes out wider than expected at a stretch computed from its natural width.
constexpr int MinimumStretch = 75;  // QFont::Condensed
constexpr int MinimumPixelHeight = 9;
QFont FittedToWidth(const QFont& font, const QString& text, int width);

}  // namespace widgets
