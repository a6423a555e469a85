/*
 * Lets the player work on one puzzle at a time. Input that changes the position copies the current
 * one, alters the copy and passes it to Apply, which stores it in the history, redraws, announces
 * the outcome and tests for a finished game. Refresh derives the drawing from the history, the
 * selected letter and the last mistakes check, so callers change that state first and call Refresh
 * after. The controls must be built before LoadGame fills them, and a game must be saved before
 * puzzle_ is replaced, because the save file is chosen by puzzle_.
 */
#include "window/PlayPage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSettings>
#include <QShortcut>
#include <QVBoxLayout>
#include <bit>

#include "solver/PositionHint.h"
#include "solver/Relations.h"
#include "solver/SolutionCount.h"
#include "text/ExplanationText.h"
#include "text/PlayText.h"
#include "widgets/Accessibility.h"
#include "widgets/Application.h"
#include "widgets/Contrast.h"
#include "window/PageControls.h"

namespace window {
namespace {

using solver::TConflict;
using solver::TPosition;

// The clock's display is redrawn once a second while it runs.
constexpr int TickMilliseconds = 1000;
// A change is written to its file this long after the last one.
constexpr int SaveDelayMilliseconds = 1000;
// Both uses hand this red over together with the background it is drawn on, so the shade on screen
// can differ from it.
const QColor ConflictRed(204, 0, 0);

// QSettings cannot be copied; returning the temporary directly constructs it in the caller's
// variable, which relies on the guaranteed elision of C++17.
QSettings Settings() { return QSettings(QStringLiteral("Quillor"), QStringLiteral("Quillor")); }
// The key holds the numeric value of the level: value 2 is kept under Play/BestSeconds/2.
// Renumbering TLevel would attach the stored times to other levels.
QString BestTimeKey(solver::TLevel level) {
  return QStringLiteral("Play/BestSeconds/%1").arg(static_cast<int>(level));
}

QString Letter(char letter) { return QString(QLatin1Char(letter)); }

// The letters any of `conflicts` concerns.
solver::TLetterMask ConflictLetters(const std::vector<TConflict>& conflicts) {
  solver::TLetterMask letters = 0;
  for (const TConflict& conflict : conflicts) {
    letters |= solver::LetterBit(conflict.Letter);
    // Other is 0 when the conflict names a single letter, and 0 must not be turned into a letter
    // bit.
    if (conflict.Other != 0) letters |= solver::LetterBit(conflict.Other);
  }
  return letters;
}

}  // namespace

// Reads no game and makes no controls; both wait for the first showEvent.
TPlayPage::TPlayPage(QWidget* parent, const solver::TPuzzle& inUse, const QString& progressFolder)
    : QWidget(parent), puzzle_(inUse), progress_(progressFolder) {
  setObjectName(QStringLiteral("TabSheet5"));
}

// QWidget deletes the child objects after this body has run, so SaveGame can still stop saveSoon_.
// A page that was never shown has no game loaded and writes nothing.
TPlayPage::~TPlayPage() { SaveGame(); }

QString TPlayPage::Caption() { return tr("  Play"); }

// The save needs the old puzzle_ and a loaded_ that is still true, so it comes first. The cached
// explanation belongs to the old puzzle and is dropped with it. On a page not yet built, loaded_
// stays false and the first showEvent loads the game.
void TPlayPage::SetPuzzle(const solver::TPuzzle& puzzle) {
  SaveGame();
  puzzle_ = puzzle;
  explanation_.reset();
  loaded_ = false;
  if (built_) LoadGame();
}

// Build precedes LoadGame, which writes to the controls. The closing UpdateClock matters when the
// page is shown again with its game still loaded: LoadGame is skipped then, and the clock has to
// resume.
void TPlayPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!built_) Build();
  if (!loaded_) LoadGame();
  UpdateClock();
}

void TPlayPage::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  UpdateClock();
  SaveGame();
}

