#include "window/U_Quillor2.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QScreen>
#include <QVBoxLayout>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "combo/UcomboV2.h"
#include "lib/TovanUtils.h"
#include "platform/Format.h"
#include "widgets/Accessibility.h"
#include "widgets/Application.h"
#include "widgets/Button.h"
#include "widgets/Contrast.h"
#include "widgets/Fonts.h"
#include "widgets/FrameExtents.h"
#include "widgets/FramePacer.h"
#include "widgets/MaximumSizeBound.h"
#include "widgets/PaintHold.h"
#include "widgets/Placement.h"
#include "widgets/StepInputLock.h"
#include "widgets/Translations.h"
#include "window/IntroductionText.h"
#include "window/PageControls.h"
#include "window/PlayPage.h"
#include "window/PuzzlePage.h"
#include "window/SolverLines.h"
#include "window/StepByStepPage.h"
#include "window/StepOutcome.h"

namespace U_Quillor2 {

TForm1* Form1 = nullptr;

namespace {

using window::Named;

const QColor PaleYellow(255, 255, 221);
const QColor Blue(0, 0, 255);
// The text colour that goes with the pale yellow, whatever the palette.
const QColor DarkText(0, 0, 0);

constexpr int WindowLeft = 505;
constexpr int WindowTop = 206;
constexpr int ClientWidth = 1234;
constexpr int ClientHeight = 691;
constexpr int FooterHeight = 23;
// How long the window waits for a window manager to say what frame it will draw.
constexpr std::chrono::milliseconds FrameRequestTimeout(200);
// The page area at design: the solver page's controls all lie inside it.
constexpr int PageWidth = 1226;
constexpr int PageHeight = 633;

const char* const OriginalCaption = QT_TRANSLATE_NOOP("U_Quillor2::TForm1", "Original");
const char* const PrunedCaption = QT_TRANSLATE_NOOP("U_Quillor2::TForm1", "Pruned");
// The cleaned counts' caption before any run.
const char* const CleanedCaption = QT_TRANSLATE_NOOP("U_Quillor2::TForm1", "Cleaned");
const char* const TimingPattern = QT_TRANSLATE_NOOP("U_Quillor2::TForm1", "%1  %2 seconds");

QString Tr(const char* text) { return TForm1::tr(text); }

// A control placed at its design position and size inside its parent.
template <typename Widget>
Widget* Placed(Widget* widget, const char* name, int left, int top, int width, int height) {
  widget->setGeometry(left, top, width, height);
  return Named(widget, name);
}

widgets::TLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width,
                           int height, const QString& caption,
                           widgets::TLabel::Sizing sizing = widgets::TLabel::Sizing::AutoSize,
                           bool wordWrap = false) {
  auto* label =
      Placed(new widgets::TLabel(parent, "", sizing, wordWrap), name, left, top, width, height);
  label->SetCaption(caption.toStdString());
  return label;
}

// A count label keeps one size while its caption changes many times in a step (a label that
// changes size makes the window work out again which controls cover which). The size is the
// design size, widened where the font at hand needs more room for its words or a five-digit count.
widgets::TLabel* MakeCountLabel(QWidget* parent, const char* name, int left, int top, int width,
                                const QString& caption) {
  const QFontMetrics metrics(parent->font());
  for (const QString& text : {caption, Tr(OriginalCaption), Tr(PrunedCaption), QString("00000")}) {
    width = std::max(width, metrics.horizontalAdvance(text));
  }
  return MakeLabel(parent, name, left, top, width, 17, caption, widgets::TLabel::Sizing::Fixed);
}

widgets::TLabel* MakeHeading(QWidget* parent, const char* name, int left, int top, int width,
                             const QString& caption) {
  auto* label = MakeLabel(parent, name, left, top, width, 17, "");
  // A substitute font that runs wider than the design is narrowed to the design width, so the
  // heading does not run under the step's control beside it.
  label->setFont(widgets::FittedToWidth(widgets::PixelFont("Tahoma", 14, true), caption, width));
  widgets::SetFixedColours(label, QPalette::Window, PaleYellow, QPalette::WindowText, DarkText);
  label->SetCaption(caption.toStdString());
  return label;
}

widgets::TListBox* MakeListBox(QWidget* parent, const char* name, int left, int top, int width,
                               int height, const QString& accessibleName) {
  auto* list = Placed(new widgets::TListBox(parent), name, left, top, width, height);
  list->setAccessibleName(accessibleName);
  return list;
}

// The caption's `&` marks its shortcut letter, underlined as the desktop shows mnemonics; Alt with
// that letter clicks the button. A screen reader reads the caption without the `&` and hears the
// shortcut as the button's key binding.
QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const QString& caption) {
  auto* button = Placed(new widgets::TButton(caption, parent), name, left, top, width, height);
  button->setFont(widgets::PixelFont("Tahoma", 14, true));
  button->setAutoDefault(false);
  return button;
}

