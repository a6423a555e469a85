#include "window/PuzzlePage.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextCursor>
#include <QVBoxLayout>
#include <climits>
#include <functional>

#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "sheet/Booklet.h"
#include "sheet/BookletMaker.h"
#include "sheet/PuzzleSheet.h"
#include "solver/Explanation.h"
#include "solver/PuzzleMaker.h"
#include "solver/SolutionCount.h"
#include "solver/WordSource.h"
#include "text/CheckText.h"
#include "text/ExplanationText.h"
#include "text/LevelText.h"
#include "widgets/Application.h"
#include "widgets/BusyTask.h"
#include "window/PageControls.h"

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

// Puzzle files have their own extension, offered first; text files and any file still open.
QString FileFilter() {
  return TPuzzlePage::tr("Quillor puzzles (*.quillor);;Text files (*.txt);;All files (*)");
}
constexpr auto PuzzleSuffix = "quillor";

// Where the folder of the file dialogs is kept between runs.
constexpr auto FolderSetting = "Files/Folder";

QSettings Settings() { return QSettings(QStringLiteral("Quillor"), QStringLiteral("Quillor")); }

// The levels as "Level" shows them, in the order of solver::TLevel.
QStringList LevelTexts() {
  QStringList texts;
  for (const solver::TLevel level : solver::Levels) texts << text::LevelText(level);
  return texts;
}

// The words of the memo as a source to make a puzzle from: its entries as a puzzle file's are
// read, then taken as dictionary entries in lower case, so that they are kept when four different
// letters with a vowel, and each taken once.
std::vector<std::string> MemoWords(const QString& text) {
  std::string entries;
  for (const std::string& entry : solver::PuzzleEntries(text.toStdString())) {
    for (const char c : entry)
      entries += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    entries += '\n';
  }
  // The user's own words are taken as typed: no stop list, no numerals left out.
  return solver::DictionaryWords(entries, solver::TWordChoice::EveryWord);
}

// "A, B and C" with the separators of a plain list.
QString Listed(const std::vector<std::string>& items) {
  QStringList texts;
  for (const std::string& item : items) texts << QString::fromStdString(item);
  return texts.join(QStringLiteral(", "));
}

QString LettersListed(solver::TLetterMask letters) {
  std::vector<std::string> items;
  for (char c : solver::LettersOf(letters)) items.emplace_back(1, c);
  return Listed(items);
}

// The source name a made puzzle's comment line gives for the memo's words.
constexpr std::string_view MemoSourceName = "words in the box";

// The most puzzles a booklet made on the page may have.
constexpr int MostBookletPuzzles = 500;

// What a booklet is to hold, as its box asks: how many puzzles, and their dice to cut out.
struct TBookletChoice {
  int Puzzles = 0;
  bool Nets = false;
};

// Asks how many puzzles the booklet holds and whether with their dice to cut out, `choice` the
// answer offered; none when the user cancels.
std::optional<TBookletChoice> AskBooklet(QWidget* parent, const TBookletChoice& choice) {
  QDialog box(parent);
  box.setObjectName(QStringLiteral("BookletDialog"));
  box.setWindowTitle(TPuzzlePage::tr("Make Booklet"));
  auto* puzzles = Named(new QSpinBox(&box), "BookletPuzzlesBox");
  puzzles->setRange(1, MostBookletPuzzles);
  puzzles->setValue(choice.Puzzles);
  auto* nets = Named(
      new QCheckBox(TPuzzlePage::tr("&Dice to cut out and fold, a page for each puzzle"), &box),
      "BookletNetsBox");
  nets->setChecked(choice.Nets);
  auto* buttons =
      new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, &box);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  auto* form = new QFormLayout(&box);
  form->addRow(TPuzzlePage::tr("&Puzzles, each from the next seed"), puzzles);
  form->addRow(nets);
  form->addRow(buttons);
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return TBookletChoice{puzzles->value(), nets->isChecked()};
}

// Why `made` (from `seed`) is no puzzle, for a warning; empty when it is one or was stopped.
QString MadeProblem(const solver::TMadePuzzle& made, solver::TLevel level, std::uint32_t seed) {
  switch (made.Problem) {
    case solver::TMadePuzzle::TProblem::None:
    case solver::TMadePuzzle::TProblem::Stopped:
      return {};
    case solver::TMadePuzzle::TProblem::TooFewWords:
      return TPuzzlePage::tr(
                 "Too few words to make a puzzle: %1 words of four different letters "
                 "with a vowel, using %2 letters; a puzzle needs at least six words "
                 "and 24 letters.")
          .arg(made.SourceWords)
          .arg(made.SourceLetters);
    case solver::TMadePuzzle::TProblem::NoDice:
      return TPuzzlePage::tr(
          "No puzzle found: the words fit no dice that leave exactly one solution.");
    case solver::TMadePuzzle::TProblem::LevelNotFound:
      return TPuzzlePage::tr(
                 "No puzzle of level %1 found from these words with seed %2; try "
                 "another level or seed.")
          .arg(text::LevelText(level))
          .arg(seed);
  }
  return {};
}