// Rows: the solutions and the clock; then the words, the dice with the tray and the grid, and
// the buttons side by side. Created in tab order.
void TPlayPage::Build() {
  built_ = true;
  content_ = new QWidget(this);
  // Spacing is taken from the font height, so the layout grows with larger text.
  const int gap = fontMetrics().height();

  SolutionsLabel = Named(new QLabel(content_), "SolutionsLabel");
  SolutionsLabel->setTextFormat(Qt::PlainText);
  ClockLabel = Named(new QLabel(content_), "ClockLabel");
  ClockLabel->setTextFormat(Qt::PlainText);
  ClockLabel->setAccessibleName(tr("Time"));
  ClockBtn = MakePageButton(content_, "ClockBtn", tr("Hide C&lock"));

  auto* wordsCaption = new QLabel(tr("&Words"), content_);
  WordList = Named(new QListWidget(content_), "PlayWordList");
  WordList->setAccessibleName(tr("Words"));
  wordsCaption->setBuddy(WordList);
  // The filter sees key presses before the list does; otherwise the list's own type-ahead search
  // would take the letters meant for TypeKey.
  WordList->installEventFilter(this);
  ConflictLabel = Named(new QLabel(content_), "ConflictLabel");
  ConflictLabel->setTextFormat(Qt::PlainText);
  ConflictLabel->setWordWrap(true);
  ConflictLabel->setAccessibleName(tr("Conflicts"));
  widgets::KeepReadable(ConflictLabel, QPalette::WindowText, ConflictRed, QPalette::Window);

  auto* diceRow = new QHBoxLayout;
  for (int d = 0; d < solver::DieCount; ++d) {
    auto* die = new TPlayDie(content_, d + 1);
    // Dice are numbered from 1 but stored from 0: die 1 is Dice[0].
    Dice[static_cast<std::size_t>(d)] = die;
    diceRow->addWidget(die);
    diceRow->addSpacing(gap);
  }
  diceRow->addStretch(1);
  Tray = new TPlayTray(content_);
  auto* gridCaption = new QLabel(tr("Pencil &marks (\u00D7: not on this die)"), content_);
  Grid = new TPlayGrid(content_);
  gridCaption->setBuddy(Grid);
  MessageLabel = Named(new QLabel(content_), "MessageLabel");
  MessageLabel->setTextFormat(Qt::PlainText);
  MessageLabel->setWordWrap(true);
  MessageLabel->setAccessibleName(tr("Message"));
  MessageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

  CheckBtn = MakePageButton(content_, "CheckBtn", tr("&Check"));
  MistakesBtn = MakePageButton(content_, "MistakesBtn", tr("Show M&istakes"));
  HintBtn = MakePageButton(content_, "HintBtn", tr("&Hint"));
  PartnersBtn = MakePageButton(content_, "PartnersBtn", tr("Mark &Partners"));
  UndoBtn = MakePageButton(content_, "UndoBtn", tr("&Undo"));
  RedoBtn = MakePageButton(content_, "RedoBtn", tr("&Redo"));
  RestartBtn = MakePageButton(content_, "RestartBtn", tr("R&estart"));
  UndoBtn->setToolTip(tr("Ctrl+Z"));
  RedoBtn->setToolTip(tr("Ctrl+Shift+Z"));
  BestLabel = Named(new QLabel(content_), "BestLabel");
  BestLabel->setTextFormat(Qt::PlainText);
  BestLabel->setWordWrap(true);

  auto* top = new QHBoxLayout;
  top->addWidget(SolutionsLabel, 1);
  top->addWidget(ClockLabel);
  top->addWidget(ClockBtn);
  auto* words = new QVBoxLayout;
  words->addWidget(wordsCaption);
  words->addWidget(WordList, 1);
  words->addWidget(ConflictLabel);
  auto* middle = new QVBoxLayout;
  middle->addLayout(diceRow);
  middle->addWidget(Tray, 0, Qt::AlignLeft);
  middle->addWidget(gridCaption);
  middle->addWidget(Grid, 0, Qt::AlignLeft);
  middle->addWidget(MessageLabel);
  middle->addStretch(1);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button :
       {CheckBtn, MistakesBtn, HintBtn, PartnersBtn, UndoBtn, RedoBtn, RestartBtn}) {
    buttons->addWidget(button);
  }
  buttons->addWidget(BestLabel);
  buttons->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(gap);
  columns->addLayout(words, 0);
  columns->addLayout(middle, 1);
  columns->addLayout(buttons, 0);
  auto* rows = new QVBoxLayout(content_);
  rows->setContentsMargins(gap, gap / 2, gap, gap / 2);
  rows->addLayout(top);
  rows->addLayout(columns, 1);
  // Sized for a row as Refresh writes it, a four-letter word followed by four letter-and-die
  // pairs, measured with the wide W. The fixed width keeps the column from moving as letters are
  // placed.
  WordList->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WWWW   W0 W0 W0 W0")) +
                          2 * gap);
  ConflictLabel->setFixedWidth(WordList->width());
  BestLabel->setFixedWidth(CheckBtn->sizeHint().width() * 3 / 2);

  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->addWidget(content_);

  tick_ = new QTimer(this);
  tick_->setInterval(TickMilliseconds);
  connect(tick_, &QTimer::timeout, this, &TPlayPage::ShowClock);
  // Single shot: starting it again while it runs restarts the delay, so a burst of changes ends in
  // one write.
  saveSoon_ = new QTimer(this);
  saveSoon_->setSingleShot(true);
  saveSoon_->setInterval(SaveDelayMilliseconds);
  connect(saveSoon_, &QTimer::timeout, this, &TPlayPage::SaveGame);
  // The window's events tell of minimising and bring the keys its other controls left unused. The
  // filter is installed here, at the first show, when the page already sits in its window.
  if (window() != this) window()->installEventFilter(this);
  WireHandlers();
  // A child created while its parent is already being shown stays hidden until it is shown
  // explicitly; the controls inside content_ appear with it.
  content_->show();
}

