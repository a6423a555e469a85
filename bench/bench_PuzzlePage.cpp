// The puzzle page's live check as one types into a memo of 10,000 or 100,000 words, offscreen or
// on an X display (`-platform xcb`): one keystroke at the end of the memo, the check it causes
// and the repaint, beside the same keystroke into a plain editor with the same text and no
// check. Also a paste of 100,000 words and of 1 MiB of junk: random bytes, printable characters
// without separators, one character repeated.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>

#include "bench/ResidentMemory.h"
#include "bench/WindowBenchmarkMain.h"
#include "combo/UcomboV2.h"
#include "tests/OffscreenScreen.h"
#include "widgets/Application.h"
#include "widgets/Fonts.h"
#include "window/PuzzlePage.h"
#include "window/U_Quillor2.h"

using namespace solver;
using namespace U_Quillor2;
using namespace window;

namespace {

TForm1* form = nullptr;

// `count` different words, one a line, each of four different letters of A to X: a usable
// puzzle, the check's slowest case, since every word is read, checked and looked up.
QString Words(int count) {
  QString text;
  text.reserve(count * 5);
  int made = 0;
  for (char16_t a = 0; a < 24 && made < count; ++a)
    for (char16_t b = 0; b < 24 && made < count; ++b)
      for (char16_t c = 0; c < 24 && made < count; ++c)
        for (char16_t d = 0; d < 24 && made < count; ++d) {
          if (a == b || a == c || a == d || b == c || b == d || c == d) continue;
          for (const char16_t letter : {a, b, c, d}) text += QChar(u'A' + letter);
          text += u'\n';
          ++made;
        }
  return text;
}

// 1 MiB of random bytes read as UTF-8, as a paste of a binary file gives it: lines of a few
// hundred characters, most of them no letters.
QString RandomBytes() {
  QRandomGenerator random(29);
  QByteArray bytes(1024 * 1024, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.bounded(256));
  return QString::fromUtf8(bytes);
}

// 1 MiB of printable junk with no blank, comma, semicolon or line break in it: one line, the
// editor's slowest case.
QString Junk() {
  QRandomGenerator random(23);
  QString text;
  text.reserve(1024 * 1024);
  while (text.size() < 1024 * 1024) {
    const auto c = static_cast<char16_t>(u'!' + random.bounded(94));
    if (c != u',' && c != u';' && c != u'#') text += QChar(c);
  }
  return text;
}

// Lets the check and the repaint that a change causes run.
void Settle() { QApplication::processEvents(); }

// One keystroke at the end of `editor` and what it causes, then one that takes it back: the time
// shown is the pair's, and items_per_second counts keystrokes.
void TypeAtEnd(benchmark::State& state, QPlainTextEdit* editor) {
  editor->moveCursor(QTextCursor::End);
  editor->setFocus();
  Settle();
  for (auto _ : state) {
    QTest::keyClick(editor, Qt::Key_A);
    Settle();
    QTest::keyClick(editor, Qt::Key_Backspace);
    Settle();
  }
  state.SetItemsProcessed(2 * state.iterations());  // keystrokes
}

void BM_Keystroke_PuzzleMemo(benchmark::State& state) {
  TPuzzlePage* page = form->TabSheet3;
  page->PuzzleMemo->setPlainText(Words(static_cast<int>(state.range(0))));
  Settle();
  TypeAtEnd(state, page->PuzzleMemo);
  if (page->PuzzleCheckLabel->text().isEmpty()) state.SkipWithError("no check shown");
}

void BM_Keystroke_PlainEditor(benchmark::State& state) {
  QPlainTextEdit editor(form->TabSheet3);
  editor.setGeometry(form->TabSheet3->PuzzleMemo->geometry());
  editor.setPlainText(Words(static_cast<int>(state.range(0))));
  editor.show();
  editor.raise();
  TypeAtEnd(state, &editor);
}

void BM_CheckAlone(benchmark::State& state) {
  const std::string text = Words(static_cast<int>(state.range(0))).toStdString();
  for (auto _ : state) benchmark::DoNotOptimize(CheckPuzzle(text));
}

// A paste into `editor` through the clipboard, as Ctrl+V does, with what it causes.
void Paste(benchmark::State& state, QPlainTextEdit* editor, const QString& text) {
  QApplication::clipboard()->setText(text);
  for (auto _ : state) {
    state.PauseTiming();
    editor->clear();
    Settle();
    state.ResumeTiming();
    editor->paste();
    Settle();
  }
}

void BM_Paste_100000Words(benchmark::State& state) {
  Paste(state, form->TabSheet3->PuzzleMemo, Words(100'000));
}
void BM_Paste_100000Words_PlainEditor(benchmark::State& state) {
  QPlainTextEdit editor(form->TabSheet3);
  editor.setGeometry(form->TabSheet3->PuzzleMemo->geometry());
  editor.show();
  editor.raise();
  Paste(state, &editor, Words(100'000));
}
void BM_Paste_1MiBJunk(benchmark::State& state) {
  Paste(state, form->TabSheet3->PuzzleMemo, Junk());
}
// 1 MiB of one character: no break anywhere, the layout's slowest case when it wraps at words.
void BM_Paste_1MiBUnbroken(benchmark::State& state) {
  Paste(state, form->TabSheet3->PuzzleMemo, QString(1024 * 1024, QChar(u'~')));
}
void BM_Paste_1MiBRandomBytes(benchmark::State& state) {
  Paste(state, form->TabSheet3->PuzzleMemo, RandomBytes());
}

void BM_Keystroke_After1MiBRandomBytes(benchmark::State& state) {
  TPuzzlePage* page = form->TabSheet3;
  page->PuzzleMemo->setPlainText(RandomBytes());
  Settle();
  TypeAtEnd(state, page->PuzzleMemo);
}

void BM_Keystroke_After1MiBJunk_PuzzleMemo(benchmark::State& state) {
  TPuzzlePage* page = form->TabSheet3;
  page->PuzzleMemo->setPlainText(Junk());
  Settle();
  TypeAtEnd(state, page->PuzzleMemo);
}

void BM_Keystroke_After1MiBJunk_PlainEditor(benchmark::State& state) {
  QPlainTextEdit editor(form->TabSheet3);
  editor.setGeometry(form->TabSheet3->PuzzleMemo->geometry());
  editor.setLineWrapMode(state.range(0) ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  editor.setPlainText(Junk());
  editor.show();
  editor.raise();
  TypeAtEnd(state, &editor);
}

// A puzzle of six words for change `i`: 24 letters A to X in an order of its own, four to a
// word; then `more` words of those letters.
QString ChangedPuzzle(int i, int more) {
  QRandomGenerator random(static_cast<quint32>(i));
  QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX");
  std::shuffle(letters.begin(), letters.end(), random);
  QString text = QStringLiteral("# change %1\n").arg(i);
  for (int w = 0; w < 6; ++w) text += letters.mid(4 * w, 4) + u'\n';
  return text + Words(more);
}

// What the program's memory does over 200 puzzle changes, each as a user makes it: a paste into
// the memo of six words (and as many more as the argument says), Count Solutions, Use These
// Words, a starting word and the three steps. The figures: resident memory after the first 10
// changes and after all 200, and the growth per change between the two. The memo keeps every
// paste for its undo, which Qt's text document holds at a few hundred bytes a line.
void BM_PuzzleChanges_ResidentMemory(benchmark::State& state) {
  constexpr int Changes = 200, WarmUp = 10;
  TPuzzlePage* page = form->TabSheet3;
  long warm = 0;
  for (auto _ : state) {
    for (int i = 0; i < Changes; ++i) {
      if (i == WarmUp) warm = ResidentKiB();
      form->PageControl1->SetCurrentPage(page);
      QApplication::clipboard()->setText(ChangedPuzzle(i, static_cast<int>(state.range(0))));
      page->PuzzleMemo->selectAll();
      page->PuzzleMemo->paste();
      Settle();
      page->CountBtn->click();
      page->UsePuzzleBtn->click();
      form->ComboBox1->setCurrentIndex(0);
      form->ComboBox1Change();
      form->ComboBtnClick();
      form->PruneBtnClick();
      form->FindDiceBtnClick();
      Settle();
    }
  }
  const long end = ResidentKiB();
  state.counters["after_10_MiB"] = static_cast<double>(warm) / 1024.0;
  state.counters["after_200_MiB"] = static_cast<double>(end) / 1024.0;
  state.counters["KiB_per_change"] = static_cast<double>(end - warm) / (Changes - WarmUp);
}

}  // namespace

BENCHMARK(BM_Keystroke_PuzzleMemo)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keystroke_PlainEditor)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckAlone)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paste_100000Words)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Paste_100000Words_PlainEditor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Paste_1MiBJunk)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Paste_1MiBUnbroken)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Paste_1MiBRandomBytes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Keystroke_After1MiBRandomBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keystroke_After1MiBJunk_PuzzleMemo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keystroke_After1MiBJunk_PlainEditor)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PuzzleChanges_ResidentMemory)
    ->Arg(0)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, form, &TForm1::TabSheet3);
}