// The item data of "Word source" that holds the path of the list's common list, when installed.
constexpr int CommonListRole = Qt::UserRole + 1;

// The names solver::WordListName gives Debian's lists, and the sizes it puts in brackets, for
// the user's language.
constexpr const char* ListLanguages[] = {
    QT_TRANSLATE_NOOP("window::TPuzzlePage", "American English"),
    QT_TRANSLATE_NOOP("window::TPuzzlePage", "British English"),
    QT_TRANSLATE_NOOP("window::TPuzzlePage", "Canadian English"),
    QT_TRANSLATE_NOOP("window::TPuzzlePage", "German"),
    QT_TRANSLATE_NOOP("window::TPuzzlePage", "German (old spelling)"),
    QT_TRANSLATE_NOOP("window::TPuzzlePage", "Swiss German"),
};
constexpr const char* ListSizes[] = {
    QT_TRANSLATE_NOOP("window::TPuzzlePage", "small"),
    QT_TRANSLATE_NOOP("window::TPuzzlePage", "medium"),
    QT_TRANSLATE_NOOP("window::TPuzzlePage", "large"),
    QT_TRANSLATE_NOOP("window::TPuzzlePage", "huge"),
    QT_TRANSLATE_NOOP("window::TPuzzlePage", "insane"),
};

// `name` translated when it is one of `names`; as it stands otherwise.
template <std::size_t N>
QString Translated(const QString& name, const char* const (&names)[N]) {
  for (const char* known : names) {
    if (name == QLatin1String(known)) return TPuzzlePage::tr(known);
  }
  return name;
}

// A list's name (solver::WordListName) in the user's language: "American English (huge)".
QString ShownListName(const std::string& name) {
  const QString english = QString::fromStdString(name);
  static const QRegularExpression sized(QStringLiteral("^(.*) \\(([a-z]+)\\)$"));
  const QRegularExpressionMatch match = sized.match(english);
  const QString language = Translated(english, ListLanguages);
  if (language != english || !match.hasMatch()) return language;
  return TPuzzlePage::tr("%1 (%2)").arg(Translated(match.captured(1), ListLanguages),
                                        Translated(match.captured(2), ListSizes));
}

}  // namespace

QString TPuzzlePage::Caption() { return tr("  Your Puzzle"); }

TPuzzlePage::TPuzzlePage(QWidget* parent, const solver::TPuzzle& inUse)
    : QWidget(parent),
      folder_(Settings().value(QLatin1String(FolderSetting), QDir::homePath()).toString()) {
  setObjectName(QStringLiteral("TabSheet3"));
  checkTimer_.setSingleShot(true);
  checkTimer_.setInterval(0);
  CreateControls();
  WireHandlers();
  ReplaceMemoText(QString::fromStdString(solver::PuzzleText(inUse)));
  PuzzleMemo->document()->clearUndoRedoStacks();
  MarkSaved(QString());
  RefreshCheck();
}