std::array<int, solver::DieCount> Counts(
    const std::array<widgets::TListBox*, solver::DieCount>& lists) {
  std::array<int, solver::DieCount> counts{};
  for (std::size_t d = 0; d < lists.size(); ++d) counts[d] = lists[d]->Items().Count();
  return counts;
}
}  // namespace

TForm1::TForm1(QWidget* parent) : widgets::TForm(parent) {
  setObjectName("Form1");
  setWindowTitle(tr("Quillor Version 2.0"));
  setFont(widgets::PixelFont("Tahoma", 14));
  move(WindowLeft, WindowTop);
  resize(ClientWidth, ClientHeight);
  new widgets::TMaximumSizeBound(this, QSize(ClientWidth, ClientHeight));
  setAcceptDrops(true);
  CreateControls();
  WireHandlers();
}

// The controls are created in tab order within each parent, so the focus chain that Qt builds
// from creation order is the window's tab order.
void TForm1::CreateControls() {
  using Sizing = widgets::TLabel::Sizing;

  StaticText1 = Named(new QLabel(this), "StaticText1");
  StaticText1->setTextFormat(Qt::PlainText);
  StaticText1->setText(tr("Copyright \u00A9 2026 The Quillor developers   quillor.example"));
  StaticText1->setAlignment(Qt::AlignCenter);
  StaticText1->setFont(widgets::PixelFont("Arial", 17, false, true));
  StaticText1->setFixedHeight(FooterHeight);
  StaticText1->setAutoFillBackground(true);
  StaticText1->setCursor(Qt::PointingHandCursor);
  StaticText1->setFocusPolicy(Qt::NoFocus);
  // Blue where it is readable on the window's colour, as on a light palette.
  widgets::KeepReadable(StaticText1, QPalette::WindowText, Blue, QPalette::Window);

  PageControl1 = Named(new widgets::TPageControl(this), "PageControl1");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(PageControl1, 1);
  layout->addWidget(StaticText1);

  TabSheet1 = Named(new QWidget, "TabSheet1");
  PageControl1->addTab(TabSheet1, tr("  Introduction  "));
  Memo2 = Named(new widgets::TMemo(TabSheet1), "Memo2");
  Memo2->setAccessibleName(tr("Introduction"));
  Memo2->setFont(widgets::PixelFont("Arial", 20));
  widgets::SetFixedColours(Memo2, QPalette::Base, PaleYellow, QPalette::Text, DarkText);
  Memo2->SetWordWrap(true);
  Memo2->SetText(window::IntroductionText());
  auto* introLayout = new QVBoxLayout(TabSheet1);
  introLayout->setContentsMargins(0, 0, 0, 0);
  introLayout->addWidget(Memo2);

  TabSheet2 = Named(new QWidget, "TabSheet2");
  PageControl1->AddScrollingPage(TabSheet2, tr("  The Solver"), QSize(PageWidth, PageHeight));
  QWidget* page = TabSheet2;

  Label1 = MakeCountLabel(page, "Label1", 619, 326, 44, tr("Original"));
  Label2 = MakeCountLabel(page, "Label2", 755, 323, 44, tr("Original"));
  Label3 = MakeCountLabel(page, "Label3", 619, 504, 44, tr("Original"));
  Label4 = MakeCountLabel(page, "Label4", 755, 504, 44, tr("Original"));
  Label5 = MakeCountLabel(page, "Label5", 683, 326, 48, tr("Cleaned"));
  Label6 = MakeCountLabel(page, "Label6", 819, 323, 48, tr("Cleaned"));
  Label7 = MakeCountLabel(page, "Label7", 683, 504, 48, tr("Cleaned"));
  Label8 = MakeCountLabel(page, "Label8", 817, 504, 48, tr("Cleaned"));
  Label12 = MakeHeading(page, "Label12", 608, 58, 463,
                        tr("2. Make combinations of possible letters per die using ALLOWED list"));
  Label13 = MakeHeading(page, "Label13", 608, 101, 406,
                        tr("3. Delete not allowed combinations with NOT ALLOWED list"));
  Label14 = MakeLabel(page, "Label14", 157, 15, 153, 34,
                      tr("NOT Allowed on same die as index letter"), Sizing::AutoSize, true);
  Label15 = MakeLabel(page, "Label15", 361, 15, 141, 34, tr("ALLOWED on same die as index ketter"),
                      Sizing::AutoSize, true);
  Label16 = MakeHeading(page, "Label16", 608, 21, 431,
                        tr("1. Select a word for initial dice assignment (quickest listed first)"));
  Label17 = MakeLabel(page, "Label17", 120, 520, 217, 33,
                      tr("First letter= index, Following letters are NOT allowed on the same die"),
                      Sizing::AutoSize, true);
  Label10 = MakeLabel(page, "Label10", 360, 520, 217, 33,
                      tr("First letter= index, Following letters are allowed on the same die"),
                      Sizing::AutoSize, true);
  Label11 = MakeLabel(page, "Label11", 638, 182, 66, 17, tr("Die 1 faces"));
  Label19 = MakeLabel(page, "Label19", 640, 360, 66, 17, tr("Die 3 faces"));
  Label20 = MakeLabel(page, "Label20", 776, 360, 66, 17, tr("Die 4 faces"));
  Label9 = MakeLabel(page, "Label9", 776, 182, 66, 17, tr("Die 2 faces"));
  Label21 = MakeHeading(
      page, "Label21", 608, 149, 476,
      tr("4. Find the set of four die face letters covering all letters in the words "));
  Label22 =
      MakeLabel(page, "Label22", 21, 18, 81, 34, tr("Words to be cast"), Sizing::AutoSize, true);
  Label23 = MakeLabel(page, "Label23", 1040, 438, 40, 17, tr("Timing"));
  Label24 = MakeLabel(page, "Label24", 1024, 182, 53, 17, tr("Solution "));

  WordListBox = MakeListBox(page, "WordListBox", 21, 55, 106, 295, tr("Words to be cast"));
  UnSharedListBox = MakeListBox(page, "UnSharedListBox", 146, 56, 180, 457,
                                tr("Letters NOT allowed on the same die as the index letter"));
  SharedListBox = MakeListBox(page, "SharedListBox", 353, 56, 232, 457,
                              tr("Letters allowed on the same die as the index letter"));
  ListBox4 = MakeListBox(page, "ListBox4", 619, 199, 104, 127, tr("Die 1 faces"));
  ListBox5 = MakeListBox(page, "ListBox5", 755, 199, 104, 127, tr("Die 2 faces"));
  ListBox6 = MakeListBox(page, "ListBox6", 621, 377, 104, 127, tr("Die 3 faces"));
  ListBox7 = MakeListBox(page, "ListBox7", 757, 377, 104, 127, tr("Die 4 faces"));
  FindDiceBtn = MakeButton(page, "FindDiceBtn", 1087, 137, 114, 33, tr("&Find Solution"));
  ListBox8 = MakeListBox(page, "ListBox8", 944, 199, 257, 226, tr("Solution"));
  ComboBtn = MakeButton(page, "ComboBtn", 1087, 50, 114, 33, tr("&Combinations"));
  PruneBtn = MakeButton(page, "PruneBtn", 1087, 93, 114, 32, tr("C&lean"));
  ComboBox1 = Placed(new widgets::TComboBox(page), "ComboBox1", 1087, 17, 116, 25);
  ComboBox1->setFont(widgets::PixelFont("Tahoma", 14, true));
  ComboBox1->setAccessibleName(tr("Starting word"));
  Label16->setBuddy(ComboBox1);  // a screen reader reads the step-1 heading as its label
  Memo1 = Placed(new widgets::TMemo(page), "Memo1", 952, 463, 249, 161);
  Memo1->setAccessibleName(tr("Timing"));
  Memo1->SetWordWrap(true);

  TabSheet3 = new TPuzzlePage(this, Puzzle);
  PageControl1->AddScrollingPage(TabSheet3, TPuzzlePage::Caption(), QSize(PageWidth, PageHeight));
  TabSheet4 = new TStepByStepPage(this, Puzzle);
  PageControl1->AddScrollingPage(TabSheet4, TStepByStepPage::Caption(),
                                 QSize(PageWidth, PageHeight));
  TabSheet5 = new TPlayPage(this, Puzzle);
  PageControl1->AddScrollingPage(TabSheet5, TPlayPage::Caption(), QSize(PageWidth, PageHeight));

  PageControl1->SetCurrentPage(TabSheet1);
}

