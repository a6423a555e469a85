#pragma once
// The colours that mark what the last step of an explanation changed, in the dice nets and the
// table of open dice: a tint of the palette's highlight over its base, and a text colour that
// reads on that tint (WCAG 2, widgets::MinimumTextContrast). Derived from a palette, so light and
// dark palettes alike get a visible tint and readable text.

#include <QColor>
#include <QPalette>

namespace window {

struct TMarkColours {
  explicit TMarkColours(const QPalette& palette);
  QColor Background;
  QColor Text;
};

}  // namespace window