// Three columns: the words with their check on the left, the buttons in the middle, the dice
// on the right. Created in tab order.
void TPuzzlePage::CreateControls() {
  auto* wordsHeading = MakeLabel(this, "PuzzleWordsLabel", tr("Puzzle &words"));
  wordsHeading->setTextFormat(Qt::AutoText);  // the mnemonic underlines its letter
  auto* format = MakeLabel(this, "PuzzleFormatLabel",
                           tr("Words of up to four different letters A to Z, together using 24 "
                              "letters, or with a line \"without: Q X\" naming the two on no die. "
                              "Separate them by blanks, commas, semicolons or line breaks; # "
                              "starts a comment."));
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

  auto* makeGroup = Named(new QGroupBox(tr("Make a puzzle"), this), "MakeGroup");
  auto* levelLabel = MakeLabel(makeGroup, "LevelLabel", tr("Le&vel"));
  levelLabel->setTextFormat(Qt::AutoText);
  LevelBox = Named(new QComboBox(makeGroup), "LevelBox");
  LevelBox->addItems(LevelTexts());
  LevelBox->setCurrentIndex(static_cast<int>(solver::TLevel::Medium));
  levelLabel->setBuddy(LevelBox);
  auto* sourceLabel = MakeLabel(makeGroup, "WordSourceLabel", tr("Wo&rd source"));
  sourceLabel->setTextFormat(Qt::AutoText);
  WordSourceBox = Named(new QComboBox(makeGroup), "WordSourceBox");
  WordSourceBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  sourceLabel->setBuddy(WordSourceBox);
  // The narrow box may cut a long name short: its tip shows it whole.
  connect(WordSourceBox, &QComboBox::currentTextChanged, WordSourceBox,
          [this](const QString& text) { WordSourceBox->setToolTip(text); });
  CommonWordsBox = Named(new QCheckBox(tr("Common words onl&y"), makeGroup), "CommonWordsBox");
  connect(CommonWordsBox, &QCheckBox::toggled, this, [this](bool on) {
    if (CommonWordsBox->isEnabled()) commonWanted_ = on;
  });
  connect(WordSourceBox, &QComboBox::currentIndexChanged, this, [this] { ShowCommonWords(); });
  auto* freeLabel = MakeLabel(makeGroup, "FreeLettersLabel", tr("Letters by el&imination"));
  freeLabel->setTextFormat(Qt::AutoText);
  FreeLettersBox = Named(new QComboBox(makeGroup), "FreeLettersBox");
  FreeLettersBox->addItems({tr("none"), tr("one"), tr("two")});
  FreeLettersBox->setToolTip(
      tr("How many of the dice's letters the words leave out: they go on the faces left, and "
         "the puzzle names the two letters on no die."));
  freeLabel->setBuddy(FreeLettersBox);
  auto* seedLabel = MakeLabel(makeGroup, "SeedLabel", tr("See&d"));
  seedLabel->setTextFormat(Qt::AutoText);
  SeedEdit = Named(new QLineEdit(makeGroup), "SeedEdit");
  SeedEdit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), SeedEdit));
  SeedEdit->setPlaceholderText(tr("random"));
  SeedEdit->setToolTip(
      tr("Empty for a new random seed; the same seed, source and level make "
         "the same puzzle."));
  seedLabel->setBuddy(SeedEdit);
  MakePuzzleBtn = MakePageButton(makeGroup, "MakePuzzleBtn", tr("&Make Puzzle"));
  MakeUniqueBtn = MakePageButton(makeGroup, "MakeUniqueBtn", tr("Ma&ke Unique"));
  MakeBookletBtn = MakePageButton(makeGroup, "MakeBookletBtn", tr("Make Pu&zzle Booklet..."));
  ExportPdfBtn = MakePageButton(this, "ExportPdfBtn", tr("&Export PDF..."));
  PrintBtn = MakePageButton(this, "PrintBtn", tr("&Print..."));
  UseDictionaryFolder(QString::fromUtf8(solver::DictionaryFolder));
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
  for (QPushButton* button : {UsePuzzleBtn, BuiltInBtn, OpenPuzzleBtn, SavePuzzleBtn, CountBtn,
                              MakePuzzleBtn, MakeUniqueBtn, MakeBookletBtn, ExportPdfBtn, PrintBtn})
    columnWidth = std::max(columnWidth, button->sizeHint().width());
  // The group is as wide as its widest control, the word source's longest name among them, and
  // the margins the style puts around them.
  const int groupMargins =
      style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, makeGroup) +
      style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, makeGroup) +
      2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, makeGroup);
  for (QWidget* control : std::initializer_list<QWidget*>{WordSourceBox, CommonWordsBox})
    columnWidth = std::max(
        columnWidth, std::max(control->minimumWidth(), control->sizeHint().width()) + groupMargins);
  for (QWidget* control : std::initializer_list<QWidget*>{
           UsePuzzleBtn, BuiltInBtn, OpenPuzzleBtn, SavePuzzleBtn, CountBtn, CountLabel, makeGroup})
    control->setFixedWidth(columnWidth);
  // Export PDF and Print side by side where both captions fit half the column: the column then
  // fits the page's height at the window's design size.
  const int besideSpacing = gap / 2;
  const int halfWidth = (columnWidth - besideSpacing) / 2;
  const bool sideBySide =
      std::max(ExportPdfBtn->sizeHint().width(), PrintBtn->sizeHint().width()) <= halfWidth;
  for (QPushButton* button : {ExportPdfBtn, PrintBtn})
    button->setFixedWidth(sideBySide ? halfWidth : columnWidth);
  // The count fits one line of the column, and keeps its height as it follows the typing: the
  // controls below it stay put, and a change of the count lays out nothing.
  int countHeight = 0;
  for (const QString& count : {CountText(0), CountText(1), CountText(7'962'624)}) {
    CountLabel->setText(count);
    countHeight = std::max(countHeight, CountLabel->heightForWidth(columnWidth));
  }
  CountLabel->clear();
  CountLabel->setFixedHeight(countHeight);
  auto* make = new QVBoxLayout(makeGroup);
  make->setSpacing(gap / 4);
  // The level, the letters by elimination and the seed each on one row, label and control, so
  // the group takes as little height as it can: the column is as high as the page can be at the
  // window's design size.
  const auto row = [make](QWidget* label, QWidget* control, int controlStretch) {
    auto* line = new QHBoxLayout;
    line->addWidget(label, 1);
    line->addWidget(control, controlStretch);
    make->addLayout(line);
  };
  row(levelLabel, LevelBox, 2);
  for (QWidget* control :
       std::initializer_list<QWidget*>{sourceLabel, WordSourceBox, CommonWordsBox})
    make->addWidget(control);
  row(freeLabel, FreeLettersBox, 0);
  row(seedLabel, SeedEdit, 2);
  make->addSpacing(gap / 2);
  make->addWidget(MakePuzzleBtn);
  make->addWidget(MakeUniqueBtn);
  make->addWidget(MakeBookletBtn);
  buttons->addWidget(UsePuzzleBtn);
  buttons->addWidget(BuiltInBtn);
  buttons->addSpacing(gap / 2);
  buttons->addWidget(OpenPuzzleBtn);
  buttons->addWidget(SavePuzzleBtn);
  buttons->addSpacing(gap / 2);
  buttons->addWidget(CountBtn);
  buttons->addWidget(CountLabel);
  buttons->addWidget(makeGroup);
  buttons->addSpacing(gap / 2);
  auto* output = sideBySide ? static_cast<QBoxLayout*>(new QHBoxLayout)
                            : static_cast<QBoxLayout*>(new QVBoxLayout);
  if (sideBySide) output->setSpacing(besideSpacing);
  output->addWidget(ExportPdfBtn);
  output->addWidget(PrintBtn);
  buttons->addLayout(output);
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
    WireButton(this, button, handler);
  };
  wire(UsePuzzleBtn, &TPuzzlePage::UsePuzzleBtnClick);
  wire(BuiltInBtn, &TPuzzlePage::BuiltInBtnClick);
  wire(OpenPuzzleBtn, &TPuzzlePage::OpenPuzzleBtnClick);
  wire(SavePuzzleBtn, &TPuzzlePage::SavePuzzleBtnClick);
  wire(CountBtn, &TPuzzlePage::CountBtnClick);
  wire(MakePuzzleBtn, &TPuzzlePage::MakePuzzleBtnClick);
  // Return in the seed makes the puzzle, as the button does.
  connect(SeedEdit, &QLineEdit::returnPressed, MakePuzzleBtn, &QPushButton::click);
  wire(MakeUniqueBtn, &TPuzzlePage::MakeUniqueBtnClick);
  wire(MakeBookletBtn, &TPuzzlePage::MakeBookletBtnClick);
  wire(ExportPdfBtn, &TPuzzlePage::ExportPdfBtnClick);
  wire(PrintBtn, &TPuzzlePage::PrintBtnClick);
  // One check for all the changes that one event makes (a paste, an undo, a held-down key's
  // burst), run once they have arrived.
  connect(PuzzleMemo, &QPlainTextEdit::textChanged, this, [this] { PuzzleMemoChange(); });
  connect(PuzzleMemo, &TPuzzleMemo::FileDropped, this,
          [this](const QString& path) { widgets::RunGuarded([&] { OpenDroppedFile(path); }); });
  connect(&checkTimer_, &QTimer::timeout, this,
          [this] { widgets::RunGuarded([this] { RefreshCheck(); }); });
}

