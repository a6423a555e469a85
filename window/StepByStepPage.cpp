#include "window/StepByStepPage.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "text/ExplanationText.h"
#include "widgets/Application.h"
#include "window/MarkColours.h"
#include "window/PageControls.h"

namespace window {
namespace {

// What a cell of the open-dice table shows, and what a screen reader reads of it.
enum class TCell { Off, Open, On };

QString CellText(TCell cell) {
  switch (cell) {
    case TCell::On:
      return QStringLiteral("\u25CF");  // a filled circle: the letter stands on this die
    case TCell::Open:
      return QStringLiteral("\u25CB");  // an empty circle: it still may
    case TCell::Off:
      break;
  }
  return {};
}

// Speaks a closed cell too, although CellText leaves it blank, so that a screen reader has words
// for each of the three states.
QString CellSpoken(TCell cell) {
  switch (cell) {
    case TCell::On:
      return TStepByStepPage::tr("on this die");
    case TCell::Open:
      return TStepByStepPage::tr("open");
    case TCell::Off:
      break;
  }
  return TStepByStepPage::tr("not on this die");
}

// The level, or for a puzzle without one why not.
QString PageLevelLine(const solver::TExplanation& explanation) {
  if (explanation.Level) return text::LevelLine(explanation);
  if (explanation.Outcome == solver::TExplanation::TOutcome::Stuck) {
    return TStepByStepPage::tr("Several solutions, so no level");
  }
  return TStepByStepPage::tr("No solution, so no level");
}

// What the first `steps` steps of `explanation` tell: for each letter, the dice still open to it
// (bit d - 1 for die d) and the die a step has placed it on (1..4, or 0 while not placed). A
// letter with one die left is not placed until a step says so, as the steps read.
struct TKnown {
  std::array<unsigned, solver::LetterCount> Open{};
  std::array<int, solver::LetterCount> Placed{};

