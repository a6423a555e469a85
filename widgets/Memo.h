#pragma once
// A multi-line edit. Tab moves the focus on, as in a dialog; Enter inserts a line break.
// Paste, the selection's middle click and a drop insert plain text only; data without text
// inserts nothing.

#include <QPlainTextEdit>
#include <string>

#include "platform/TextControl.h"

namespace widgets {

class TMemo : public QPlainTextEdit, public platform::TCustomMemo {
  Q_OBJECT

 public:
  explicit TMemo(QWidget* parent);
  void Clear() { clear(); }
  // Appends one line at the end.
  void AddLine(const std::string& line);
  int LineCount() const;
  std::string Line(int i) const;

  // TCustomMemo: the text with CR LF line breaks.
  std::string GetText() const override;
  void SetText(const std::string& text) override;
  bool WordWrap() const override;
  void SetWordWrap(bool on) override;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace widgets
