#include "platform/Dialogs.h"

#include <exception>
#include <iostream>
#include <utility>

namespace platform {
namespace {

// The hook that stands in for each box, indexed by TBox.
BoxHook& HookFor(TBox box) {
  static BoxHook hooks[3];
  return hooks[static_cast<int>(box)];
}

FileDialogHook& FileHook() {
  static FileDialogHook hook;
  return hook;
}

FileDialogHook& FilePresenter() {
  static FileDialogHook presenter;
  return presenter;
}

UnsavedHook& UnsavedHookSlot() {
  static UnsavedHook hook;
  return hook;
}

UnsavedHook& UnsavedPresenter() {
  static UnsavedHook presenter;
  return presenter;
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

ScopedBoxHook::ScopedBoxHook(Box box, BoxHook hook)
    : box_(box), previous_(std::exchange(HookFor(box), std::move(hook))) {}

ScopedBoxHook::~ScopedBoxHook() { HookFor(box_) = std::move(previous_); }

QString AskFileName(const TFileQuestion& question) {
  if (const FileDialogHook& hook = FileHook()) return hook(question);
  if (const FileDialogHook& presenter = FilePresenter()) return presenter(question);
  return QString();
}

void SetFileDialogPresenter(FileDialogHook presenter) { FilePresenter() = std::move(presenter); }

ScopedFileDialogHook::ScopedFileDialogHook(FileDialogHook hook)
    : previous_(std::exchange(FileHook(), std::move(hook))) {}

ScopedFileDialogHook::~ScopedFileDialogHook() { FileHook() = std::move(previous_); }

TUnsavedAnswer AskAboutUnsavedChanges(const std::string& text) {
  if (const UnsavedHook& hook = UnsavedHookSlot()) return hook(text);
  if (const UnsavedHook& presenter = UnsavedPresenter()) return presenter(text);
  return TUnsavedAnswer::Discard;
}

void SetUnsavedPresenter(UnsavedHook presenter) { UnsavedPresenter() = std::move(presenter); }

ScopedUnsavedHook::ScopedUnsavedHook(UnsavedHook hook)
    : previous_(std::exchange(UnsavedHookSlot(), std::move(hook))) {}

ScopedUnsavedHook::~ScopedUnsavedHook() { UnsavedHookSlot() = std::move(previous_); }

}  // namespace platform