void TPuzzlePage::PuzzleMemoChange() {
  checkDue_ = true;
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
    // A count takes a few milliseconds at most: the count, the dice and printing follow the
    // memo as it changes.
    ShowCount();
  }
  // The label labels the memo, so it reads a single `&` as a shortcut letter: the words' own `&`
  // is doubled to stand as written.
  PuzzleCheckLabel->setText(text::CheckText(check_).replace(QLatin1Char('&'), QLatin1String("&&")));
  UsePuzzleBtn->setEnabled(check_.Usable);
  CountBtn->setEnabled(check_.Usable);
  MakeUniqueBtn->setEnabled(check_.Usable && !unique_);
  ExportPdfBtn->setEnabled(unique_);
  PrintBtn->setEnabled(unique_);
}

void TPuzzlePage::ShowCount() {
  if (!check_.Usable) {
    countedWords_.reset();
    unique_ = false;
    if (!CountLabel->text().isEmpty()) CountLabel->clear();
    shownDice_.reset();
    DrawDice();
    return;
  }
  if (countedWords_ == check_.Puzzle.Words) return;  // a comment or the layout changed
  const std::uint64_t count = solver::CountSolutions(check_.Puzzle);
  unique_ = count == 1;
  countedWords_ = check_.Puzzle.Words;
  CountLabel->setText(CountText(count));
  shownDice_ = count > 0 ? solver::FirstListedDice(check_.Puzzle) : std::nullopt;
  DrawDice();
}

void TPuzzlePage::DrawDice() {
  // Drawing the nets and laying out the table is most of what the page costs to set up: a page
  // not in front draws them once it is shown.
  diceDue_ = !isVisible();
  if (diceDue_) return;
  if (shownDice_) {
    DiceView->SetDice(*shownDice_, check_.Puzzle.Words);
  } else if (!DiceView->Dice()[0].empty()) {
    DiceView->Clear();
  }
}

