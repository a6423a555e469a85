#pragma once
// Modal boxes and file dialogs of the application, behind a seam.
//
// Library units (combo/, lib/) are plain C++ and reach the user only through these functions.
// The widgets layer presents the real boxes once the application object exists; until then, and
// without it, the text goes to standard error. Tests install a hook that records the text instead
// of showing a box that someone must click away, and hooks that answer a file dialog and the
// question about unsaved changes.
//
// Texts are UTF-8.

#include <QString>
#include <QStringList>
#include <QtGlobal>  // QT_TRANSLATE_NOOP
#include <functional>
#include <string>
#include <utility>

namespace platform {

// Puts `hook` into `slot` for the lifetime of a scope, and the previous one back afterwards:
// the seams below are each answered by a hook this way.
template <class Hook>
class ScopedHook {
 public:
  ScopedHook(Hook& slot, Hook hook)
      : slot_(slot), previous_(std::exchange(slot, std::move(hook))) {}
  ~ScopedHook() { slot_ = std::move(previous_); }
  ScopedHook(const ScopedHook&) = delete;
  ScopedHook& operator=(const ScopedHook&) = delete;

 private:
  Hook& slot_;
  Hook previous_;
};

// Receives the text of a box in place of showing it.
using BoxHook = std::function<void(const std::string& text)>;

// The simple modal message box: the text and an OK button; returns when the user has closed it.
// Without a running application the text goes to standard error. A box shows the translation
// of its text in the context "Messages" where there is one: mark a fixed text with
// QT_TRANSLATE_NOOP("Messages", text) where it is written. Hooks receive the text as given.
void ShowMessage(const std::string& text);

// The application's error box for an error that escaped an event handler.
void ShowErrorBox(const std::string& text);

// A modal warning box with an OK button: something the user asked for could not be done (a file
// that could not be read or saved). Without a running application the text goes to standard
// error.
void ShowWarning(const std::string& text);

// The message of the exception being handled: what() of a standard exception, `unknown` for
// anything else thrown. Call only inside a catch handler.
std::string CurrentErrorText(const std::string& unknown);

// Which box a text is meant for.
enum class TBox { Message, Error, Warning };
// Shows a box for real; set by the widgets layer. An empty presenter sends texts to standard error.
using BoxPresenter = std::function<void(TBox box, const std::string& text)>;
void SetBoxPresenter(BoxPresenter presenter);

// Replaces a box by a hook for the lifetime of a scope and puts the previous one back afterwards.
class ScopedBoxHook : public ScopedHook<BoxHook> {
 public:
  using Box = TBox;
  ScopedBoxHook(Box box, BoxHook hook);
};

// The desktop's file dialogs, modal over the active window.
enum class TFileDialog { Open, Save };
struct TFileQuestion {
  TFileDialog Kind = TFileDialog::Open;
  QString Title;
  QString Path;    // the folder to start in, or for saving the suggested file
  QString Filter;  // name filters as QFileDialog reads them, the first one offered first
  // Saving: the extension given to a name typed without one ("quillor"); none when empty.
  QString DefaultSuffix;
  // Folders offered beside the desktop's own places (where the dialog has such a list).
  QStringList Places;
};
// Answers a file dialog: the chosen file's path, or an empty text when the user cancels.
using FileDialogHook = std::function<QString(const TFileQuestion& question)>;

// Asks the user for a file. Without a presenter or a hook the answer is "cancelled".
QString AskFileName(const TFileQuestion& question);
// Shows file dialogs for real; set by the widgets layer.
void SetFileDialogPresenter(FileDialogHook presenter);

// Answers file dialogs by a hook for the lifetime of a scope, then puts the previous one back.
class ScopedFileDialogHook : public ScopedHook<FileDialogHook> {
 public:
  explicit ScopedFileDialogHook(FileDialogHook hook);
};

// The question before unsaved changes are lost: save them first, lose them, or do neither.
enum class TUnsavedAnswer { Save, Discard, Cancel };
// Answers the question by a hook, as a box would.
using UnsavedHook = std::function<TUnsavedAnswer(const std::string& text)>;

// Asks `text` (UTF-8) in a box with the buttons Save, Discard and Cancel, Save the default and
// Escape Cancel. Without a presenter or a hook the answer is Discard: there is no one to ask.
TUnsavedAnswer AskAboutUnsavedChanges(const std::string& text);
// Shows the question for real; set by the widgets layer.
void SetUnsavedPresenter(UnsavedHook presenter);

// Answers the question by a hook for the lifetime of a scope, then puts the previous one back.
class ScopedUnsavedHook : public ScopedHook<UnsavedHook> {
 public:
  explicit ScopedUnsavedHook(UnsavedHook hook);
};

// The question before a file that changed on disk since it was read or written is replaced.
enum class TOverwriteAnswer { Overwrite, Cancel };
using OverwriteHook = std::function<TOverwriteAnswer(const std::string& text)>;

// Asks `text` (UTF-8) in a box with the buttons Overwrite and Cancel, Cancel the default and
// Escape Cancel. Without a presenter or a hook the answer is Overwrite: there is no one to ask,
// and the file is written as it always was.
TOverwriteAnswer AskToOverwrite(const std::string& text);
// Shows the question for real; set by the widgets layer.
void SetOverwritePresenter(OverwriteHook presenter);

// Answers the question by a hook for the lifetime of a scope, then puts the previous one back.
class ScopedOverwriteHook : public ScopedHook<OverwriteHook> {
 public:
  explicit ScopedOverwriteHook(OverwriteHook hook);
};

}  // namespace platform