// A control that is disabled starts nothing, whatever signal still reaches it: a step's lock
// disables the controls while the step runs.
void TForm1::WireHandlers() {
  const auto wire = [this](auto* control, auto signal, void (TForm1::*handler)()) {
    connect(control, signal, this, [this, control, handler] {
      if (!control->isEnabled()) return;
      widgets::RunGuarded([=, this] { (this->*handler)(); });
    });
  };
  wire(ComboBox1, &QComboBox::activated, &TForm1::ComboBox1Change);
  wire(ComboBtn, &QPushButton::clicked, &TForm1::ComboBtnClick);
  wire(PruneBtn, &QPushButton::clicked, &TForm1::PruneBtnClick);
  wire(FindDiceBtn, &QPushButton::clicked, &TForm1::FindDiceBtnClick);
  // What the user chose on the page "  Your Puzzle".
  connect(TabSheet3, &TPuzzlePage::UseRequested, this, [this](const solver::TPuzzle& puzzle) {
    UsePuzzle(puzzle);
    PageControl1->SetCurrentPage(TabSheet2);
  });
  connect(TabSheet3, &TPuzzlePage::BuiltInRequested, this,
          [this] { UsePuzzle(solver::BuiltInPuzzle()); });
}

std::array<widgets::TListBox*, solver::DieCount> TForm1::DieLists() const {
  return {ListBox4, ListBox5, ListBox6, ListBox7};
}