void TPuzzlePage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (diceDue_) DrawDice();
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
  if (!MayReplaceMemo()) return;
  emit BuiltInRequested();
  ReplaceMemoText(QString::fromStdString(solver::PuzzleText(solver::BuiltInPuzzle())));
  MarkSaved(QString());
  RefreshCheck();
}

void TPuzzlePage::MarkSaved(const QString& path) {
  PuzzleMemo->document()->setModified(false);
  fileName_ = path.isEmpty() ? QString() : QFileInfo(path).fileName();
  diskPath_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
  diskHash_ = path.isEmpty() ? QByteArray() : DiskHash(path);
}

QByteArray TPuzzlePage::DiskHash(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Past the largest file the page reads, a file has changed whatever it holds.
  return QCryptographicHash::hash(file.read(platform::MaxTextFileBytes + 1),
                                  QCryptographicHash::Sha256);
}

bool TPuzzlePage::MayOverwrite(const QString& path) {
  if (diskPath_.isEmpty() || QFileInfo(path).absoluteFilePath() != diskPath_) return true;
  // A file gone since has nothing in it to lose; one that reads as it was written has not changed.
  if (!QFileInfo::exists(path) || DiskHash(path) == diskHash_) return true;
  return platform::AskToOverwrite(
             tr("\"%1\" has changed on disk since it was opened or saved here. Overwrite it with "
                "the words in the box?")
                 .arg(platform::ShownFileName(path))
                 .toStdString()) == platform::TOverwriteAnswer::Overwrite;
}

bool TPuzzlePage::HasUnsavedChanges() const { return PuzzleMemo->document()->isModified(); }

bool TPuzzlePage::MayReplaceMemo() {
  if (!HasUnsavedChanges()) return true;
  switch (platform::AskAboutUnsavedChanges(
      tr("The puzzle words have changes that are not saved. Save them first?").toStdString())) {
    case platform::TUnsavedAnswer::Save:
      return SaveMemo();
    case platform::TUnsavedAnswer::Discard:
      return true;
    case platform::TUnsavedAnswer::Cancel:
      return false;
  }
  return false;
}

QString TPuzzlePage::OpenPuzzleFile(const QString& path) {
  const platform::TTextFileRead file = platform::ReadTextFile(path);
  if (!file.Ok) return file.Problem;
  RememberFolder(QFileInfo(path).absolutePath());
  ReplaceMemoText(file.Text);
  MarkSaved(path);
  RefreshCheck();
  return QString();
}

bool TPuzzlePage::OpenDroppedFile(const QString& path) {
  if (!MayReplaceMemo()) return false;
  const QString problem = OpenPuzzleFile(path);
  if (problem.isEmpty()) return true;
  platform::ShowWarning(problem.toStdString());
  return false;
}

QString TPuzzlePage::ExamplesFolder() {
  const QString folder = QStringLiteral("quillor/examples");
  const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation, folder,
                                                   QStandardPaths::LocateDirectory);
  if (!installed.isEmpty()) return installed;
  // An installation under a prefix that the desktop's data folders do not name.
  const QString beside = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                         QLatin1String("/../share/") + folder);
  if (QFileInfo(beside).isDir()) return beside;
  // A run from the build tree.
  const QString source = QStringLiteral(QUILLOR_SOURCE_EXAMPLES);
  return QFileInfo(source).isDir() ? source : QString();
}

void TPuzzlePage::OpenPuzzleBtnClick() {
  if (!MayReplaceMemo()) return;
  platform::TFileQuestion question{
      platform::TFileDialog::Open, tr("Open Puzzle"), folder_, FileFilter(), QString(), {}};
  if (const QString examples = ExamplesFolder(); !examples.isEmpty()) question.Places << examples;
  const QString path = platform::AskFileName(question);
  if (path.isEmpty()) return;
  const QString problem = OpenPuzzleFile(path);
  if (!problem.isEmpty()) platform::ShowWarning(problem.toStdString());
}

void TPuzzlePage::SavePuzzleBtnClick() { SaveMemo(); }

// A draft is saved as it stands, comments and layout included, with a warning that says what
// is still wrong with it.
bool TPuzzlePage::SaveMemo() {
  QString text = PuzzleMemo->toPlainText();
  if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
  const QString name = fileName_.isEmpty() ? tr("puzzle.quillor") : fileName_;
  const QString path = SaveAs(
      tr("Save Puzzle"), name, FileFilter(), QLatin1String(PuzzleSuffix),
      [&text](const QString& path) { return platform::WriteTextFile(path, text); },
      [this](const QString& path) { return MayOverwrite(path); });
  if (path.isEmpty()) return false;
  MarkSaved(path);
  const solver::TPuzzleCheck& check = MemoCheck();
  if (!check.Usable) {
    platform::ShowWarning(tr("\"%1\" is saved, but it is not yet a usable puzzle: %2")
                              .arg(platform::ShownFileName(path), text::CheckText(check))
                              .toStdString());
  }
  return true;
}

