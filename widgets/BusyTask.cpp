#include "widgets/BusyTask.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <exception>
#include <stdexcept>
#include <thread>

#include "widgets/Accessibility.h"
#include "widgets/Application.h"

namespace widgets {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("widgets::BusyTask", text); }

// The progress box is at least this many average characters wide, so a short label still gets
// a bar long enough to be seen moving.
constexpr int BoxWidthChars = 40;

// The work's course, shared by the GUI thread and the worker: a stop asked for while the work
// runs moves it from Running to Stopping; the work's return moves it to Done from either.
enum class TCourse { Running, Stopping, Done };

// The box shown while a long work runs: its label, a busy bar and Stop. Stop, Escape and a close
// of the box (its title bar's close button) all call `stop`, once; the box stays until it is
// deleted, which happens once the work has returned.
class TBusyBox final : public QDialog {
 public:
  TBusyBox(QWidget* window, const QString& label, std::function<bool()> stop)
      : QDialog(window), stop_(std::move(stop)) {
    setObjectName("BusyBox");
    setWindowTitle(QApplication::applicationDisplayName());
    setWindowModality(window != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    // A screen reader names the box after what it waits for, not after the program.
    setAccessibleName(label);
    label_ = new QLabel(label, this);
    label_->setObjectName("BusyLabel");
    label_->setWordWrap(true);
    auto* bar = new QProgressBar(this);
    bar->setObjectName("BusyBar");
    bar->setRange(0, 0);  // no known end: the bar shows motion, not a fraction
    bar->setTextVisible(false);
    bar->setAccessibleName(label);
    stopBtn_ = new QPushButton(Tr(QT_TRANSLATE_NOOP("widgets::BusyTask", "Stop")), this);
    stopBtn_->setObjectName("StopBtn");
    connect(stopBtn_, &QPushButton::clicked, this, [this] { Stop(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(stopBtn_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar);
    layout->addLayout(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * BoxWidthChars);
  }

 protected:
  // Escape, and QDialog's close event, which rejects: both stop, and the box stays.
  void reject() override { Stop(); }

 private:
  void Stop() {
    if (!stopBtn_->isEnabled()) return;
    stopBtn_->setEnabled(false);
    if (!stop_()) return;  // the work has returned already: the box goes in a moment
    const QString stopping = Tr(QT_TRANSLATE_NOOP("widgets::BusyTask", "Stopping..."));
    label_->setText(stopping);
    Announce(this, stopping);
  }

  std::function<bool()> stop_;
  QLabel* label_;
  QPushButton* stopBtn_;
};

// Pushes an override cursor for its lifetime.
class TOverrideCursor {
 public:
  explicit TOverrideCursor(Qt::CursorShape shape) { QApplication::setOverrideCursor(shape); }
  ~TOverrideCursor() { QApplication::restoreOverrideCursor(); }
  TOverrideCursor(const TOverrideCursor&) = delete;
  TOverrideCursor& operator=(const TOverrideCursor&) = delete;
};

// Set while a busy task runs; the GUI thread alone reads and writes it.
bool busy = false;

}  // namespace

bool RunBusy(QWidget* parent, const QString& label,
             const std::function<void(std::stop_token)>& work, std::chrono::milliseconds delay) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr ||
      QThread::currentThread() != QCoreApplication::instance()->thread()) {
    throw std::logic_error("RunBusy needs the application object and its GUI thread");
  }
  if (busy) throw std::logic_error("RunBusy was called while another busy task runs");
  busy = true;
  const struct TBusyEnd {
    ~TBusyEnd() { busy = false; }
  } busyEnd;

  TWaitCursor wait;
  QWidget* const window = parent != nullptr ? parent->window() : nullptr;
  QEventLoop loop;
  std::atomic<TCourse> course{TCourse::Running};
  std::exception_ptr error;
  bool stopAsked = false;

  // Declared after what it uses, so that on every way out it is joined before that goes.
  std::jthread worker([&](std::stop_token stop) {
    try {
      work(std::move(stop));
    } catch (...) {
      error = std::current_exception();
    }
    course.store(TCourse::Done);
    // Queued, so the loop quits from inside its exec: an exit before exec would be lost.
    QMetaObject::invokeMethod(
        &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  });
  const auto done = [&] { return course.load() == TCourse::Done; };
  // Asks the work to stop unless it has returned; says whether it asked.
  const auto requestStop = [&] {
    TCourse running = TCourse::Running;
    if (!course.compare_exchange_strong(running, TCourse::Stopping)) return false;
    stopAsked = true;
    worker.request_stop();
    return true;
  };

  // Until the delay is over: no user input, so nothing starts in the window meanwhile; repaints
  // and timers go on.
  bool due = false;
  QTimer delayTimer;
  delayTimer.setSingleShot(true);
  QObject::connect(&delayTimer, &QTimer::timeout, &loop, [&] {
    due = true;
    loop.quit();
  });
  delayTimer.start(delay);
  bool quitting = false;
  if (!done()) {
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    quitting = !done() && !due;  // the application's exit ends every event loop
  }
  delayTimer.stop();

  // Then the box: it blocks the window, so input may flow again; the box alone takes it.
  // The box goes on every way out; a window deleted meanwhile has taken it along.
  struct TBoxEnd {
    QPointer<TBusyBox> box;
    ~TBoxEnd() { delete box.data(); }
  } shown;
  std::optional<TOverrideCursor> busyArrow;
  if (!quitting && !done()) {
    shown.box = new TBusyBox(window, label, requestStop);
    busyArrow.emplace(Qt::BusyCursor);
    shown.box->show();
    loop.exec(QEventLoop::AllEvents);
    quitting = !done();
  }
  if (quitting) requestStop();
  delete shown.box.data();  // before the wait for a work that is still stopping
  busyArrow.reset();
  worker.join();
  if (error) std::rethrow_exception(error);
  return !stopAsked;
}

}  // namespace widgets
