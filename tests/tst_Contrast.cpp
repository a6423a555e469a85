// Colours that stay readable: the contrast measure, and the window's controls whose background
// the design fixes or whose colour the design gives, as drawn under light, dark and high-contrast
// palettes that the desktop switches to while the program runs.

#include <QApplication>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <map>

#include "widgets/Application.h"
#include "widgets/Contrast.h"
#include "widgets/Fonts.h"
#include "window/U_Quillor2.h"

using U_Quillor2::TForm1;

namespace {

// A palette from its colour roles in QPalette's order (WindowText, Button, Light, Midlight, Dark,
// Mid, Text, BrightText, ButtonText, Base, Window, Shadow, Highlight, HighlightedText), the same
// for every colour group, as a desktop's colour scheme gives them.
QPalette Scheme(std::initializer_list<const char*> roles) {
  QPalette palette;
  int role = 0;
  for (const char* colour : roles) {
    palette.setColor(static_cast<QPalette::ColorRole>(role++), QColor(QString::fromLatin1(colour)));
  }
  return palette;
}

// The colour drawn most often in `image` (the background), and the drawn colour that stands out
// most from it (the text): the contrast that a reader meets.
double DrawnContrast(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
  }
  QRgb background = 0;
  int most = 0;
  for (const auto& [colour, count] : counts) {
    if (count > most) std::tie(background, most) = std::tie(colour, count);
  }
  double best = 1;
  for (const auto& [colour, count] : counts) {
    best = std::max(best, widgets::ContrastRatio(QColor(colour), QColor(background)));
  }
  return best;
}

QImage Grab(QWidget* widget, const QRect& area = {}) {
  return widget->grab(area.isNull() ? widget->rect() : area).toImage();
}

}  // namespace

class TestContrast : public QObject {
  Q_OBJECT

 private slots:
  void contrastRatio_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    QTest::addRow("black on white: the largest")
        << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
    QTest::addRow("a colour on itself: the least") << QColor(0, 0, 255) << QColor(0, 0, 255) << 1.0;
    QTest::addRow("blue on white") << QColor(0, 0, 255) << QColor(255, 255, 255) << 8.59;
    QTest::addRow("blue on black, in either order") << QColor(0, 0, 0) << QColor(0, 0, 255) << 2.44;
    QTest::addRow("mid grey on white") << QColor(118, 118, 118) << QColor(255, 255, 255) << 4.54;
  }
  void contrastRatio() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(widgets::ContrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(widgets::ContrastRatio(first, second))));
  }

  void readableOn_data() {
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("background");
    QTest::addRow("readable already: kept") << QColor(0, 0, 255) << QColor(239, 239, 239);
    QTest::addRow("blue on a dark window: lightened") << QColor(0, 0, 255) << QColor(34, 32, 32);
    QTest::addRow("white on light grey: darkened")
        << QColor(255, 255, 255) << QColor(192, 192, 192);
    QTest::addRow("mid grey on mid grey") << QColor(128, 128, 128) << QColor(128, 128, 128);
  }
  void readableOn() {
    QFETCH(QColor, preferred);
    QFETCH(QColor, background);
    const QColor readable = widgets::ReadableOn(preferred, background);
    QVERIFY(widgets::ContrastRatio(readable, background) >= widgets::MinimumTextContrast);
    if (widgets::ContrastRatio(preferred, background) >= widgets::MinimumTextContrast) {
      QCOMPARE(readable, preferred);
    } else {
      // The least change that is enough: a step less would not be readable.
      const QColor back(readable.red() + (preferred.red() > readable.red() ? 1 : -1) *
                                             (preferred.red() != readable.red()),
                        readable.green() + (preferred.green() > readable.green() ? 1 : -1) *
                                               (preferred.green() != readable.green()),
                        readable.blue() + (preferred.blue() > readable.blue() ? 1 : -1) *
                                              (preferred.blue() != readable.blue()));
      QVERIFY(widgets::ContrastRatio(back, background) < widgets::MinimumTextContrast + 0.05);
    }
  }

  void fixedColourControls_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("designBlue");  // the footer keeps the design's blue
    QTest::addRow("light: the style's own palette")
        << QApplication::style()->standardPalette() << true;
    QTest::addRow("dark: a darker colour scheme")
        << Scheme({"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                   "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9"})
        << false;
    QTest::addRow("high contrast: white on black, light grey selection")
        << Scheme({"#ffffff", "#000000", "#ffffff", "#c0c0c0", "#808080", "#a0a0a0", "#ffffff",
                   "#ffffff", "#ffffff", "#000000", "#000000", "#000000", "#00ffff", "#000000"})
        << false;
    QTest::addRow("high contrast: black on white, dark grey selection")
        << Scheme({"#000000", "#ffffff", "#ffffff", "#404040", "#000000", "#808080", "#000000",
                   "#ffffff", "#000000", "#ffffff", "#ffffff", "#000000", "#0000a0", "#ffffff"})
        << true;
  }
  // The desktop changes its palette while the window is open: the introduction, the step
  // headings, the footer and the selected page selector stay readable as drawn, and the rest of
  // the window follows the palette.
  void fixedColourControls() {
    QFETCH(QPalette, palette);
    QFETCH(bool, designBlue);
    const QPalette before = QApplication::palette();
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QApplication::setPalette(palette);
    // The palette reaches the controls through posted events, a parent's before its children's.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();

    QMap<QString, QImage> drawn;
    drawn["Memo2"] = Grab(form.Memo2->viewport());
    for (QWidget* heading : {form.Label16, form.Label12, form.Label13, form.Label21}) {
      drawn[heading->objectName()] = Grab(heading);
    }
    drawn["StaticText1"] = Grab(form.StaticText1);
    // Inside the selected selector's frame and focus frame.
    QTabBar* selectors = form.PageControl1->tabBar();
    drawn["selected page selector"] =
        Grab(selectors, selectors->tabRect(selectors->currentIndex()).adjusted(5, 5, -5, -5));
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it) {
      const double contrast = DrawnContrast(it.value());
      qInfo("%s: %.2f", qPrintable(it.key()), contrast);
      QVERIFY2(contrast >= widgets::MinimumTextContrast, qPrintable(it.key()));
    }
    QCOMPARE(form.StaticText1->palette().color(QPalette::WindowText) == QColor(0, 0, 255),
             designBlue);
    // Everything else follows the palette, on the page in front and on the other.
    form.PageControl1->SetCurrentPage(form.TabSheet2);
    QApplication::processEvents();
    QCOMPARE(form.Memo1->palette().color(QPalette::Base), palette.color(QPalette::Base));
    QCOMPARE(form.ListBox4->palette().color(QPalette::Base), palette.color(QPalette::Base));
    QCOMPARE(form.Memo1->palette().color(QPalette::Text), palette.color(QPalette::Text));
    QCOMPARE(form.Label23->palette().color(QPalette::WindowText),
             palette.color(QPalette::WindowText));
    QCOMPARE(form.StaticText1->palette().color(QPalette::Window), palette.color(QPalette::Window));
    QApplication::setPalette(before);
  }
};

int main(int argc, char** argv) {
  widgets::TApplication application(argc, argv);
  widgets::InstallFontFallbacks();
  TestContrast test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_Contrast.moc"