QString TPuzzlePage::SaveAs(const QString& title, const QString& name, const QString& filter,
                            const QString& suffix,
                            const std::function<QString(const QString& path)>& write,
                            const std::function<bool(const QString& path)>& mayWrite) {
  const platform::TFileQuestion question{
      platform::TFileDialog::Save, title, QDir(folder_).filePath(name), filter, suffix, {}};
  const QString path = platform::AskFileName(question);
  if (path.isEmpty() || (mayWrite && !mayWrite(path))) return QString();
  widgets::TWaitCursor wait;
  const QString problem = write(path);
  if (!problem.isEmpty()) {
    platform::ShowWarning(problem.toStdString());
    return QString();
  }
  RememberFolder(QFileInfo(path).absolutePath());
  return path;
}

void TPuzzlePage::RememberFolder(const QString& folder) {
  if (folder == folder_) return;
  folder_ = folder;
  Settings().setValue(QLatin1String(FolderSetting), folder_);
}

void TPuzzlePage::CountBtnClick() {
  MemoCheck();
  widgets::TWaitCursor wait;
  countedWords_.reset();
  ShowCount();
}

void TPuzzlePage::UseDictionaryFolder(const QString& folder) {
  const QSignalBlocker quiet(WordSourceBox);
  WordSourceBox->clear();
  const std::string dictionaries = QFile::encodeName(folder).toStdString();
  for (const solver::TWordList& list : solver::InstalledWordLists(dictionaries)) {
    WordSourceBox->addItem(ShownListName(list.Name), QString::fromStdString(list.Path));
    const std::optional<std::string> common =
        solver::InstalledCommonList(list.FileName, dictionaries);
    if (common) {
      WordSourceBox->setItemData(WordSourceBox->count() - 1, QString::fromStdString(*common),
                                 CommonListRole);
    }
  }
  if (WordSourceBox->count() == 0) {
    // Says what to install, and cannot be chosen.
    WordSourceBox->addItem(tr("No dictionary installed (package wamerican)"));
    if (auto* model = qobject_cast<QStandardItemModel*>(WordSourceBox->model()))
      model->item(0)->setEnabled(false);
  }
  WordSourceBox->addItem(tr("Words in the box"), QString());
  WordSourceBox->setCurrentIndex(
      WordSourceBox->itemData(0).toString().isEmpty() ? WordSourceBox->count() - 1 : 0);
  WordSourceBox->setToolTip(WordSourceBox->currentText());
  // The box shows its longest name whole, and so does its drop-down: the box is given that
  // width, and the layout makes the column wide enough for it.
  const int nameWidth = WordSourceBox->view()->sizeHintForColumn(0);
  WordSourceBox->view()->setMinimumWidth(nameWidth + fontMetrics().averageCharWidth() * 2);
  WordSourceBox->setMinimumContentsLength(0);
  int longest = 0;
  for (int i = 0; i < WordSourceBox->count(); ++i)
    longest = std::max(longest,
                       WordSourceBox->fontMetrics().horizontalAdvance(WordSourceBox->itemText(i)));
  QStyleOptionComboBox option;
  option.initFrom(WordSourceBox);
  const QSize box = WordSourceBox->style()->sizeFromContents(
      QStyle::CT_ComboBox, &option, QSize(longest, WordSourceBox->fontMetrics().height()),
      WordSourceBox);
  WordSourceBox->setMinimumWidth(box.width());
  ShowCommonWords();
}

void TPuzzlePage::ShowCommonWords() {
  const QString list = WordSourceBox->currentData().toString();
  const bool available = !WordSourceBox->currentData(CommonListRole).toString().isEmpty();
  const QSignalBlocker quiet(CommonWordsBox);
  CommonWordsBox->setEnabled(available);
  CommonWordsBox->setChecked(available && commonWanted_);
  if (available) {
    CommonWordsBox->setToolTip(
        tr("Only words that the small list of this language, %1, also has: no rare words.")
            .arg(QFileInfo(WordSourceBox->currentData(CommonListRole).toString()).fileName()));
  } else if (list.isEmpty()) {
    CommonWordsBox->setToolTip(tr("The words in the box are taken as they are typed."));
  } else if (const std::optional<solver::TCommonList> common = solver::CommonListOf(
                 QFile::encodeName(QFileInfo(list).fileName()).toStdString())) {
    CommonWordsBox->setToolTip(tr("Needs the list of common words of this language: install the "
                                  "package %1.")
                                   .arg(QString::fromStdString(common->Package)));
  } else {
    CommonWordsBox->setToolTip(tr("No list of common words is known for this language."));
  }
}

