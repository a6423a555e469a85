#pragma once
// Text colours that stay readable: the contrast of two colours as WCAG 2 measures it, the
// nearest readable variant of a design colour, and controls whose text colour goes with a
// background that the design fixes or that the palette gives.

#include <QColor>
#include <QPalette>

class QWidget;

namespace widgets {

// The contrast WCAG 2 asks of normal-sized text.
constexpr double MinimumTextContrast = 4.5;

// WCAG 2 relative luminance of an sRGB colour: 0 for black, 1 for white.
double RelativeLuminance(const QColor& colour);
// WCAG 2 contrast ratio of two colours, from 1 (the same luminance) to 21 (black and white).
double ContrastRatio(const QColor& first, const QColor& second);

// `preferred` itself where it reaches `minimum` against `background`; otherwise the least mix of
// it with white or with black that does, whichever needs less of a mix, so the colour keeps as
// much of its hue as the background allows. Where neither reaches `minimum`, which no opaque
// background allows at 4.5, the one of white and black with the higher contrast.
QColor ReadableOn(const QColor& preferred, const QColor& background,
                  double minimum = MinimumTextContrast);

// Fixes both colours of a pair on `widget`: a background the design fixes and the text colour
// that goes with it, so a palette change reaches neither.
void SetFixedColours(QWidget* widget, QPalette::ColorRole backgroundRole, const QColor& background,
                     QPalette::ColorRole textRole, const QColor& text);

// Draws `widget`'s text role in ReadableOn(preferred, its background role) and keeps it so when
// the palette changes at run time; the background role follows the palette.
void KeepReadable(QWidget* widget, QPalette::ColorRole textRole, const QColor& preferred,
                  QPalette::ColorRole backgroundRole);

}  // namespace widgets