void TPlayPage::WireHandlers() {
  const auto wire = [this](QPushButton* button, void (TPlayPage::*handler)()) {
    WireButton(this, button, handler);
  };
  wire(CheckBtn, &TPlayPage::CheckBtnClick);
  wire(MistakesBtn, &TPlayPage::MistakesBtnClick);
  wire(HintBtn, &TPlayPage::HintBtnClick);
  wire(PartnersBtn, &TPlayPage::PartnersBtnClick);
  wire(UndoBtn, &TPlayPage::UndoBtnClick);
  wire(RedoBtn, &TPlayPage::RedoBtnClick);
  wire(RestartBtn, &TPlayPage::RestartBtnClick);
  wire(ClockBtn, &TPlayPage::ClockBtnClick);
  // These shortcuts act while the focus is on the page or inside it. They reach the handler even
  // when the matching button is disabled, so the Undo and Redo handlers test for themselves
  // whether there is a step to take.
  const auto shortcut = [this](QKeySequence keys, void (TPlayPage::*handler)()) {
    auto* key = new QShortcut(keys, this);
    key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, this,
            [this, handler] { widgets::RunGuarded([=, this] { (this->*handler)(); }); });
  };
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &TPlayPage::UndoBtnClick);
  shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TPlayPage::RedoBtnClick);

  connect(Tray, &TPlayTray::LetterPicked, this,
          [this](char letter) { Select(letter == selected_ ? 0 : letter); });
  connect(Tray, &TPlayTray::Dropped, this, &TPlayPage::TakeOff);
  for (TPlayDie* die : Dice) {
    connect(die, &TPlayDie::Dropped, this,
            [this](int number, char letter) { Place(letter, number); });
    // With A selected, a click on B on die 2 puts A on die 2. With nothing selected the same click
    // selects B, and a click on the letter already selected clears the selection.
    connect(die, &TPlayDie::FacePicked, this, [this](int number, char letter) {
      if (selected_ != 0 && selected_ != letter) {
        Place(selected_, number);
      } else {
        Select(letter == selected_ ? 0 : letter);
      }
    });
  }
  connect(Grid, &TPlayGrid::Toggled, this, &TPlayPage::ToggleMark);
}