std::array<widgets::TLabel*, solver::DieCount> TForm1::OriginalCountLabels() const {
  return {Label1, Label2, Label3, Label4};
}

std::array<widgets::TLabel*, solver::DieCount> TForm1::CleanedCountLabels() const {
  return {Label5, Label6, Label7, Label8};
}

void TForm1::FormShow() {
  WordListBox->Items().Assign(Puzzle.Words);
  BuildNotAllowedList();
  BuildAllowedList();
  ComboBox1->Clear();
  for (const std::string& word : solver::StartingWordOrder(Puzzle, Relations)) {
    ComboBox1->AddItem(word);
  }
  ComboBox1->setCurrentIndex(-1);
  ComboBtn->setEnabled(false);
  PruneBtn->setEnabled(false);
  FindDiceBtn->setEnabled(false);
}

void TForm1::UsePuzzle(const solver::TPuzzle& puzzle) {
  // The puzzle in use is always one the check accepts: its words distinct, its letters theirs.
  if (!solver::IsUsable(puzzle)) throw std::invalid_argument("Not a usable puzzle");
  Puzzle = puzzle;
  // Empties the die lists, the listing and the memo and resets the count labels; FormShow then
  // rebuilds the lists and disables the step buttons.
  ComboBox1Change();
  for (widgets::TLabel* label : CleanedCountLabels())
    label->SetCaption(tr(CleanedCaption).toStdString());
  FormShow();
  TabSheet4->SetPuzzle(Puzzle);
  TabSheet5->SetPuzzle(Puzzle);
}

QString TForm1::OpenAtStart(const QString& path) {
  QString problem = TabSheet3->OpenPuzzleFile(path);
  if (!problem.isEmpty()) return problem;
  if (TabSheet3->MemoCheck().Usable) UsePuzzle(TabSheet3->MemoCheck().Puzzle);
  PageControl1->SetCurrentPage(TabSheet3);
  return problem;
}

