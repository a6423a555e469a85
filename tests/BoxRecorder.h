#pragma once
// Test support: records the texts of the message box or the error box, in place of showing
// them, for the lifetime of a scope.

#include <string>
#include <vector>

#include "platform/Dialogs.h"

struct BoxRecorder {
  explicit BoxRecorder(platform::ScopedBoxHook::Box box = platform::ScopedBoxHook::Box::Message)
      : hook(box, [this](const std::string& text) { texts.push_back(text); }) {}

  std::vector<std::string> texts;
  platform::ScopedBoxHook hook;
};
