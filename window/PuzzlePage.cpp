#include "window/PuzzlePage.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QTextCursor>
#include <QVBoxLayout>
#include <climits>

#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "solver/SolutionCount.h"
#include "widgets/Application.h"
#include "window/PageControls.h"
#include "window/PuzzleFile.h"

namespace window {
namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption) {
  auto* label = Named(new QLabel(caption, parent), name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

// "No solution", "Exactly one solution", or the count with its digits grouped as the locale
// groups them: "7,962,624 solutions".
QString CountText(std::uint64_t count) {
  if (count == 0) return TPuzzlePage::tr("No solution");
  if (count == 1) return TPuzzlePage::tr("Exactly one solution");
  // Translations see the count for their plural forms where it fits the int they take; no
  // legal puzzle comes near that.
  if (count <= INT_MAX) return TPuzzlePage::tr("%Ln solutions", nullptr, static_cast<int>(count));
  return TPuzzlePage::tr("%1 solutions").arg(QLocale().toString(qulonglong{count}));
}

QString FileFilter() { return TPuzzlePage::tr("Text files (*.txt);;All files (*)"); }

}  // namespace

QString TPuzzlePage::Caption() { return tr("  Your Puzzle"); }

TPuzzlePage::TPuzzlePage(QWidget* parent, const solver::TPuzzle& inUse)
    : QWidget(parent), folder_(QDir::homePath()) {
  setObjectName(QStringLiteral("TabSheet3"));
  checkTimer_.setSingleShot(true);
  checkTimer_.setInterval(0);
  CreateControls();
  WireHandlers();
  ReplaceMemoText(QString::fromStdString(solver::PuzzleText(inUse)));
  PuzzleMemo->document()->clearUndoRedoStacks();
  RefreshCheck();
}

// Three columns: the words with their check on the left, the buttons in the middle, the dice
// on the right. Created in tab order.
void TPuzzlePage::CreateControls() {
  auto* wordsHeading = MakeLabel(this, "PuzzleWordsLabel", tr("Puzzle &words"));
  wordsHeading->setTextFormat(Qt::AutoText);  // the mnemonic underlines its letter
  auto* format = MakeLabel(this, "PuzzleFormatLabel",
                           tr("Four-letter words, each of four different letters A to Z, "
                              "together using 24 letters. Separate them by blanks, commas, "
                              "semicolons or line breaks; # starts a comment."));
  PuzzleMemo = Named(new TPuzzleMemo(this), "PuzzleMemo");
  PuzzleMemo->setAccessibleName(tr("Puzzle words"));
  // A screen reader reads the rules shown above the memo as its description, and finds the
  // check below it and the count among its labels (a label's buddy is the control it labels).
  PuzzleMemo->setAccessibleDescription(format->text());
  wordsHeading->setBuddy(PuzzleMemo);
  PuzzleCheckLabel = MakeLabel(this, "PuzzleCheckLabel", QString());
  // Room for a check that wraps, so the memo does not jump as the check changes.
  PuzzleCheckLabel->setMinimumHeight(2 * fontMetrics().lineSpacing());
  PuzzleCheckLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PuzzleCheckLabel->setBuddy(PuzzleMemo);

  // The shortcut letters differ from one another, from the heading's and from the solver page's.
  UsePuzzleBtn = MakePageButton(this, "UsePuzzleBtn", tr("&Use These Words"));
  BuiltInBtn = MakePageButton(this, "BuiltInBtn", tr("&Built-in Words"));
  OpenPuzzleBtn = MakePageButton(this, "OpenPuzzleBtn", tr("&Open..."));
  SavePuzzleBtn = MakePageButton(this, "SavePuzzleBtn", tr("&Save..."));
  CountBtn = MakePageButton(this, "CountBtn", tr("Cou&nt Solutions"));
  CountLabel = MakeLabel(this, "CountLabel", QString());
  CountLabel->setBuddy(PuzzleMemo);
  DiceView = Named(new TDiceView(this), "DiceView");

  auto* words = new QVBoxLayout;
  words->addWidget(wordsHeading);
  words->addWidget(format);
  words->addWidget(PuzzleMemo, 1);
  words->addWidget(PuzzleCheckLabel);

  // The column of buttons keeps one width, whatever the count says.
  auto* buttons = new QVBoxLayout;
  const int gap = fontMetrics().height();
  int columnWidth = 0;
  for (const QString& count : {CountText(0), CountText(1), CountText(7'962'624)})
    columnWidth = std::max(columnWidth, fontMetrics().horizontalAdvance(count + QLatin1Char(' ')));
  for (QPushButton* button : {UsePuzzleBtn, BuiltInBtn, OpenPuzzleBtn, SavePuzzleBtn, CountBtn})
    columnWidth = std::max(columnWidth, button->sizeHint().width());
  for (QWidget* control : std::initializer_list<QWidget*>{UsePuzzleBtn, BuiltInBtn, OpenPuzzleBtn,
                                                          SavePuzzleBtn, CountBtn, CountLabel})
    control->setFixedWidth(columnWidth);
  buttons->addWidget(UsePuzzleBtn);
  buttons->addWidget(BuiltInBtn);
  buttons->addSpacing(gap);
  buttons->addWidget(OpenPuzzleBtn);
  buttons->addWidget(SavePuzzleBtn);
  buttons->addSpacing(gap);
  buttons->addWidget(CountBtn);
  buttons->addWidget(CountLabel);
  buttons->addStretch(1);

  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(gap, gap, gap, gap);
  columns->setSpacing(gap);
  columns->addLayout(words, 3);
  columns->addLayout(buttons, 0);
  columns->addWidget(DiceView, 5);
}

void TPuzzlePage::WireHandlers() {
  const auto wire = [this](QPushButton* button, void (TPuzzlePage::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { widgets::RunGuarded([=, this] { (this->*handler)(); }); });
  };
  wire(UsePuzzleBtn, &TPuzzlePage::UsePuzzleBtnClick);
  wire(BuiltInBtn, &TPuzzlePage::BuiltInBtnClick);
  wire(OpenPuzzleBtn, &TPuzzlePage::OpenPuzzleBtnClick);
  wire(SavePuzzleBtn, &TPuzzlePage::SavePuzzleBtnClick);
  wire(CountBtn, &TPuzzlePage::CountBtnClick);
  // One check for all the changes that one event makes (a paste, an undo, a held-down key's
  // burst), run once they have arrived.
  connect(PuzzleMemo, &QPlainTextEdit::textChanged, this, [this] { PuzzleMemoChange(); });
  connect(&checkTimer_, &QTimer::timeout, this,
          [this] { widgets::RunGuarded([this] { RefreshCheck(); }); });
}

void TPuzzlePage::PuzzleMemoChange() {
  checkDue_ = true;
  ForgetCount();
  checkTimer_.start();
}

const solver::TPuzzleCheck& TPuzzlePage::MemoCheck() {
  if (checkDue_) RefreshCheck();
  return check_;
}

void TPuzzlePage::RefreshCheck() {
  checkTimer_.stop();
  if (checkDue_) {
    const QString text = PuzzleMemo->toPlainText();
    PuzzleMemo->FitWrapping(text);
    check_ = solver::CheckPuzzle(text.toStdString());
    checkDue_ = false;
  }
  // The label labels the memo, so it reads a single `&` as a shortcut letter: the words' own `&`
  // is doubled to stand as written.
  PuzzleCheckLabel->setText(
      QString::fromStdString(check_.Text).replace(QLatin1Char('&'), QLatin1String("&&")));
  UsePuzzleBtn->setEnabled(check_.Usable);
  CountBtn->setEnabled(check_.Usable);
  SavePuzzleBtn->setEnabled(check_.Usable);
}

void TPuzzlePage::ForgetCount() {
  if (CountLabel->text().isEmpty() && DiceView->Dice()[0].empty()) return;
  CountLabel->clear();
  DiceView->Clear();
}

void TPuzzlePage::ReplaceMemoText(const QString& text) {
  // A line break of CR LF is one break; Qt breaks a line at a lone CR as at LF.
  QString lines = text;
  lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  PuzzleMemo->AllowFor(lines);
  QTextCursor cursor(PuzzleMemo->document());
  cursor.select(QTextCursor::Document);
  cursor.insertText(lines);
  PuzzleMemo->moveCursor(QTextCursor::Start);
}

void TPuzzlePage::UsePuzzleBtnClick() {
  const solver::TPuzzleCheck& check = MemoCheck();
  if (!check.Usable) return;
  emit UseRequested(check.Puzzle);
}

void TPuzzlePage::BuiltInBtnClick() {
  emit BuiltInRequested();
  ReplaceMemoText(QString::fromStdString(solver::PuzzleText(solver::BuiltInPuzzle())));
  RefreshCheck();
}

QString TPuzzlePage::OpenPuzzleFile(const QString& path) {
  const TPuzzleFileRead file = ReadPuzzleFile(path);
  if (!file.Ok) return file.Problem;
  folder_ = QFileInfo(path).absolutePath();
  ReplaceMemoText(file.Text);
  RefreshCheck();
  return QString();
}

void TPuzzlePage::OpenPuzzleBtnClick() {
  const QString path = platform::AskFileName(
      {platform::TFileDialog::Open, tr("Open Puzzle"), folder_, FileFilter()});
  if (path.isEmpty()) return;
  const QString problem = OpenPuzzleFile(path);
  if (!problem.isEmpty()) platform::ShowWarning(problem.toStdString());
}

void TPuzzlePage::SavePuzzleBtnClick() {
  const solver::TPuzzleCheck& check = MemoCheck();
  if (!check.Usable) return;
  const QString text = QString::fromStdString(solver::PuzzleText(check.Puzzle));
  const QString path =
      platform::AskFileName({platform::TFileDialog::Save, tr("Save Puzzle"),
                             QDir(folder_).filePath(tr("puzzle.txt")), FileFilter()});
  if (path.isEmpty()) return;
  const QString problem = platform::WriteTextFile(path, text);
  if (!problem.isEmpty()) {
    platform::ShowWarning(problem.toStdString());
    return;
  }
  folder_ = QFileInfo(path).absolutePath();
}

void TPuzzlePage::CountBtnClick() {
  const solver::TPuzzleCheck& check = MemoCheck();
  if (!check.Usable) return;
  widgets::TWaitCursor wait;
  const std::uint64_t count = solver::CountSolutions(check.Puzzle);
  CountLabel->setText(CountText(count));
  const auto dice = count > 0 ? solver::FirstListedDice(check.Puzzle) : std::nullopt;
  if (dice) {
    DiceView->SetDice(*dice, check.Puzzle.Words);
  } else {
    DiceView->Clear();
  }
}

}  // namespace window
