// The memo's insertion routes: Ctrl+V, Shift+Insert, a middle click with the selection and a
// drop. Data without text inserts nothing (and must not bring the program down); text is
// inserted at the caret as usual. The no-break space survives reading the memo's text.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTest>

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

  // The no-break space (code 160) reads back as itself, also across line breaks.
  void noBreakSpaceSurvives() {
    widgets::TMemo memo(nullptr);
    memo.SetText(
        "a\xA0"
        "b\r\nc\xA0\r\n");
    QCOMPARE(memo.GetText(), std::string("a\xA0"
                                         "b\r\nc\xA0\r\n"));
    QCOMPARE(memo.Line(1), std::string("c\xA0"));
  }
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TestMemo test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_Memo.moc"
