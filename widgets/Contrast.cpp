#include "widgets/Contrast.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

namespace widgets {
namespace {

double LinearChannel(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// `from` moved the fraction `t` of the way towards `to`, channel by channel.
QColor Mixed(const QColor& from, const QColor& to, double t) {
  const auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

// The least mix of `preferred` towards `extreme` that reaches `minimum` against `background`, or
// nothing where even `extreme` does not. Contrast grows steadily along the mix, so a bisection on
// the fraction finds it; 16 halvings are finer than one step of an 8-bit channel.
std::optional<QColor> LeastMix(const QColor& preferred, const QColor& extreme,
                               const QColor& background, double minimum) {
  if (ContrastRatio(extreme, background) < minimum) return std::nullopt;
  double low = 0, high = 1;
  for (int i = 0; i < 16; ++i) {
    const double mid = (low + high) / 2;
    (ContrastRatio(Mixed(preferred, extreme, mid), background) >= minimum ? high : low) = mid;
  }
  return Mixed(preferred, extreme, high);
}

// Keeps a text role readable on its widget's background role as the palette changes.
class TReadableText final : public QObject {
 public:
  TReadableText(QWidget* widget, QPalette::ColorRole textRole, const QColor& preferred,
                QPalette::ColorRole backgroundRole)
      : QObject(widget),
        widget_(widget),
        textRole_(textRole),
        preferred_(preferred),
        backgroundRole_(backgroundRole) {
    widget->installEventFilter(this);
    Apply();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && (event->type() == QEvent::PaletteChange ||
                               event->type() == QEvent::ApplicationPaletteChange)) {
      Apply();
    }
    return false;
  }

 private:
  // Setting the colour sends another palette change, which then finds nothing to do.
  void Apply() {
    QPalette palette = widget_->palette();
    const QColor wanted = ReadableOn(preferred_, palette.color(backgroundRole_));
    if (palette.color(textRole_) == wanted) return;
    palette.setColor(textRole_, wanted);
    widget_->setPalette(palette);
  }

  QWidget* widget_;
  QPalette::ColorRole textRole_;
  QColor preferred_;
  QPalette::ColorRole backgroundRole_;
};

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * LinearChannel(rgb.redF()) + 0.7152 * LinearChannel(rgb.greenF()) +
         0.0722 * LinearChannel(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = RelativeLuminance(first), b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& preferred, const QColor& background, double minimum) {
  if (ContrastRatio(preferred, background) >= minimum) return preferred;
  const QColor white(255, 255, 255), black(0, 0, 0);
  const std::optional<QColor> lighter = LeastMix(preferred, white, background, minimum);
  const std::optional<QColor> darker = LeastMix(preferred, black, background, minimum);
  if (lighter && darker) {
    // The one nearer the preferred colour.
    const auto distance = [&](const QColor& c) {
      return std::abs(c.red() - preferred.red()) + std::abs(c.green() - preferred.green()) +
             std::abs(c.blue() - preferred.blue());
    };
    return distance(*lighter) <= distance(*darker) ? *lighter : *darker;
  }
  if (lighter) return *lighter;
  if (darker) return *darker;
  return ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
}

void SetFixedColours(QWidget* widget, QPalette::ColorRole backgroundRole, const QColor& background,
                     QPalette::ColorRole textRole, const QColor& text) {
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, backgroundRole, background);
    palette.setColor(group, textRole, text);
  }
  widget->setPalette(palette);
}

void KeepReadable(QWidget* widget, QPalette::ColorRole textRole, const QColor& preferred,
                  QPalette::ColorRole backgroundRole) {
  new TReadableText(widget, textRole, preferred, backgroundRole);
}

}  // namespace widgets
