/*
 * Routes message boxes, file dialogs and questions to whichever callback is installed when the
 * call is made. Boxes go through ShowBox and questions through Ask; both try the scoped hook
 * first, then the presenter. With neither, a box prints its text to standard error and a question
 * returns the fixed answer its caller passed in. The callbacks live in function-local statics
 * shared by the whole program.
 */
#include "platform/Dialogs.h"

#include <exception>
#include <iostream>
#include <utility>

namespace platform {
namespace {

// The hook that stands in for each box, indexed by TBox.
BoxHook& HookFor(TBox box) {
  // One slot per TBox enumerator, Message 0 to Warning 2; a new enumerator needs a larger array.
  static BoxHook hooks[3];
  return hooks[static_cast<int>(box)];
}

// A question's answerers: a test's hook first, else the widgets layer's presenter.
template <class Hook>
struct TAnswerers {
  Hook hook;
  Hook presenter;
};

TAnswerers<FileDialogHook>& FileDialog() {
  static TAnswerers<FileDialogHook> answerers;
  return answerers;
}

TAnswerers<UnsavedHook>& UnsavedQuestion() {
  static TAnswerers<UnsavedHook> answerers;
  return answerers;
}

TAnswerers<OverwriteHook>& OverwriteQuestion() {
  static TAnswerers<OverwriteHook> answerers;
  return answerers;
}

// The answer of the hook, else of the presenter, else `unanswered`.
template <class Hook, class Question, class Answer>
Answer Ask(const TAnswerers<Hook>& answerers, const Question& question, Answer unanswered) {
  // An empty std::function tests false, so installing an empty hook lets the question through to
  // the presenter.
  if (answerers.hook) return answerers.hook(question);
  if (answerers.presenter) return answerers.presenter(question);
  return unanswered;
}

BoxPresenter& Presenter() {
  static BoxPresenter presenter;
  return presenter;
}

void ShowBox(TBox box, const std::string& text) {
  if (const BoxHook& hook = HookFor(box)) {
    hook(text);
  } else if (Presenter()) {
    Presenter()(box, text);
  } else {
    std::cerr << text << '\n';
  }
}

}  // namespace

std::string CurrentErrorText(const std::string& unknown) {
  try {
    // Rethrows the exception in flight so that its type can be matched here; with none being
    // handled, this would end the program through std::terminate.
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return unknown;
  }
}

void ShowMessage(const std::string& text) { ShowBox(TBox::Message, text); }

void ShowErrorBox(const std::string& text) { ShowBox(TBox::Error, text); }

void ShowWarning(const std::string& text) { ShowBox(TBox::Warning, text); }

void SetBoxPresenter(BoxPresenter presenter) { Presenter() = std::move(presenter); }

// The base keeps a reference to the slot, which is static and so outlives the scope. Nested scopes
// must end in reverse order, or a stale hook is put back.
ScopedBoxHook::ScopedBoxHook(Box box, BoxHook hook)
    : ScopedHook<BoxHook>(HookFor(box), std::move(hook)) {}

QString AskFileName(const TFileQuestion& question) {
  return Ask(FileDialog(), question, QString());
}

void SetFileDialogPresenter(FileDialogHook presenter) {
  FileDialog().presenter = std::move(presenter);
}

// Swaps the hook only; the presenter stays installed beneath it.
ScopedFileDialogHook::ScopedFileDialogHook(FileDialogHook hook)
    : ScopedHook<FileDialogHook>(FileDialog().hook, std::move(hook)) {}

TUnsavedAnswer AskAboutUnsavedChanges(const std::string& text) {
  return Ask(UnsavedQuestion(), text, TUnsavedAnswer::Discard);
}

void SetUnsavedPresenter(UnsavedHook presenter) {
  UnsavedQuestion().presenter = std::move(presenter);
}

ScopedUnsavedHook::ScopedUnsavedHook(UnsavedHook hook)
    : ScopedHook<UnsavedHook>(UnsavedQuestion().hook, std::move(hook)) {}

TOverwriteAnswer AskToOverwrite(const std::string& text) {
  return Ask(OverwriteQuestion(), text, TOverwriteAnswer::Overwrite);
}

void SetOverwritePresenter(OverwriteHook presenter) {
  OverwriteQuestion().presenter = std::move(presenter);
}

ScopedOverwriteHook::ScopedOverwriteHook(OverwriteHook hook)
    : ScopedHook<OverwriteHook>(OverwriteQuestion().hook, std::move(hook)) {}

}  // namespace platform