void TForm1::closeEvent(QCloseEvent* event) {
  bool mayClose = true;
  widgets::RunGuarded([&] { mayClose = TabSheet3->MayReplaceMemo(); });
  if (mayClose) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (!window::TPuzzleMemo::DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  const QString path = window::TPuzzleMemo::DroppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  widgets::RunGuarded([&] {
    if (TabSheet3->OpenDroppedFile(path)) PageControl1->SetCurrentPage(TabSheet3);
  });
}

void TForm1::DoShow() {
  const std::optional<QMargins> frame = widgets::RequestFrameExtents(this, FrameRequestTimeout);
  frameAsked_ = frame.has_value();
  PlaceOnScreen(frame);
  widgets::RunGuarded([this] { FormShow(); });
}

// The stored place and size hold where the window fits the available area of its screen;
// otherwise the window moves, and shrinks where it must, just enough to lie inside. The window
// is placed by its outer rectangle, the frame that a window manager draws included, so the title
// bar lies on the screen too. Before the window is mapped its frame is asked of the window
// manager; where none answers, the frame is taken as none until the window is first exposed.
// Where the window must move, its client area is set, which the window system places exactly.
void TForm1::PlaceOnScreen(const std::optional<QMargins>& askedFrame) {
  const QRect client = geometry();
  QRect outer = frameGeometry();
  QMargins frame(client.left() - outer.left(), client.top() - outer.top(),
                 outer.right() - client.right(), outer.bottom() - client.bottom());
  if (askedFrame) {
    frame = *askedFrame;
    outer = QRect(outer.topLeft(), client.size().grownBy(frame));
  }
  QScreen* target = QGuiApplication::screenAt(outer.center());
  if (target == nullptr) target = screen();
  if (target == nullptr) return;
  const QRect placed = widgets::PlaceInArea(outer, target->availableGeometry());
  if (placed == outer) return;
  setGeometry(placed - frame);
}

// The window's contents first reach the screen. Where the window manager did not answer the
// request for its frame, the frame is known by now, so the window is placed again counting it.
// And where no activation has come by now, the introduction is reflowed here, so it reads as
// paragraphs from the first frame even where the compositor never activates the window (a
// headless Wayland compositor without a seat). FormActivate still runs at the first activation;
// on text already reflowed it changes nothing and writes nothing.
void TForm1::DoFirstExpose() {
  if (!frameAsked_ && frameGeometry().contains(geometry())) PlaceOnScreen(std::nullopt);
  if (!Activated()) TovanUtils::ReformatMemo(*Memo2);
}

void TForm1::DoActivate() {
  widgets::RunGuarded([this] { FormActivate(); });
}

void TForm1::FormActivate() { TovanUtils::ReformatMemo(*Memo2); }

void TForm1::BuildNotAllowedList() {
  Relations = solver::Relate(Puzzle);
  UnSharedListBox->Items().Assign(window::NotAllowedLines(Puzzle));
}

void TForm1::BuildAllowedList() { SharedListBox->Items().Assign(window::AllowedLines(Relations)); }

void TForm1::ComboBox1Change() {
  Memo1->Clear();
  for (widgets::TListBox* list : {ListBox4, ListBox5, ListBox6, ListBox7, ListBox8}) {
    list->Items().Clear();
  }
  DieSets = {};
  DiceWord.clear();
  for (widgets::TLabel* label : OriginalCountLabels()) {
    label->SetCaption(tr(OriginalCaption).toStdString());
  }
  for (widgets::TLabel* label : CleanedCountLabels()) {
    label->SetCaption(tr(PrunedCaption).toStdString());
  }
  ComboBtn->setEnabled(true);
  PruneBtn->setEnabled(false);
  FindDiceBtn->setEnabled(false);
  // The outcomes the buttons told belong to the previous run.
  for (QWidget* button : {ComboBtn, PruneBtn, FindDiceBtn}) widgets::ClearAnnouncement(button);
}

void TForm1::ComboBtnClick() {
  // The die lists take their lines die by die, and are painted once, when the step ends.
  const auto dice = DieLists();
  const widgets::TPaintHold hold(dice);
  ComboBox1Change();
  {
    // The puzzle page too: putting another puzzle in use would empty the lists mid-step.
    widgets::TStepInputLock lock(this, {ComboBox1, ComboBtn, PruneBtn, FindDiceBtn, TabSheet3});
    MakeCombinations();
  }
  PruneBtn->setEnabled(true);
  widgets::Announce(ComboBtn, window::CombinationsOutcome(Counts(DieLists())));
}

void TForm1::MakeCombinations() {
  widgets::TWaitCursor wait;
  StartTime = platform::Now();
  const auto dice = DieLists();
  DiceWord = ComboBox1->Text();
  for (std::size_t d = 0; d < dice.size(); ++d) {
    const char letter = DiceWord.at(d);
    DieSets[d] = solver::CandidateSets(
        letter, Relations.Allowed[static_cast<std::size_t>(solver::LetterIndex(letter))],
        *UcomboV2::Combos);
    dice[d]->Items().AddLines(window::ComboLines(letter, DieSets[d]));
    widgets::ProcessMessages();
  }
  ShowElapsedTime(QT_TR_NOOP("Generate combinations"), StartTime);
  widgets::ProcessMessages();
  wait.Restore();
  const auto labels = OriginalCountLabels();
  for (std::size_t d = 0; d < dice.size(); ++d) {
    labels[d]->SetCaption(platform::IntToStr(dice[d]->Items().Count()));
  }
}

void TForm1::PruneBtnClick() {
  widgets::TWaitCursor wait;
  StartTime = platform::Now();
  const auto dice = DieLists();
  const auto labels = CleanedCountLabels();
  // The die lists are cleaned one by one and painted once, when the step ends: a count label
  // repainted meanwhile paints the label alone.
  const widgets::TPaintHold hold(dice);
  // The counts move while a long clean runs, repainted at most once a frame; the final counts
  // are set after each list and painted when the step returns to the event loop.
  widgets::TFramePacer pacer(this);
  for (std::size_t d = 0; d < dice.size(); ++d) {
    widgets::TLabel* label = labels[d];
    solver::TCandidateSets& sets = DieSets[d];
    const std::size_t before = sets.size();
    solver::Clean(sets, Relations, [label, &pacer](int setsLeft) {
      if (pacer.FrameDue()) label->SetCaptionAndRepaint(platform::IntToStr(setsLeft));
    });
    if (sets.size() != before) dice[d]->Items().Assign(window::ComboLines(DiceWord.at(d), sets));
    label->SetCaption(platform::IntToStr(dice[d]->Items().Count()));
  }
  ShowElapsedTime(QT_TR_NOOP("Purge invalid combos"), StartTime);
  FindDiceBtn->setEnabled(true);
  wait.Restore();
  widgets::Announce(PruneBtn, window::CleaningOutcome(Counts(dice)));
}

void TForm1::FindDiceBtnClick() {
  ListBox8->Items().Clear();
  widgets::TWaitCursor wait;
  StartTime = platform::Now();
  const std::optional<solver::TChoice> choice =
      solver::FindSolution(DieSets, Puzzle.Words, Puzzle.Letters);
  if (choice) ListBox8->Items().AddLines(window::SolutionListing(DiceWord, *choice));
  ShowElapsedTime(QT_TR_NOOP("Time to find solution"), StartTime);
  wait.Restore();
  widgets::Announce(FindDiceBtn, window::SolutionOutcome(choice));
}

void TForm1::ShowElapsedTime(const std::string& message, platform::TDateTime startTime) {
  const double seconds = (platform::Now() - startTime) * platform::SecondsPerDay;
  const QString said = tr(message.c_str());
  // Without a translation of the line itself it takes the platform's timing format; a
  // translation brings its own words and writes the seconds as its language does.
  const QString pattern = tr(TimingPattern);
  if (pattern == QString::fromUtf8(TimingPattern)) {
    Memo1->AddLine(platform::FormatTiming(said.toStdString(), seconds));
    return;
  }
  Memo1->AddLine(pattern.arg(said, widgets::UiLocale().toString(seconds, 'f', 1)).toStdString());
}

}  // namespace U_Quillor2
