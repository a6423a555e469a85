// The memo's insertion routes: Ctrl+V, Shift+Insert, a middle click with the selection and a
// drop. Data without text inserts nothing (and must not bring the program down); text is
// inserted at the caret as usual. Text set and read is UTF-8, whole.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>

#include "widgets/Memo.h"

namespace {

enum class Route { CtrlV, ShiftInsert, MiddleClick, Drop };
enum class Content { Empty, ImageOnly, Text };

QMimeData* MakeData(Content content) {
  auto* data = new QMimeData;
  if (content == Content::ImageOnly) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    data->setImageData(image);
  }
  if (content == Content::Text) data->setText("pasted");
  return data;
}

}  // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Content)

class TestMemo : public QObject {
  Q_OBJECT

 private slots:
  void insertion_data() {
    QTest::addColumn<Route>("route");
    QTest::addColumn<Content>("content");
    QTest::addColumn<QString>("expected");
    const std::pair<Route, const char*> routes[] = {{Route::CtrlV, "Ctrl+V"},
                                                    {Route::ShiftInsert, "Shift+Insert"},
                                                    {Route::MiddleClick, "middle click"},
                                                    {Route::Drop, "drop"}};
    const std::tuple<Content, const char*, const char*> contents[] = {
        {Content::Empty, "no formats", "base"},
        {Content::ImageOnly, "an image only", "base"},
        {Content::Text, "text", "basepasted"}};
    for (const auto& [route, routeName] : routes) {
      for (const auto& [content, contentName, expected] : contents) {
        QTest::addRow("%s, %s", routeName, contentName) << route << content << QString(expected);
      }
    }
  }
  void insertion() {
    QFETCH(Route, route);
    QFETCH(Content, content);
    QFETCH(QString, expected);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (route == Route::MiddleClick && !clipboard->supportsSelection()) {
      QSKIP("this platform has no selection clipboard");
    }
    QWidget window;
    widgets::TMemo memo(&window);
    memo.resize(300, 120);
    memo.SetText("base");
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    memo.setFocus();
    memo.moveCursor(QTextCursor::End);
    // The caret ends up where the middle click or the drop lands: after the text.
    const QPoint afterText = memo.cursorRect().center() + QPoint(40, 0);

    switch (route) {
      case Route::CtrlV:
        clipboard->setMimeData(MakeData(content));
        QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
        break;
      case Route::ShiftInsert:
        clipboard->setMimeData(MakeData(content));
        QTest::keyClick(&memo, Qt::Key_Insert, Qt::ShiftModifier);
        break;
      case Route::MiddleClick:
        clipboard->setMimeData(MakeData(content), QClipboard::Selection);
        QTest::mouseClick(memo.viewport(), Qt::MiddleButton, {}, afterText);
        break;
      case Route::Drop: {
        const std::unique_ptr<QMimeData> data(MakeData(content));
        QDragEnterEvent enter(afterText, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(memo.viewport(), &enter);
        QDragMoveEvent move(afterText, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(memo.viewport(), &move);
        QCOMPARE(move.isAccepted(), content == Content::Text);
        QDropEvent drop(afterText, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(memo.viewport(), &drop);
        break;
      }
    }
    QCOMPARE(memo.toPlainText(), expected);
    QVERIFY(!memo.isReadOnly());
    QTest::keyClicks(&memo, "!");  // still editable
    QCOMPARE(memo.toPlainText(), expected + "!");
    clipboard->clear();
    if (clipboard->supportsSelection()) clipboard->clear(QClipboard::Selection);
  }

  // The text is UTF-8 both ways: the no-break space (which the editor's plain text would turn
  // into a blank), letters outside Latin-1 and a character beyond 16 bits read back as they were
  // set, also across line breaks, and the editor shows them as the characters they are.
  void utf8TextSurvives_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addRow("no-break space")
        << QString::fromUtf8("a\u00A0b") << QString::fromUtf8("c\u00A0");
    QTest::addRow("letters outside Latin-1")
        << QString::fromUtf8("Łódź") << QString::fromUtf8("żółć");
    QTest::addRow("a character beyond 16 bits")
        << QString::fromUtf8("\U0001F3B2 die") << QString::fromUtf8("x\U0001F3B2");
  }
  void utf8TextSurvives() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    widgets::TMemo memo(nullptr);
    const std::string text = (first + "\r\n" + second + "\r\n").toStdString();
    memo.SetText(text);
    QCOMPARE(memo.GetText(), text);
    QCOMPARE(memo.Line(1), second.toStdString());
    QCOMPARE(memo.document()->firstBlock().text(), first);
    memo.AddLine(first.toStdString());  // after the empty last line
    QCOMPARE(memo.LineCount(), 4);
    QCOMPARE(memo.Line(3), first.toStdString());
  }
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TestMemo test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_Memo.moc"