std::optional<std::vector<std::string>> TPuzzlePage::SourceWords() const {
  widgets::TWaitCursor wait;
  const QString path = WordSourceBox->currentData().toString();
  if (path.isEmpty()) return MemoWords(PuzzleMemo->toPlainText());
  auto words = solver::ReadWordList(path.toStdString());
  if (!words) {
    platform::ShowWarning(tr("The word list %1 cannot be read.").arg(path).toStdString());
    return words;
  }
  if (!CommonWordsBox->isChecked()) return words;
  const QString commonPath = WordSourceBox->currentData(CommonListRole).toString();
  const auto common = solver::ReadWordList(commonPath.toStdString());
  if (!common) {
    platform::ShowWarning(tr("The word list %1 cannot be read.").arg(commonPath).toStdString());
    return std::nullopt;
  }
  return solver::CommonWords(*words, *common);
}

std::optional<std::uint32_t> TPuzzlePage::ChosenSeed() const {
  if (SeedEdit->text().isEmpty()) return QRandomGenerator::global()->generate();
  bool ok = false;
  const std::uint32_t seed = SeedEdit->text().toUInt(&ok);
  if (ok) return seed;
  platform::ShowWarning(
      tr("The seed is a whole number from 0 to %1.").arg(UINT32_MAX).toStdString());
  return std::nullopt;
}

std::string TPuzzlePage::SourceName() const {
  const QString path = WordSourceBox->currentData().toString();
  return path.isEmpty() ? std::string(MemoSourceName) : QFileInfo(path).fileName().toStdString();
}

void TPuzzlePage::MakePuzzleBtnClick() {
  if (!MayReplaceMemo()) return;
  const std::optional<std::uint32_t> seed = ChosenSeed();
  if (!seed) return;
  const auto level = static_cast<solver::TLevel>(LevelBox->currentIndex());
  const solver::TMakeRequest request{level, FreeLettersBox->currentIndex()};
  const bool commonOnly = CommonWordsBox->isChecked();
  const std::optional<std::vector<std::string>> words = SourceWords();
  if (!words) return;
  // Most makes take milliseconds; an odd word list can take seconds, and may be stopped.
  const std::optional<solver::TMadePuzzle> stoppable = widgets::RunBusyResult(
      this, tr("Making a puzzle of level %1...").arg(LevelBox->currentText()),
      [&](std::stop_token stop) { return solver::MakePuzzle(*words, request, *seed, stop); });
  if (!stoppable) return;  // stopped: the memo stays as it was
  const solver::TMadePuzzle& made = *stoppable;
  if (made.Problem == solver::TMadePuzzle::TProblem::Stopped) return;
  if (const QString problem = MadeProblem(made, level, *seed); !problem.isEmpty()) {
    platform::ShowWarning(problem.toStdString());
    return;
  }
  // The file's form: the line "without:" when some letter is free.
  ReplaceMemoText(
      QString::fromStdString(solver::MadeComment(made.Level, made.Seed, SourceName(), commonOnly) +
                             '\n' + solver::PuzzleText(made.Puzzle)));
  RefreshCheck();
  SeedEdit->setText(QString::number(made.Seed));
}

void TPuzzlePage::MakeBookletBtnClick() {
  const std::optional<std::uint32_t> seed = ChosenSeed();
  if (!seed) return;
  const std::optional<TBookletChoice> choice = AskBooklet(this, {bookletPuzzles_, bookletNets_});
  if (!choice) return;
  bookletPuzzles_ = choice->Puzzles;
  bookletNets_ = choice->Nets;
  const auto level = static_cast<solver::TLevel>(LevelBox->currentIndex());
  const solver::TMakeRequest request{level, FreeLettersBox->currentIndex()};
  const bool commonOnly = CommonWordsBox->isChecked();
  const std::optional<std::vector<std::string>> words = SourceWords();
  if (!words) return;
  const QString path = platform::AskFileName({platform::TFileDialog::Save,
                                              tr("Make Booklet"),
                                              QDir(folder_).filePath(tr("booklet.pdf")),
                                              tr("PDF files (*.pdf)"),
                                              QStringLiteral("pdf"),
                                              {}});
  if (path.isEmpty()) return;
  const std::string source = SourceName();
  struct TBookletWork {
    sheet::TBookletMade Made;
    sheet::TBookletResult Pdf;
  };
  // The making and the drawing may each take seconds for many puzzles, and may be stopped; the
  // file is written here, once the booklet is whole.
  const std::optional<TBookletWork> done = widgets::RunBusyResult(
      this,
      tr("Making a booklet of %1 puzzles of level %2...")
          .arg(choice->Puzzles)
          .arg(LevelBox->currentText()),
      [&](std::stop_token stop) {
        TBookletWork work;
        work.Made = sheet::MakeBookletPuzzles(*words, request, *seed, choice->Puzzles, source,
                                              commonOnly, stop);
        if (work.Made.Failed.Problem != solver::TMadePuzzle::TProblem::None) return work;
        sheet::TBookletOptions options;
        options.Source = work.Made.Source;
        options.Nets = choice->Nets;
        work.Pdf = sheet::BookletPdf(work.Made.Puzzles, options, stop);
        return work;
      });
  if (!done) return;  // stopped: no file
  const solver::TMadePuzzle& failed = done->Made.Failed;
  if (failed.Problem != solver::TMadePuzzle::TProblem::None) {
    const QString problem =
        MadeProblem(failed, level, *seed + static_cast<std::uint32_t>(done->Made.Puzzles.size()));
    if (!problem.isEmpty()) platform::ShowWarning(problem.toStdString());
    return;
  }
  QString problem = done->Pdf.Problem;
  if (done->Pdf.Outcome == sheet::TBookletResult::TOutcome::Stopped) return;
  if (done->Pdf.Outcome == sheet::TBookletResult::TOutcome::Done)
    problem = platform::WriteWholeFile(path, done->Pdf.Pdf);
  if (!problem.isEmpty()) {
    platform::ShowWarning(problem.toStdString());
    return;
  }
  RememberFolder(QFileInfo(path).absolutePath());
}

