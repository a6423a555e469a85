#pragma once
// Text controls as plain C++ interfaces, so that library units can work on a control's text
// without including widget headers.
//
// Text is UTF-8 and a line break is CR LF, whatever the toolkit uses inside.

#include <string>

namespace platform {

// A control whose whole text can be read and replaced.
class TCustomEdit {
 public:
  virtual ~TCustomEdit() = default;
  virtual std::string GetText() const = 0;
  // Replaces the whole text; the caret and scroll position start afresh.
  virtual void SetText(const std::string& text) = 0;
};

// A multi-line text control that can break long lines at its width.
class TCustomMemo : public TCustomEdit {
 public:
  virtual bool WordWrap() const = 0;
  virtual void SetWordWrap(bool on) = 0;
};

}  // namespace platform
