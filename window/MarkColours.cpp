#include "window/MarkColours.h"

#include "widgets/Contrast.h"

namespace window {
namespace {

// How much of the highlight the tint takes: enough to stand out from the base in either
// palette, little enough that the base's text colour, nudged where needed, still reads on it.
constexpr double HighlightShare = 0.4;

QColor Mix(const QColor& base, const QColor& over, double share) {
  return QColor::fromRgbF(
      static_cast<float>(base.redF() + (over.redF() - base.redF()) * share),
      static_cast<float>(base.greenF() + (over.greenF() - base.greenF()) * share),
      static_cast<float>(base.blueF() + (over.blueF() - base.blueF()) * share));
}

}  // namespace

TMarkColours::TMarkColours(const QPalette& palette)
    : Background(
          Mix(palette.color(QPalette::Base), palette.color(QPalette::Highlight), HighlightShare)),
      Text(widgets::ReadableOn(palette.color(QPalette::Text), Background)) {}

}  // namespace window