  TKnown(const solver::TPuzzle& puzzle, const solver::TExplanation& explanation, std::size_t steps)
      : Open(solver::KnownAfter(puzzle, explanation, steps)) {
    for (std::size_t s = 0; s < steps && s < explanation.Steps.size(); ++s) {
      for (const solver::TClaim& claim : explanation.Steps[s].Claims) {
        const int n = solver::LetterIndex(claim.Letter);
        if (claim.On && n >= 0 && n < solver::LetterCount)
          Placed[static_cast<std::size_t>(n)] = claim.Die;
      }
    }
  }
  int PlacedDie(int letter) const { return Placed[static_cast<std::size_t>(letter)]; }
  TCell Cell(int letter, int die) const {
    if (PlacedDie(letter) == die + 1) return TCell::On;
    return (Open[static_cast<std::size_t>(letter)] >> die & 1) != 0 ? TCell::Open : TCell::Off;
  }
};

// A word's line: the word padded to the longest word's width, then a die or "?" a letter.
constexpr int WordGap = 2;

}  // namespace

TStepByStepPage::TStepByStepPage(QWidget* parent, const solver::TPuzzle& inUse)
    : QWidget(parent), puzzle_(inUse) {
  setObjectName(QStringLiteral("TabSheet4"));
  // The controls must exist before WireHandlers, which connects to the buttons through their
  // pointers.
  CreateControls();
  WireHandlers();
}

QString TStepByStepPage::Caption() { return tr("  Step by Step"); }

// The level and the steps across the page's whole width, so that even the longest step wraps
// at most twice on a 1366 by 768 screen; the buttons below them, then the dice panel, made when
// the page is first shown. Created in tab order.
void TStepByStepPage::CreateControls() {
  LevelLabel = Named(new QLabel(this), "LevelLabel");
  LevelLabel->setTextFormat(Qt::PlainText);
  ExplanationList = Named(new QListWidget(this), "ExplanationList");
  ExplanationList->setAccessibleName(tr("Explanation"));
  ExplanationList->setWordWrap(true);
  ExplanationList->setResizeMode(QListView::Adjust);  // rewraps the steps when the width changes
  ExplanationList->setAlternatingRowColors(true);
  ExplanationList->setSelectionMode(QAbstractItemView::SingleSelection);
  ExplanationList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  LevelLabel->setBuddy(ExplanationList);
  NextHintBtn = MakePageButton(this, "NextHintBtn", tr("Ne&xt Hint"));
  ShowAllBtn = MakePageButton(this, "ShowAllBtn", tr("Show &All"));
  StartOverBtn = MakePageButton(this, "StartOverBtn", tr("S&tart Over"));

  const int gap = fontMetrics().height();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(NextHintBtn);
  buttons->addWidget(ShowAllBtn);
  buttons->addWidget(StartOverBtn);
  buttons->addStretch(1);
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(gap, gap, gap, gap);
  layout_->setSpacing(gap / 2);
  layout_->addWidget(LevelLabel);
  layout_->addWidget(ExplanationList, 1);
  layout_->addLayout(buttons);
}

// Below the buttons: the four dice in a row with the words beside them, then the table of open
// dice across the page with its legend. Keeps its height; the steps take the rest of the page.
void TStepByStepPage::CreateDicePanel() {
  auto* panel = new QWidget(this);
  panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* nets = new QHBoxLayout;
  for (int d = 0; d < solver::DieCount; ++d) {
    auto* net = new TDieNet(panel, d + 1, tr("Die %1").arg(d + 1));
    Nets[static_cast<std::size_t>(d)] = net;
    nets->addWidget(net);
  }
  nets->addStretch(1);

  WordList = Named(new QListWidget(panel), "WordList");
  WordList->setAccessibleName(tr("Words and the dice of their letters"));
  WordList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  WordList->setFlow(QListView::LeftToRight);
  WordList->setWrapping(true);
  WordList->setResizeMode(QListView::Adjust);
  WordList->setUniformItemSizes(true);
  WordList->setSelectionMode(QAbstractItemView::SingleSelection);
  WordList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const QFontMetrics wordMetrics(WordList->font());
  WordList->setSpacing(wordMetrics.horizontalAdvance(QLatin1Char(' ')));
  // As high as the dice beside it.
  WordList->setFixedHeight(Nets[0]->sizeHint().height());

  OpenDiceTable = Named(new QTableWidget(panel), "OpenDiceTable");
  OpenDiceTable->setAccessibleName(tr("Dice open to each letter"));
  // The table keeps one shape: four dice by the 24 letters of any puzzle. A screen reader's cache
  // of its cells never outlives a row or a column.
  OpenDiceTable->setRowCount(solver::DieCount);
  OpenDiceTable->setColumnCount(solver::DieLetterCount);
  QStringList headings;
  for (int d = 1; d <= solver::DieCount; ++d) headings << tr("Die %1").arg(d);
  OpenDiceTable->setVerticalHeaderLabels(headings);
  for (int column = 0; column < solver::DieLetterCount; ++column) {
    OpenDiceTable->setHorizontalHeaderItem(column, new QTableWidgetItem);
    for (int d = 0; d < solver::DieCount; ++d) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      OpenDiceTable->setItem(d, column, item);
    }
  }
  OpenDiceTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  OpenDiceTable->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab goes on to the next control; the arrow keys move between the cells.
  OpenDiceTable->setTabKeyNavigation(false);
  OpenDiceTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  OpenDiceTable->horizontalHeader()->setMinimumSectionSize(1);
  OpenDiceTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  OpenDiceTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The four dice's rows, whole, with their headings.
  OpenDiceTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  OpenDiceTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
  OpenDiceTable->setFixedHeight(OpenDiceTable->horizontalHeader()->sizeHint().height() +
                                OpenDiceTable->verticalHeader()->length() +
                                2 * OpenDiceTable->frameWidth());
  OpenDiceTable->setMinimumWidth(OpenDiceTable->verticalHeader()->sizeHint().width() +
                                 solver::DieLetterCount * fontMetrics().height() * 3 / 2);

  LegendLabel = Named(new QLabel(panel), "LegendLabel");
  LegendLabel->setWordWrap(true);
  LegendLabel->setTextFormat(Qt::RichText);

  const int gap = fontMetrics().height();
  auto* dice = new QHBoxLayout;
  dice->setSpacing(gap);
  dice->addLayout(nets);
  dice->addWidget(WordList, 1);
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(0, gap / 2, 0, 0);
  rows->setSpacing(gap / 2);
  rows->addLayout(dice);
  rows->addWidget(OpenDiceTable);
  rows->addWidget(LegendLabel);
  layout_->addWidget(panel);

  // The panel's controls come after the buttons, whenever the page is first shown.
  setTabOrder(StartOverBtn, WordList);
  setTabOrder(WordList, OpenDiceTable);
}

void TStepByStepPage::WireHandlers() {
  const auto wire = [this](QPushButton* button, void (TStepByStepPage::*handler)()) {
    WireButton(this, button, handler);
  };
  wire(NextHintBtn, &TStepByStepPage::NextHintBtnClick);
  wire(ShowAllBtn, &TStepByStepPage::ShowAllBtnClick);
  wire(StartOverBtn, &TStepByStepPage::StartOverBtnClick);
}

