#include "platform/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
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

void ShowBox(const BoxHook& hook, QMessageBox::Icon icon, const std::string& text) {
  if (hook) {
    hook(text);
    return;
  }
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    std::cerr << text << '\n';
    return;
  }
  QMessageBox box(icon, QApplication::applicationDisplayName(), QString::fromLatin1(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace

void ShowMessage(const std::string& text) { ShowBox(MessageHook(), QMessageBox::NoIcon, text); }

void ShowErrorBox(const std::string& text) { ShowBox(ErrorHook(), QMessageBox::Critical, text); }

BoxHook SetMessageBoxHook(BoxHook hook) { return std::exchange(MessageHook(), std::move(hook)); }

BoxHook SetErrorBoxHook(BoxHook hook) { return std::exchange(ErrorHook(), std::move(hook)); }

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