void TPlayPage::LoadGame() {
  loaded_ = true;
  // Load returns nothing both for a puzzle without a file and for a file it rejects; either way a
  // new game starts.
  const std::optional<TPlaySaved> saved = progress_.Load(puzzle_);
  const TPlaySaved game = saved.value_or(TPlaySaved{});
  // A fresh history starts at the loaded position, so Undo cannot step back into the game of
  // another puzzle.
  history_ = solver::TPositionHistory(game.Position);
  seconds_ = game.Seconds;
  // When the puzzle changes while the clock runs, the time since its start belongs to the previous
  // game, which SetPuzzle has already saved.
  if (running_.isValid()) running_.restart();
  hints_ = game.Hints;
  solved_ = game.Solved;
  hintStep_ = 0;
  selected_ = 0;
  mistakes_.reset();
  Tray->SetLetters(puzzle_.Letters);
  Grid->SetLetters(puzzle_.Letters);
  WordList->clear();
  // Refresh looks up one row for each word and writes into it, so the rows must exist before it
  // runs.
  for (std::size_t i = 0; i < puzzle_.Words.size(); ++i) WordList->addItem(QString());
  SolutionsLabel->setText(text::SolutionsLine(solver::CountSolutions(puzzle_)));
  BestLabel->setText(BestTimeText());
  MessageLabel->clear();
  Refresh();
  if (solved_) MessageLabel->setText(text::SolvedLine(seconds_, hints_));
  UpdateClock();
}

void TPlayPage::SaveGame() {
  // Without this test, a puzzle whose game has not been loaded would have its file overwritten
  // with the state of another game or an empty one.
  if (!loaded_) return;
  // This save covers what the delayed one would have written.
  if (saveSoon_ != nullptr) saveSoon_->stop();
  progress_.Save(puzzle_, {history_.Current(), Seconds(), hints_, solved_});
}

long long TPlayPage::Seconds() const {
  // seconds_ holds the finished stretches and running_ the current one, counted in whole seconds:
  // 40 stored and 12700 ms running give 52.
  return seconds_ + (running_.isValid() ? running_.elapsed() / 1000 : 0);
}

// A valid running_ means the clock is running. The state is changed only when it differs from the
// wanted one, so repeated calls neither restart a running clock nor add a stretch twice.
void TPlayPage::UpdateClock() {
  if (!built_) return;
  const bool run = loaded_ && isVisible() && !window()->isMinimized() && !solved_;
  if (run && !running_.isValid()) {
    running_.start();
    tick_->start();
  } else if (!run && running_.isValid()) {
    seconds_ += running_.elapsed() / 1000;
    running_.invalidate();
    tick_->stop();
  }
  ShowClock();
}

void TPlayPage::ShowClock() {
  ClockLabel->setVisible(!clockHidden_);
  ClockLabel->setText(tr("Time %1").arg(text::ClockText(Seconds())));
}

