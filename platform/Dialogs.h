#pragma once
// Modal boxes of the application, behind a seam.
//
// Library units (combo/, lib/) are plain C++ and reach the user only through these functions.
// The widgets layer presents the real boxes once the application object exists; until then, and
// without it, the text goes to standard error. Tests install a hook that records the text instead
// of showing a box that someone must click away.

#include <functional>
#include <string>

namespace platform {

// Receives the text of a box in place of showing it.
using BoxHook = std::function<void(const std::string& text)>;

// The simple modal message box: the text and an OK button; returns when the user has closed it.
// Without a running application the text goes to standard error.
void ShowMessage(const std::string& text);

// The application's error box for an error that escaped an event handler.
void ShowErrorBox(const std::string& text);

// The message of the exception being handled: what() of a standard exception, `unknown` for
// anything else thrown. Call only inside a catch handler.
std::string CurrentErrorText(const std::string& unknown);

// Which box a text is meant for.
enum class TBox { Message, Error };
// Shows a box for real; set by the widgets layer. An empty presenter sends texts to standard error.
using BoxPresenter = std::function<void(TBox box, const std::string& text)>;
void SetBoxPresenter(BoxPresenter presenter);

// Replaces a box by a hook for the lifetime of a scope and puts the previous one back afterwards.
class ScopedBoxHook {
 public:
  using Box = TBox;
  ScopedBoxHook(Box box, BoxHook hook);
  ~ScopedBoxHook();
  ScopedBoxHook(const ScopedBoxHook&) = delete;
  ScopedBoxHook& operator=(const ScopedBoxHook&) = delete;

 private:
  Box box_;
  BoxHook previous_;
};

}  // namespace platform
