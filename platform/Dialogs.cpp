#include "platform/Dialogs.h"

#include <iostream>
#include <utility>

namespace platform {
namespace {

BoxHook& MessageHook() {
  static BoxHook hook;
  return hook;
}

BoxHook& ErrorHook() {
  static BoxHook hook;
  return hook;
}

BoxPresenter& Presenter() {
  static BoxPresenter presenter;
  return presenter;
}

void ShowBox(const BoxHook& hook, TBox box, const std::string& text) {
  if (hook) {
    hook(text);
  } else if (Presenter()) {
    Presenter()(box, text);
  } else {
    std::cerr << text << '\n';
  }
}

}  // namespace

void ShowMessage(const std::string& text) { ShowBox(MessageHook(), TBox::Message, text); }

void ShowErrorBox(const std::string& text) { ShowBox(ErrorHook(), TBox::Error, text); }

BoxHook SetMessageBoxHook(BoxHook hook) { return std::exchange(MessageHook(), std::move(hook)); }

BoxHook SetErrorBoxHook(BoxHook hook) { return std::exchange(ErrorHook(), std::move(hook)); }

void SetBoxPresenter(BoxPresenter presenter) { Presenter() = std::move(presenter); }

ScopedBoxHook::ScopedBoxHook(Box box, BoxHook hook)
    : box_(box),
      previous_(box == Box::Message ? SetMessageBoxHook(std::move(hook))
                                    : SetErrorBoxHook(std::move(hook))) {}

ScopedBoxHook::~ScopedBoxHook() {
  if (box_ == Box::Message) {
    SetMessageBoxHook(std::move(previous_));
  } else {
    SetErrorBoxHook(std::move(previous_));
  }
}

}  // namespace platform
