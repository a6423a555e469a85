#include "window/StepByStepPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <bit>

#include "widgets/Application.h"
#include "text/ExplanationText.h"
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

}  // namespace

TStepByStepPage::TStepByStepPage(QWidget* parent, const solver::TPuzzle& inUse)
    : QWidget(parent), puzzle_(inUse) {
  setObjectName(QStringLiteral("TabSheet4"));
  CreateControls();
  WireHandlers();
}

QString TStepByStepPage::Caption() { return tr("  Step by Step"); }

// Two columns: the level, the steps and the buttons on the left; the dice and the table of open
// dice on the right. Created in tab order.
void TStepByStepPage::CreateControls() {
  LevelLabel = Named(new QLabel(this), "LevelLabel");
  LevelLabel->setTextFormat(Qt::PlainText);
  ExplanationList = Named(new QListWidget(this), "ExplanationList");
  ExplanationList->setAccessibleName(tr("Explanation"));
  ExplanationList->setWordWrap(true);
  ExplanationList->setAlternatingRowColors(true);
  ExplanationList->setSelectionMode(QAbstractItemView::SingleSelection);
  LevelLabel->setBuddy(ExplanationList);
  NextHintBtn = MakePageButton(this, "NextHintBtn", tr("Ne&xt Hint"));
  ShowAllBtn = MakePageButton(this, "ShowAllBtn", tr("Show &All"));
  StartOverBtn = MakePageButton(this, "StartOverBtn", tr("S&tart Over"));

  auto* nets = new QHBoxLayout;
  for (int d = 0; d < solver::DieCount; ++d) {
    auto* net = new TDieNet(this, d + 1, tr("Die %1").arg(d + 1));
    Nets[static_cast<std::size_t>(d)] = net;
    nets->addWidget(net);
  }
  nets->addStretch(1);

  OpenDiceTable = Named(new QTableWidget(this), "OpenDiceTable");
  OpenDiceTable->setAccessibleName(tr("Dice open to each letter"));
  OpenDiceTable->setRowCount(solver::DieCount);
  QStringList headings;
  for (int d = 1; d <= solver::DieCount; ++d) headings << tr("Die %1").arg(d);
  OpenDiceTable->setVerticalHeaderLabels(headings);
  OpenDiceTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  OpenDiceTable->setSelectionMode(QAbstractItemView::SingleSelection);
  OpenDiceTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  OpenDiceTable->horizontalHeader()->setMinimumSectionSize(1);
  OpenDiceTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  OpenDiceTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The four dice's rows, whole, with their headings.
  OpenDiceTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  OpenDiceTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);

  const int gap = fontMetrics().height();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(NextHintBtn);
  buttons->addWidget(ShowAllBtn);
  buttons->addWidget(StartOverBtn);
  buttons->addStretch(1);
  auto* steps = new QVBoxLayout;
  steps->addWidget(LevelLabel);
  steps->addWidget(ExplanationList, 1);
  steps->addLayout(buttons);
  auto* dice = new QVBoxLayout;
  dice->addLayout(nets);
  dice->addWidget(OpenDiceTable);
  dice->addStretch(1);
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(gap, gap, gap, gap);
  columns->setSpacing(gap);
  columns->addLayout(steps, 3);
  columns->addLayout(dice, 2);
}

void TStepByStepPage::WireHandlers() {
  const auto wire = [this](QPushButton* button, void (TStepByStepPage::*handler)()) {
    connect(button, &QPushButton::clicked, this, [this, button, handler] {
      if (button->isEnabled()) widgets::RunGuarded([=, this] { (this->*handler)(); });
    });
  };
  wire(NextHintBtn, &TStepByStepPage::NextHintBtnClick);
  wire(ShowAllBtn, &TStepByStepPage::ShowAllBtnClick);
  wire(StartOverBtn, &TStepByStepPage::StartOverBtnClick);
}

void TStepByStepPage::SetPuzzle(const solver::TPuzzle& puzzle) {
  puzzle_ = puzzle;
  explanation_.reset();
  lines_.clear();
  // A page out of sight works the explanation out when it is next shown.
  if (isVisible()) {
    Show(0);
  } else {
    shown_ = 0;
  }
}

void TStepByStepPage::showEvent(QShowEvent* event) {
  if (!explanation_) Show(shown_);
  QWidget::showEvent(event);
}

const solver::TExplanation& TStepByStepPage::Explanation() {
  if (!explanation_) {
    explanation_ = solver::Explain(puzzle_);
    lines_ = text::ExplanationLines(*explanation_);
  }
  return *explanation_;
}

void TStepByStepPage::NextHintBtnClick() { Show(shown_ + 1); }

void TStepByStepPage::ShowAllBtnClick() {
  Explanation();
  Show(static_cast<std::size_t>(lines_.size()));
}

void TStepByStepPage::StartOverBtnClick() { Show(0); }

QStringList TStepByStepPage::ShownLines() const {
  return lines_.mid(0, static_cast<qsizetype>(shown_));
}

void TStepByStepPage::Show(std::size_t shown) {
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

  // The dice as the steps shown leave them: each die the letters fixed on it, each letter the
  // dice still open to it.
  const auto known = solver::KnownAfter(puzzle_, explanation, shown_);
  std::array<std::string, solver::DieCount> onDie;
  QStringList columns;
  std::vector<int> letters;
  for (int n = 0; n < solver::LetterCount; ++n) {
    if ((puzzle_.Letters >> n & 1) == 0) continue;
    letters.push_back(n);
    columns << QString(QLatin1Char(solver::LetterOf(n)));
    const unsigned open = known[static_cast<std::size_t>(n)];
    if (std::popcount(open) == 1) {
      onDie[static_cast<std::size_t>(std::countr_zero(open))] += solver::LetterOf(n);
    }
  }
  for (std::size_t d = 0; d < Nets.size(); ++d) Nets[d]->SetLetters(onDie[d]);
  OpenDiceTable->setColumnCount(static_cast<int>(letters.size()));
  OpenDiceTable->setHorizontalHeaderLabels(columns);
  OpenDiceTable->setFixedHeight(OpenDiceTable->horizontalHeader()->sizeHint().height() +
                                OpenDiceTable->verticalHeader()->length() +
                                2 * OpenDiceTable->frameWidth());
  for (int column = 0; column < static_cast<int>(letters.size()); ++column) {
    const unsigned open =
        known[static_cast<std::size_t>(letters[static_cast<std::size_t>(column)])];
    for (int d = 0; d < solver::DieCount; ++d) {
      const TCell cell = (open >> d & 1) == 0       ? TCell::Off
                         : std::popcount(open) == 1 ? TCell::On
                                                    : TCell::Open;
      QTableWidgetItem* item = OpenDiceTable->item(d, column);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        OpenDiceTable->setItem(d, column, item);
      }
      item->setText(CellText(cell));
      item->setData(Qt::AccessibleTextRole, CellSpoken(cell));
    }
  }
}

}  // namespace window