void TPuzzlePage::MakeUniqueBtnClick() {
  if (!MemoCheck().Usable) return;
  const solver::TPuzzle puzzle = MemoCheck().Puzzle;
  const std::optional<std::vector<std::string>> words = SourceWords();
  if (!words) return;
  const std::optional<solver::TMadeUnique> stoppable = widgets::RunBusyResult(
      this, tr("Looking for words that leave one solution..."),
      [&](std::stop_token stop) { return solver::MakeUnique(puzzle, *words, stop); });
  if (!stoppable) return;  // stopped: the memo stays as it was
  const solver::TMadeUnique& made = *stoppable;
  const QString open =
      tr("Letters that can stand on more than one die: %1.").arg(LettersListed(made.OpenLetters));
  switch (made.Outcome) {
    case solver::TMadeUnique::TOutcome::Unique: {
      QString text = PuzzleMemo->toPlainText();
      if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
      for (const std::string& word : made.Added)
        text += QString::fromStdString(word) + QLatin1Char('\n');
      ReplaceMemoText(text);
      RefreshCheck();
      platform::ShowMessage(
          (open + QLatin1Char(' ') + tr("Added: %1.").arg(Listed(made.Added))).toStdString());
      return;
    }
    case solver::TMadeUnique::TOutcome::AlreadyUnique:
      platform::ShowMessage(tr("This puzzle has exactly one solution already.").toStdString());
      return;
    case solver::TMadeUnique::TOutcome::NoSolution:
      platform::ShowWarning(
          (made.Conflict ? tr("No solution: %1.").arg(text::ContradictionLine(*made.Conflict))
                         : tr("No solution."))
              .toStdString());
      return;
    case solver::TMadeUnique::TOutcome::NotUsable:
    case solver::TMadeUnique::TOutcome::Stopped:
      return;
    case solver::TMadeUnique::TOutcome::NotFound:
      platform::ShowWarning((open + QLatin1Char(' ') +
                             tr("No words of this source found that leave exactly one solution."))
                                .toStdString());
      return;
  }
}

void TPuzzlePage::ExportPdfBtnClick() {
  const solver::TPuzzleCheck& check = MemoCheck();
  if (!unique_) return;
  const QString name =
      fileName_.isEmpty() ? tr("puzzle.pdf") : QFileInfo(fileName_).completeBaseName() + ".pdf";
  SaveAs(tr("Export PDF"), name, tr("PDF files (*.pdf)"), QStringLiteral("pdf"),
         [&check](const QString& path) {
           return sheet::WritePuzzlePdf(path, check.Puzzle, sheet::TSheetOptions{});
         });
}

void TPuzzlePage::PrintBtnClick() {
  const solver::TPuzzleCheck& check = MemoCheck();
  if (!unique_) return;
  const solver::TPuzzle puzzle = check.Puzzle;
  QPrinter printer(QPrinter::HighResolution);
  if (!printer.pageLayout().isValid())
    printer.setPageLayout(sheet::DefaultPageLayout(sheet::DefaultPageSize(QLocale())));
  QPrintPreviewDialog preview(&printer, this);
  QString problem;
  // The preview paints again on every change of its settings: explain once for all of them.
  const solver::TExplanation explanation = solver::Explain(puzzle);
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [&problem, &puzzle, &explanation](QPrinter* device) {
            problem = sheet::WritePuzzleSheet(*device, puzzle, explanation, sheet::TSheetOptions{});
          });
  preview.exec();
  if (!problem.isEmpty()) platform::ShowWarning(problem.toStdString());
}

}  // namespace window
