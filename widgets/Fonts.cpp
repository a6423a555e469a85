#include "widgets/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <iostream>

namespace widgets {
namespace {

// The families the window names, each with free families of close metrics in order of
// preference. Liberation Sans is metric-compatible with Arial and runs within a few pixels of
// Tahoma at the window's sizes; DejaVu Sans Condensed comes close too, plain DejaVu Sans is wider.
struct TFallback {
  const char* family;
  std::initializer_list<const char*> substitutes;
};
const TFallback Fallbacks[] = {
    {"Tahoma", {"Liberation Sans", "DejaVu Sans Condensed", "Arimo", "DejaVu Sans"}},
    {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
};

}  // namespace

TFontPlan PlanFonts(const QStringList& installedFamilies) {
  TFontPlan plan;
  if (installedFamilies.isEmpty()) {
    plan.report =
        "Quillor: no fonts are installed, so the window shows no text; install a font package "
        "such as fonts-liberation or fonts-dejavu-core.";
    return plan;
  }
  const auto installed = [&](const QString& family) {
    return installedFamilies.contains(family, Qt::CaseInsensitive);
  };
  for (const TFallback& fallback : Fallbacks) {
    if (installed(fallback.family)) continue;
    QStringList substitutes;
    for (const char* substitute : fallback.substitutes) {
      if (installed(substitute)) substitutes << substitute;
    }
    // With none of them, fontconfig's own choice for the family serves.
    if (!substitutes.isEmpty()) plan.substitutions.emplace_back(fallback.family, substitutes);
  }
  return plan;
}

void InstallFontFallbacks(const QStringList& installedFamilies, std::ostream& report) {
  const TFontPlan plan = PlanFonts(installedFamilies);
  for (const auto& [family, substitutes] : plan.substitutions) {
    QFont::insertSubstitutions(family, substitutes);
  }
  static bool reported = false;
  if (!plan.report.empty() && !reported) {
    reported = true;
    report << plan.report << '\n';
  }
}

// Whether any installed font can draw text. Qt's list of families is no guide: with an empty font
// set it still names its three aliases (Sans Serif, Serif, Monospace), which draw nothing.
namespace {
bool HasUsableFont() { return QFontMetrics(QFont()).inFont(QLatin1Char('A')); }
}  // namespace

void InstallFontFallbacks() {
  InstallFontFallbacks(HasUsableFont() ? QFontDatabase::families() : QStringList(), std::cerr);
}

QFont PixelFont(const char* family, int pixelHeight, bool bold, bool underline) {
  QFont font(family);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

QFont FittedToWidth(const QFont& font, const QString& text, int width) {
  const auto fits = [&](const QFont& candidate) {
    return QFontMetrics(candidate).horizontalAdvance(text) <= width;
  };
  const auto stretched = [](QFont candidate, int stretch) {
    candidate.setStretch(stretch);
    return candidate;
  };
  for (int height = font.pixelSize(); height >= MinimumPixelHeight; --height) {
    QFont sized = font;
    sized.setPixelSize(height);
    if (fits(sized)) return sized;
    if (!fits(stretched(sized, MinimumStretch))) continue;
    // The widest stretch that fits: `fitting` always fits, `tooWide` never does.
    int fitting = MinimumStretch, tooWide = 100;
    while (tooWide - fitting > 1) {
      const int middle = (fitting + tooWide) / 2;
      (fits(stretched(sized, middle)) ? fitting : tooWide) = middle;
    }
    return stretched(sized, fitting);
  }
  QFont smallest = stretched(font, MinimumStretch);
  smallest.setPixelSize(MinimumPixelHeight);
  return smallest;
}

}  // namespace widgets