void TStepByStepPage::SetPuzzle(const solver::TPuzzle& puzzle) {
  puzzle_ = puzzle;
  // The explanation and its lines belong together and go together. Explanation() works only when
  // the optional is empty, so without this reset the page would go on explaining the previous
  // puzzle.
  explanation_.reset();
  lines_.clear();
  // A page out of sight works the explanation out when it is next shown.
  if (isVisible()) {
    Show(0);
  } else {
    // Zero matters for the rows as well: Show compares only their number, not their text, so the
    // previous puzzle's rows leave the list because the next Show asks for none.
    shown_ = 0;
  }
}

void TStepByStepPage::showEvent(QShowEvent* event) {
  if (!explanation_ || OpenDiceTable == nullptr) Show(shown_);
  QWidget::showEvent(event);
}

// The marks' colours follow the palette, also a light or dark one chosen while the page is open.
void TStepByStepPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange && explanation_ && OpenDiceTable != nullptr) {
    ShowKnown();
  }
  QWidget::changeEvent(event);
}

const solver::TExplanation& TStepByStepPage::Explanation() {
  if (!explanation_) {
    explanation_ = solver::Explain(puzzle_);
    lines_ = text::ExplanationLines(*explanation_);
  }
  return *explanation_;
}

// May ask for one more than there are; Show cuts the number back to the last line.
void TStepByStepPage::NextHintBtnClick() { Show(shown_ + 1); }

void TStepByStepPage::ShowAllBtnClick() {
  // Fills lines_ if that has not happened yet; its size would otherwise be 0 and no step would be
  // shown.
  Explanation();
  Show(static_cast<std::size_t>(lines_.size()));
}

void TStepByStepPage::StartOverBtnClick() { Show(0); }

QStringList TStepByStepPage::ShownLines() const {
  return lines_.mid(0, static_cast<qsizetype>(shown_));
}

void TStepByStepPage::Show(std::size_t shown) {
  if (OpenDiceTable == nullptr) CreateDicePanel();
  const solver::TExplanation& explanation = Explanation();
  shown_ = std::min(shown, static_cast<std::size_t>(lines_.size()));
  LevelLabel->setText(PageLevelLine(explanation));

  // The list keeps the lines it shows already, so a hint adds one row and moves nothing.
  while (ExplanationList->count() > static_cast<int>(shown_)) {
    delete ExplanationList->takeItem(ExplanationList->count() - 1);
  }
  for (int i = ExplanationList->count(); i < static_cast<int>(shown_); ++i) {
    ExplanationList->addItem(lines_[i]);
  }
  if (shown_ > 0)
    ExplanationList->scrollToItem(ExplanationList->item(static_cast<int>(shown_) - 1));
  NextHintBtn->setEnabled(shown_ < static_cast<std::size_t>(lines_.size()));
  ShowAllBtn->setEnabled(shown_ < static_cast<std::size_t>(lines_.size()));
  StartOverBtn->setEnabled(shown_ > 0);
  ShowKnown();
}

