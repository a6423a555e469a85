// ReformatMemo and SortLetters.

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "lib/TovanUtils.h"
#include "widgets/Memo.h"

namespace {

// A text control that is not a memo; counts how often its text is written.
class PlainEdit final : public platform::TCustomEdit {
 public:
  explicit PlainEdit(std::string text) : text_(std::move(text)) {}
  std::string GetText() const override { return text_; }
  void SetText(const std::string& text) override {
    text_ = text;
    ++writes;
  }
  // The constructor fills text_ directly, so the count stays 0 until the first SetText.
  int writes = 0;

 private:
  std::string text_;
};

// The length is passed explicitly, so a zero byte inside the string would not cut the copy short.
QByteArray Bytes(const std::string& s) {
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// Qt Test runs each _data slot first, then its namesake once per row; QFETCH finds a column by the
// name given to addColumn.
class TestTovanUtils : public QObject {
  Q_OBJECT

 private slots:
  void reflow_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("reflowed");
    QTest::addRow("break joins, empty line stays, final break becomes a blank")
        << QByteArray("one\r\ntwo\r\n\r\nthree\r\n") << QByteArray("one two\r\n\r\nthree ");
    QTest::addRow("a blank before the break gives two at the join")
        << QByteArray("one \r\ntwo") << QByteArray("one  two");
    // Breaks pair from the left: the first two stay as the paragraph break, and the third, left
    // single, turns into the blank before b.
    QTest::addRow("three breaks: paragraph break then a blank")
        << QByteArray("a\r\n\r\n\r\nb") << QByteArray("a\r\n\r\n b");
    QTest::addRow("four breaks stay four")
        << QByteArray("a\r\n\r\n\r\n\r\nb") << QByteArray("a\r\n\r\n\r\n\r\nb");
    QTest::addRow("two bare carriage returns become a paragraph break")
        << QByteArray("a\r\rb") << QByteArray("a\r\n\r\nb");
    // The first two returns become CR LF CR LF; the third has no partner and stays a bare CR,
    // where a single CR LF would become a blank.
    QTest::addRow("bare carriage returns pair from the left")
        << QByteArray("a\r\r\rb") << QByteArray("a\r\n\r\n\rb");
    QTest::addRow("no carriage return: unchanged") << QByteArray("a\nb c") << QByteArray("a\nb c");
    QTest::addRow("UTF-8 passes through whole: no-break space, letters outside Latin-1")
        << QByteArray("a\u00A0\r\n\u0141\u00F3d\u017A\r\n\r\nb")
        << QByteArray("a\u00A0 \u0141\u00F3d\u017A\r\n\r\nb");
    QTest::addRow("empty") << QByteArray() << QByteArray();
  }
  void reflow() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, reflowed);
    const std::string once = TovanUtils::ReflowText(text.toStdString());
    QCOMPARE(Bytes(once), reflowed);
    QCOMPARE(Bytes(TovanUtils::ReflowText(once)), reflowed);  // a second reflow changes nothing
  }

  void reformatWritesBackOnlyAChangedText() {
    PlainEdit changed("a\r\nb");
    TovanUtils::ReformatMemo(changed);
    QCOMPARE(changed.GetText(), std::string("a b"));
    QCOMPARE(changed.writes, 1);
    // The text is already "a b", so reflowing it gives the same string and the count must stay at
    // 1.
    TovanUtils::ReformatMemo(changed);
    QCOMPARE(changed.writes, 1);
  }

  // On a memo: word wrap goes on, and an unchanged text keeps caret and scroll position.
  void reformatOnAMemo() {
    widgets::TMemo memo(nullptr);
    // A scroll bar clamps setValue to its range, so the memo is small and its text long, leaving
    // room to scroll to 5.
    memo.resize(200, 60);
    // Wrap starts off, so the later WordWrap check can only pass if ReformatMemo turned it on.
    memo.SetWordWrap(false);
    std::string text;
    for (int i = 0; i < 40; ++i) text += "paragraph " + std::to_string(i) + "\r\n\r\n";
    memo.SetText(TovanUtils::ReflowText(text));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(50);
    // textCursor() returned a copy, so the new position takes effect only here. This call may
    // scroll the caret into view, hence the scroll value is set after it.
    memo.setTextCursor(cursor);
    memo.verticalScrollBar()->setValue(5);
    TovanUtils::ReformatMemo(memo);
    QVERIFY(memo.WordWrap());
    QCOMPARE(memo.textCursor().position(), 50);
    QCOMPARE(memo.verticalScrollBar()->value(), 5);

    memo.SetText("one\r\ntwo\r\n\r\nthree\r\n");
    TovanUtils::ReformatMemo(memo);
    QCOMPARE(memo.GetText(), std::string("one two\r\n\r\nthree "));
    // UTF-8 passes through the memo whole: the no-break space, letters outside Latin-1.
    memo.SetText("a\u00A0b\r\n\u0141\u00F3d\u017A");
    TovanUtils::ReformatMemo(memo);
    QCOMPARE(memo.GetText(), std::string("a\u00A0b \u0141\u00F3d\u017A"));
  }

  void sortLetters_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("sorted");
    QTest::addRow("a die's faces") << QByteArray("TAHJWZ") << QByteArray("AHJTWZ");
    QTest::addRow("another die") << QByteArray("EDNPQY") << QByteArray("DENPQY");
    QTest::addRow("empty") << QByteArray() << QByteArray();
    QTest::addRow("one character") << QByteArray("Q") << QByteArray("Q");
    QTest::addRow("upper case before lower case") << QByteArray("BbAa") << QByteArray("ABab");
    // As unsigned codes the order is 0x01, 0x7A (z), 0xE9. Compared as signed chars, 0xE9 would be
    // -23 and come first.
    QTest::addRow("codes above 127 sort last, unsigned")
        << QByteArray("\xE9z\x01") << QByteArray("\x01z\xE9");
    QTest::addRow("repeated letters") << QByteArray("BAAB") << QByteArray("AABB");
  }
  void sortLetters() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, sorted);
    std::string s = text.toStdString();
    // This copy is taken before the sort in place and must keep the old order; the last check
    // fails if sorting reaches a buffer the two strings share.
    const std::string shared = s;
    TovanUtils::SortLetters(s);
    QCOMPARE(Bytes(s), sorted);
    QCOMPARE(Bytes(shared), text);
  }
};

// QTEST_MAIN creates the application object, which must exist before reformatOnAMemo constructs
// its widget.
QTEST_MAIN(TestTovanUtils)
#include "tst_TovanUtils.moc"
