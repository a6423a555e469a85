// The controls of the platform layer: the list box over its item list, the memo's CR LF text,
// the label's caption, the drop-down's reset.

#include <QScrollBar>
#include <QTest>

#include "widgets/ComboBox.h"
#include "widgets/Label.h"
#include "widgets/ListBox.h"
#include "widgets/Memo.h"
#include "widgets/PaintHold.h"

namespace {
// Counts the paint events a widget receives.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

std::string Line(int i) {
  std::string line = "L";
  line += std::to_string(i);
  return line;
}
}  // namespace

class TestControls : public QObject {
  Q_OBJECT

 private slots:
  // The scroll bar counts lines, and follows the list through a batch of appends and deletions.
  void listBoxScrollsByLines() {
    widgets::TListBox list(nullptr);
    list.resize(120, 10 * list.RowHeight() + 2 * list.frameWidth());
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.verticalScrollBar()->maximum(), 0);
    {
      std::vector<std::string> lines;
      for (int i = 0; i < 15504; ++i) lines.push_back(Line(i));
      list.Items().AddLines(std::move(lines));
    }
    QCoreApplication::processEvents();  // the view lays out what changed
    const int visible = list.verticalScrollBar()->pageStep();
    QCOMPARE(list.verticalScrollBar()->maximum(), 15504 - visible);
    {
      std::vector<std::string> kept;
      for (int i = 0; i < 15504; i += 2) kept.push_back(Line(i));
      list.Items().Assign(std::move(kept));
    }
    QCoreApplication::processEvents();
    QCOMPARE(list.verticalScrollBar()->maximum(), 7752 - visible);
    list.Items().Clear();
    QCoreApplication::processEvents();
    QCOMPARE(list.verticalScrollBar()->maximum(), 0);
  }

  // One line can be selected, by mouse or keys; the view keeps it in sight.
  void listBoxSelection() {
    widgets::TListBox list(nullptr);
    list.resize(120, 5 * list.RowHeight() + 2 * list.frameWidth());
    for (int i = 0; i < 20; ++i) list.Items().Add(Line(i));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.ItemIndex(), -1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      QPoint(5, 2 * list.RowHeight() + list.RowHeight() / 2));
    QCOMPARE(list.ItemIndex(), 2);
    QTest::keyClick(&list, Qt::Key_End);
    QCOMPARE(list.ItemIndex(), 19);
    QCOMPARE(list.TopIndex() + list.verticalScrollBar()->pageStep() - 1, 19);
    QTest::keyClick(&list, Qt::Key_Up);
    QCOMPARE(list.ItemIndex(), 18);
    QTest::keyClick(&list, Qt::Key_Home);
    QCOMPARE(list.ItemIndex(), 0);
    QCOMPARE(list.TopIndex(), 0);
    list.Items().Delete(0);  // the selected line goes: nothing is selected
    QCOMPARE(list.ItemIndex(), -1);
    list.SetItemIndex(5);
    list.Items().Delete(1);  // a line above the selection: the selection moves up with its line
    QCOMPARE(list.ItemIndex(), 4);
    QCOMPARE(list.Items().Strings(list.ItemIndex()), std::string("L6"));
    list.Items().Clear();
    QCOMPARE(list.ItemIndex(), -1);
    QTest::keyClick(&list, Qt::Key_Down);  // keys on an empty list do nothing
    QCOMPARE(list.ItemIndex(), -1);
  }

  // Rows are one line of the list's font high and as wide as the list, also after the font
  // changes.
  void listBoxRowsFollowTheFont() {
    widgets::TListBox list(nullptr);
    list.resize(120, 200);
    for (int i = 0; i < 40; ++i) list.Items().Add(Line(i));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QFont font = list.font();
    font.setPointSizeF(font.pointSizeF() * 2);
    list.setFont(font);
    QCoreApplication::processEvents();
    QCOMPARE(list.RowHeight(), QFontMetrics(font).height());
    for (int row : {0, 1, 39}) {
      const QRect rect = list.visualRect(list.Items().index(row));
      QCOMPARE(rect.height(), list.RowHeight());
      QCOMPARE(rect.top() - list.visualRect(list.Items().index(0)).top(), row * list.RowHeight());
      QCOMPARE(rect.width(), list.viewport()->width());
    }
    QCOMPARE(list.verticalScrollBar()->maximum(), 40 - list.verticalScrollBar()->pageStep());
    QCOMPARE(list.verticalScrollBar()->pageStep(), list.viewport()->height() / list.RowHeight());
  }

  // The memo's text uses CR LF; a lone CR is a line break as well.
  void memoText_data() {
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<int>("lines");
    QTest::addRow("CR LF lines") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n") << 3;
    QTest::addRow("a lone CR breaks the line") << QByteArray("a\rb") << QByteArray("a\r\nb") << 2;
    QTest::addRow("empty") << QByteArray() << QByteArray() << 0;
    QTest::addRow("UTF-8 survives") << QByteArray("caf\u00E9 \u0141\u00F3d\u017A")
                                    << QByteArray("caf\u00E9 \u0141\u00F3d\u017A") << 1;
  }
  void memoText() {
    QFETCH(QByteArray, set);
    QFETCH(QByteArray, read);
    QFETCH(int, lines);
    widgets::TMemo memo(nullptr);
    memo.SetText(set.toStdString());
    QCOMPARE(QByteArray::fromStdString(memo.GetText()), read);
    QCOMPARE(memo.LineCount(), lines);
  }

  void memoAppendsLines() {
    widgets::TMemo memo(nullptr);
    memo.AddLine("Generate combinations  0.0 seconds");
    memo.AddLine("Purge invalid combos  0.0 seconds");
    QCOMPARE(memo.LineCount(), 2);
    QCOMPARE(memo.Line(1), std::string("Purge invalid combos  0.0 seconds"));
    memo.Clear();
    QCOMPARE(memo.LineCount(), 0);
    QVERIFY(memo.tabChangesFocus());
  }

  void labelFitsItsCaption() {
    QWidget parent;
    widgets::TLabel fitting(&parent, "Original");
    widgets::TLabel fixed(&parent, "", widgets::TLabel::Sizing::Fixed);
    fixed.resize(48, 17);
    fitting.SetCaption("15504");
    fixed.SetCaption("15504");
    QCOMPARE(fitting.Caption(), std::string("15504"));
    QCOMPARE(fitting.width(), fitting.fontMetrics().horizontalAdvance("15504"));
    QCOMPARE(fixed.size(), QSize(48, 17));
    QVERIFY(fitting.autoFillBackground());  // opaque in the parent's colour
    QCOMPARE(fitting.textFormat(), Qt::PlainText);
  }

  void comboBoxClearLeavesNoText() {
    widgets::TComboBox combo(nullptr);
    combo.AddItem("TILE");
    combo.AddItem("MUTE");
    combo.setCurrentIndex(1);
    QCOMPARE(combo.Text(), std::string("MUTE"));
    combo.Clear();
    QCOMPARE(combo.count(), 0);
    QCOMPARE(combo.Text(), std::string());
    QVERIFY(!combo.isEditable());
  }

  // Lists held from painting take their lines, lay them out and paint nothing while events run;
  // once the hold ends, each paints once, and a list that was not painting before stays so.
  void paintHoldPaintsOnceAtTheEnd() {
    QWidget window;
    window.resize(300, 200);
    widgets::TListBox first(&window), second(&window);
    first.setGeometry(0, 0, 100, 100);
    second.setGeometry(150, 0, 100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PaintCounter counter;
    first.viewport()->installEventFilter(&counter);
    second.viewport()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints = 0;
    {
      const std::array<widgets::TListBox*, 2> lists = {&first, &second};
      const widgets::TPaintHold hold(lists);
      for (widgets::TListBox* list : lists) {
        for (int i = 0; i < 100; ++i) list->Items().Add(Line(i));
        QCoreApplication::processEvents();
      }
      QCOMPARE(counter.paints, 0);
      QVERIFY(first.verticalScrollBar()->maximum() > 0);  // laid out meanwhile
    }
    QTRY_COMPARE(counter.paints, 2);
    QVERIFY(first.updatesEnabled() && second.updatesEnabled());
    second.setUpdatesEnabled(false);
    { const widgets::TPaintHold hold(std::array<QWidget*, 1>{&second}); }
    QVERIFY(!second.updatesEnabled());
  }
};

QTEST_MAIN(TestControls)
#include "tst_Controls.moc"