// The last step is the last numbered step shown (the outcome's line changes nothing); what it
// changed is the difference between what is known before it and after it.
void TStepByStepPage::ShowKnown() {
  const solver::TExplanation& explanation = *explanation_;
  const std::size_t steps = std::min(shown_, explanation.Steps.size());
  const TKnown known(puzzle_, explanation, steps);
  const TKnown before(puzzle_, explanation, steps == 0 ? 0 : steps - 1);
  const TMarkColours marks(palette());
  const solver::TLetterMask freeLetters = solver::FreeLetters(puzzle_);

  // The dice: each die the letters placed on it, the ones just placed marked.
  std::array<std::string, solver::DieCount> onDie;
  std::array<std::string, solver::DieCount> placedNow;
  solver::TLetterMask justPlaced = 0;
  for (int n = 0; n < solver::LetterCount; ++n) {
    const int die = known.PlacedDie(n);
    if (die == 0) continue;
    onDie[static_cast<std::size_t>(die - 1)] += solver::LetterOf(n);
    if (before.PlacedDie(n) == 0) {
      placedNow[static_cast<std::size_t>(die - 1)] += solver::LetterOf(n);
      justPlaced |= solver::TLetterMask{1} << n;
    }
  }
  for (std::size_t d = 0; d < Nets.size(); ++d) Nets[d]->SetLetters(onDie[d], placedNow[d]);

  // The words: the die of each letter as far as known; a word with a letter just placed marked.
  std::size_t longest = 1;
  for (const std::string& word : puzzle_.Words) longest = std::max(longest, word.size());
  QFont markedFont = WordList->font();
  markedFont.setBold(true);
  while (WordList->count() > static_cast<int>(puzzle_.Words.size())) {
    delete WordList->takeItem(WordList->count() - 1);
  }
  for (int w = 0; w < static_cast<int>(puzzle_.Words.size()); ++w) {
    const std::string& word = puzzle_.Words[static_cast<std::size_t>(w)];
    QString shownDice;
    QStringList spoken;
    QString placedLetters;
    for (const char letter : word) {
      const int die = known.PlacedDie(solver::LetterIndex(letter));
      const QString name(QLatin1Char{letter});
      shownDice += QLatin1Char(' ');
      shownDice += die == 0 ? QStringLiteral("?") : QString::number(die);
      spoken << (die == 0 ? tr("%1 not placed yet").arg(name)
                          : tr("%1 on die %2").arg(name).arg(die));
      if ((justPlaced & solver::LetterBit(letter)) != 0) placedLetters += name;
    }
    QListWidgetItem* item = WordList->item(w);
    if (item == nullptr) {
      item = new QListWidgetItem;
      WordList->addItem(item);
    }
    const QString wordText = QString::fromStdString(word);
    item->setText(wordText.leftJustified(static_cast<int>(longest) + WordGap - 1) + shownDice);
    const QString heard = tr("%1: %2").arg(wordText, spoken.join(QStringLiteral(", ")));
    const bool marked = !placedLetters.isEmpty();
    item->setData(Qt::AccessibleTextRole,
                  marked ? tr("%1; just placed: %2").arg(heard, placedLetters) : heard);
    item->setFont(marked ? markedFont : WordList->font());
    item->setBackground(marked ? QBrush(marks.Background) : QBrush());
    item->setForeground(marked ? QBrush(marks.Text) : QBrush());
  }

  // The table: a column a letter of the dice, its cells the dice still open to it; the cells the
  // last step changed marked.
  QFont boldCell = OpenDiceTable->font();
  boldCell.setBold(true);
  int column = 0;
  for (int n = 0; n < solver::LetterCount && column < solver::DieLetterCount; ++n) {
    if ((puzzle_.Letters >> n & 1) == 0) continue;
    QTableWidgetItem* heading = OpenDiceTable->horizontalHeaderItem(column);
    heading->setText(QString(QLatin1Char(solver::LetterOf(n))));
    QFont headingFont = OpenDiceTable->horizontalHeader()->font();
    headingFont.setItalic((freeLetters >> n & 1) != 0);
    heading->setFont(headingFont);
    for (int d = 0; d < solver::DieCount; ++d) {
      const TCell cell = known.Cell(n, d);
      const bool changed = cell != before.Cell(n, d);
      QTableWidgetItem* item = OpenDiceTable->item(d, column);
      item->setText(CellText(cell));
      item->setData(Qt::AccessibleTextRole,
                    changed ? tr("%1, just now").arg(CellSpoken(cell)) : CellSpoken(cell));
      item->setFont(changed ? boldCell : OpenDiceTable->font());
      item->setBackground(changed ? QBrush(marks.Background) : QBrush());
      item->setForeground(changed ? QBrush(marks.Text) : QBrush());
    }
    ++column;
  }

  // A screen reader hears what the last step changed as the table's new description.
  OpenDiceTable->setAccessibleDescription(
      steps == 0 ? tr("No step shown: every die is open to every letter")
                 : tr("Changed by the last step, %1")
                       .arg(text::StepLine(static_cast<int>(steps), explanation.Steps[steps - 1])));
  ShowLegend();
}

void TStepByStepPage::ShowLegend() {
  const TMarkColours marks(palette());
  const auto sample = [](const QString& mark) {
    return QStringLiteral("<b>%1</b>").arg(mark.toHtmlEscaped());
  };
  QStringList parts;
  parts << tr("%1 on this die").arg(sample(CellText(TCell::On)))
        << tr("%1 may still go on this die").arg(sample(CellText(TCell::Open)))
        << tr("blank: not on this die")
        << tr("%1 changed by the last step")
               .arg(QStringLiteral("<span style=\"background-color:%1; color:%2\"><b>&nbsp;%3"
                                   "&nbsp;</b></span>")
                        .arg(marks.Background.name(), marks.Text.name(), CellText(TCell::On)));
  if (solver::FreeLetters(puzzle_) != 0) {
    parts << tr("<i>italic</i> letters are in no word: they go on the faces the words leave");
  }
  LegendLabel->setText(parts.join(QStringLiteral(" &nbsp; &nbsp; ")));
  // Read as plain sentences, without the samples' markup; told again only when it changes.
  LegendLabel->setAccessibleName(tr("Legend"));
  QStringList heard{tr("filled circle: on this die"), tr("empty circle: may still go on this die"),
                    tr("blank: not on this die"), tr("bold on a tint: changed by the last step")};
  if (solver::FreeLetters(puzzle_) != 0) heard << tr("italic letters: in no word");
  const QString description = heard.join(QStringLiteral("; "));
  if (LegendLabel->accessibleDescription() != description) {
    LegendLabel->setAccessibleDescription(description);
  }
}

}  // namespace window