bool TPlayPage::eventFilter(QObject* watched, QEvent* event) {
  // Minimising or restoring the window changes whether the clock should run. The event is not
  // consumed, so the window still handles it.
  if (watched == window() && event->type() == QEvent::WindowStateChange) UpdateClock();
  // Keys that no control took, such as those typed on the page selector, while the page is in
  // front.
  if (watched == window() && event->type() == QEvent::KeyPress && isVisible() &&
      TypeKey(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  if (watched == WordList && event->type() == QEvent::KeyPress &&
      TypeKey(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TPlayPage::keyPressEvent(QKeyEvent* event) {
  if (!built_ || !TypeKey(event)) QWidget::keyPressEvent(event);
}

// Returns true also for keys that are taken without effect, such as a digit with no letter to act
// on, so that they go no further. Shift and the keypad flag are ignored; with Ctrl, Alt or Meta
// held, the key is left to shortcuts and button mnemonics.
bool TPlayPage::TypeKey(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers =
      event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (modifiers != Qt::NoModifier) return false;
  const int key = event->key();
  // The letter the keys act on: the one typed last, else the one of the focused tile.
  char target = selected_;
  if (target == 0) {
    if (auto* tile = qobject_cast<TPlayTile*>(QApplication::focusWidget())) target = tile->Letter();
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    const char letter = static_cast<char>('A' + (key - Qt::Key_A));
    if ((puzzle_.Letters & solver::LetterBit(letter)) == 0) {
      Say(tr("%1 is not a letter of this puzzle").arg(Letter(letter)));
    } else {
      Select(letter);
    }
    return true;
  }
  if (key >= Qt::Key_1 && key < Qt::Key_1 + solver::DieCount) {
    // The key codes of the digits are consecutive, so Key_3 - Key_0 gives die 3. Digits above the
    // number of dice fall through and are not taken.
    if (target != 0) Place(target, key - Qt::Key_0);
    return true;
  }
  if (key == Qt::Key_0 || key == Qt::Key_Delete || key == Qt::Key_Backspace) {
    if (target != 0) TakeOff(target);
    return true;
  }
  // With nothing selected, Escape is passed on for others to use.
  if (key == Qt::Key_Escape && selected_ != 0) {
    Select(0);
    return true;
  }
  return false;
}

void TPlayPage::Select(char letter) {
  selected_ = letter;
  Refresh();
  if (letter == 0) {
    Say(tr("No letter selected"));
  } else {
    Say(tr("%1 selected: type 1 to 4 or click a die to put it there, 0 to take it off")
            .arg(Letter(letter)));
  }
}

void TPlayPage::Place(char letter, int die) {
  // Placements come from drops and clicks as well as keys, so the letter is checked here and not
  // just in TypeKey.
  if ((puzzle_.Letters & solver::LetterBit(letter)) == 0) return;
  TPosition next = Position();
  switch (next.Place(letter, die)) {
    // The selection is kept, so the player can go straight on to another die. The changed copy is
    // dropped and the history gains no step.
    case TPosition::TPlaceResult::DieFull:
      Say(tr("Die %1 holds six letters already: take one off before %2 can go on it")
              .arg(die)
              .arg(Letter(letter)));
      return;
    case TPosition::TPlaceResult::Unchanged:
      selected_ = 0;
      Refresh();
      Say(tr("%1 is on die %2 already").arg(Letter(letter)).arg(die));
      return;
    case TPosition::TPlaceResult::Placed:
      break;
  }
  selected_ = 0;
  Apply(next, tr("%1 on die %2").arg(Letter(letter)).arg(die));
}

void TPlayPage::TakeOff(char letter) {
  TPosition next = Position();
  // The die is read before the letter is taken off, since the message names it.
  const int die = next.DieOf(letter);
  selected_ = 0;
  if (!next.TakeOff(letter)) {
    Refresh();
    Say(tr("%1 is on no die").arg(Letter(letter)));
    return;
  }
  Apply(next, tr("%1 taken off die %2").arg(Letter(letter)).arg(die));
}

void TPlayPage::ToggleMark(char letter, int die) {
  if (letter == 0) return;
  TPosition next = Position();
  next.ToggleMark(letter, die);
  Apply(next, next.IsMarked(letter, die)
                  ? tr("%1 marked not on die %2").arg(Letter(letter)).arg(die)
                  : tr("%1 open on die %2 again").arg(Letter(letter)).arg(die));
}

// The mistakes were computed for the previous position and must go before Refresh, or they would
// colour the new one. The conflict text is read from ConflictLabel, which Refresh has just filled.
// FinishIfSolved comes after Say, so that its message replaces the one for the move.
void TPlayPage::Apply(const TPosition& next, const QString& said) {
  history_.Apply(next);
  mistakes_.reset();
  Refresh();
  QString line = said;
  const std::vector<TConflict> conflicts = solver::ConflictsOf(puzzle_, Position());
  if (!conflicts.empty()) line += QStringLiteral(". ") + ConflictLabel->text();
  Say(line);
  FinishIfSolved();
  saveSoon_->start();
}

// Draws the position: the tray, the dice, the grid, the words and the conflicts.
void TPlayPage::Refresh() {
  const TPosition& position = Position();
  const std::vector<TConflict> conflicts = solver::ConflictsOf(puzzle_, position);
  // Letters in conflict and letters found wrong by Show Mistakes share one mask, so both appear
  // red on the tray and the dice.
  solver::TLetterMask red = ConflictLetters(conflicts);
  std::array<unsigned, solver::LetterCount> wrongMarks{};
  if (mistakes_) {
    red |= mistakes_->WrongPlacements;
    wrongMarks = mistakes_->WrongMarks;
  }
  Tray->Show(position, selected_, red);
  for (TPlayDie* die : Dice) die->Show(position.OnDie(die->Number()), selected_, red);
  Grid->Show(position, wrongMarks);

  const QColor readableRed =
      widgets::ReadableOn(ConflictRed, WordList->palette().color(QPalette::Base));
  for (std::size_t i = 0; i < puzzle_.Words.size(); ++i) {
    const std::string& word = puzzle_.Words[i];
    QStringList shown, spoken;
    for (char letter : word) {
      const int die = position.DieOf(letter);
      if (die == 0) continue;
      shown << Letter(letter) + QString::number(die);
      spoken << tr("%1 on die %2").arg(Letter(letter)).arg(die);
    }
    QStringList problems;
    for (const TConflict& conflict : conflicts) {
      if (conflict.Word == word) problems << text::ConflictLine(conflict);
    }
    QListWidgetItem* item = WordList->item(static_cast<int>(i));
    const QString text = QString::fromStdString(word) + QStringLiteral("  ") + shown.join(' ');
    QString said = QString::fromStdString(word);
    if (!spoken.isEmpty()) said += QStringLiteral(": ") + spoken.join(QStringLiteral(", "));
    if (!problems.isEmpty()) said += QStringLiteral(". ") + problems.join(QStringLiteral(". "));
    // The item is touched only where something differs, since each setter makes the list signal a
    // change even if the row looks the same.
    if (item->text() != text) item->setText(text);
    if (item->data(Qt::AccessibleTextRole).toString() != said)
      item->setData(Qt::AccessibleTextRole, said);
    // An invalid QVariant removes the colour, so the row returns to the palette's text colour.
    const QVariant ink = problems.isEmpty() ? QVariant() : QVariant(readableRed);
    if (item->data(Qt::ForegroundRole) != ink) item->setData(Qt::ForegroundRole, ink);
  }
  QStringList lines;
  for (const TConflict& conflict : conflicts) lines << text::ConflictLine(conflict);
  ConflictLabel->setText(lines.join(QStringLiteral(". ")));
  UndoBtn->setEnabled(history_.CanUndo());
  RedoBtn->setEnabled(history_.CanRedo());
}

void TPlayPage::Say(const QString& text) {
  MessageLabel->setText(text);
  // The announcement is tied to the focused control if it lies inside the page, otherwise to the
  // message label.
  QWidget* focus = QApplication::focusWidget();
  widgets::Announce(focus != nullptr && isAncestorOf(focus) ? focus : MessageLabel, text);
}

// The checks run in order: all letters placed, no conflicts, then agreement with the solution
// check. Once solved_ is set it stays so until Restart or another load, so undoing and redoing the
// last move does not finish the game again.
void TPlayPage::FinishIfSolved() {
  if (solved_ || Position().Placed() != puzzle_.Letters) return;
  if (!solver::ConflictsOf(puzzle_, Position()).empty()) return;
  if (!solver::CheckPosition(puzzle_, Position()).Agrees()) return;
  // Set before UpdateClock, which stops the clock because of it.
  solved_ = true;
  UpdateClock();  // stops the clock, the time run so far taken in
  const long long seconds = Seconds();
  QString line = text::SolvedLine(seconds, hints_);
  const solver::TExplanation& explanation = Explanation();
  if (explanation.Level) {
    line += QStringLiteral(". ") + text::LevelLine(explanation);
    // A time counts as a best time only if no hint was used, and must beat the stored one: 280
    // replaces 300, but another 300 leaves it.
    if (hints_ == 0) {
      QSettings settings = Settings();
      const QString key = BestTimeKey(*explanation.Level);
      if (!settings.contains(key) || settings.value(key).toLongLong() > seconds)
        settings.setValue(key, seconds);
    }
  }
  BestLabel->setText(BestTimeText());
  Say(line);
  SaveGame();
}

// Computed on first use and kept until SetPuzzle drops it; the returned reference is valid that
// long. LoadGame already needs it, through BestTimeText.
const solver::TExplanation& TPlayPage::Explanation() {
  if (!explanation_) explanation_ = solver::Explain(puzzle_);
  return *explanation_;
}

QString TPlayPage::BestTimeText() {
  const solver::TExplanation& explanation = Explanation();
  if (!explanation.Level) return {};
  const QSettings settings = Settings();
  const QString key = BestTimeKey(*explanation.Level);
  if (!settings.contains(key)) return {};
  return text::BestTimeLine(*explanation.Level, settings.value(key).toLongLong());
}

// Reports in words and marks nothing; unlike Show Mistakes it leaves mistakes_ as it is.
void TPlayPage::CheckBtnClick() {
  const solver::TPositionCheck check = solver::CheckPosition(puzzle_, Position());
  Say(text::CheckLine(check, Position().Placed() == puzzle_.Letters));
}

void TPlayPage::MistakesBtnClick() {
  mistakes_ = solver::CheckPosition(puzzle_, Position());
  Refresh();
  Say(text::MistakesLine(*mistakes_));
}

// A first press points at where the next step looks; a second press for the same step gives
// the whole step. Every press that tells something counts as a hint.
void TPlayPage::HintBtnClick() {
  const solver::THint hint = solver::NextHint(puzzle_, Explanation(), Position());
  bool whole = false;
  if (hint.Kind == solver::THint::TKind::Step) {
    // With step 5 next, the first press stores 5 and only points; the second finds 5 stored, gives
    // the whole step and stores 0, so a third press points again. If the next step has become 6 in
    // between, the press points at 6.
    whole = hint.Number == hintStep_;
    hintStep_ = whole ? 0 : hint.Number;
  }
  if (hint.Kind == solver::THint::TKind::Step || hint.Kind == solver::THint::TKind::Mistakes) {
    ++hints_;
    saveSoon_->start();
  }
  Say(text::HintLine(hint, whole));
}

// All marks are made on one copy and applied together, so a single Undo removes them. Marks
// already there are not counted: if A on die 2 excludes B and C, and B is marked there, one mark
// is made.
void TPlayPage::PartnersBtnClick() {
  const solver::TRelations relations = solver::Relate(puzzle_);
  TPosition next = Position();
  int marked = 0;
  for (int n = 0; n < solver::LetterCount; ++n) {
    const int die = next.DieOf(solver::LetterOf(n));
    if (die == 0) continue;
    const solver::TLetterMask partners =
        relations.NotAllowed[static_cast<std::size_t>(n)] & puzzle_.Letters;
    for (char partner : solver::LettersOf(partners)) {
      if (next.IsMarked(partner, die)) continue;
      next.SetMark(partner, die, true);
      ++marked;
    }
  }
  if (marked == 0) {
    Say(tr("Nothing new to mark"));
    return;
  }
  Apply(next, marked == 1
                  ? tr("1 mark made from the partners of the placed letters")
                  : tr("%1 marks made from the partners of the placed letters").arg(marked));
}

void TPlayPage::UndoBtnClick() {
  if (!history_.Undo()) return;
  mistakes_.reset();
  Refresh();
  Say(tr("Undone"));
  saveSoon_->start();
}

void TPlayPage::RedoBtnClick() {
  if (!history_.Redo()) return;
  mistakes_.reset();
  Refresh();
  Say(tr("Redone"));
  // Redo can bring back the placement that completes the position, so the test for a solved game
  // is made here too.
  FinishIfSolved();
  saveSoon_->start();
}

// Clears the position (Undo brings it back) and starts the clock and the hints anew.
void TPlayPage::RestartBtnClick() {
  // The clock, hints and solved_ are not part of the history, so Undo after a restart brings back
  // the position alone. UpdateClock comes after solved_ is cleared, so that a clock stopped by
  // solving can run again.
  seconds_ = 0;
  if (running_.isValid()) running_.restart();
  hints_ = 0;
  hintStep_ = 0;
  solved_ = false;
  selected_ = 0;
  history_.Apply(TPosition{});
  mistakes_.reset();
  Refresh();
  UpdateClock();
  Say(tr("Started again"));
  SaveGame();
}

void TPlayPage::ClockBtnClick() {
  // Changes the display alone; time is counted on while the clock is hidden.
  clockHidden_ = !clockHidden_;
  ClockBtn->setText(clockHidden_ ? tr("Show C&lock") : tr("Hide C&lock"));
  ShowClock();
}

}  // namespace window
