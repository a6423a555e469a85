#pragma once
// The controls that the main window is built from, with the operations its handlers use.
// Geometry is in design units, which are Qt's device-independent pixels.

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QWidget>
#include <string>

#include "platform/ItemList.h"
#include "platform/TextControl.h"

namespace platform {

// A top-level window that runs DoShow when it is shown (before it appears on the screen) and
// DoActivate when it first becomes the active window. The window stays the program's active
// window from then on, so switching away and back does not activate it again.
class TForm : public QWidget {
 public:
  explicit TForm(QWidget* parent = nullptr);

 protected:
  virtual void DoShow() {}
  virtual void DoActivate() {}
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool activated_ = false;
};

// A label whose caption can be set and repainted at once. With AutoSize it fits its caption;
// a word-wrapping label keeps its width and grows in height instead.
class TLabel : public QLabel {
 public:
  enum class Sizing { AutoSize, Fixed };
  TLabel(QWidget* parent, const std::string& caption, Sizing sizing = Sizing::AutoSize,
         bool wordWrap = false);
  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption);
  // Sets the caption and paints the label now, without waiting for the event loop.
  void SetCaptionAndRepaint(const std::string& caption);
  void SetBackground(const QColor& colour);

 protected:
  // A one-line caption is drawn directly at its baseline, without a text layout: the count
  // labels are repainted many times while the cleaning runs.
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitCaption();
  Sizing sizing_;
};

// A multi-line edit. Tab moves the focus on, as in a dialog; Enter inserts a line break.
class TMemo : public QPlainTextEdit, public TCustomMemo {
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
};

// A list box: one plain text line per item of the TItemList it owns, in rows of one text line,
// single selection, and a vertical scroll bar when the items do not fit.
//
// It paints only the rows in view straight from the item list, so a list of tens of thousands of
// lines costs no more to show than a short one: no per-row layout, no item delegates.
class TListBox : public QAbstractScrollArea {
 public:
  explicit TListBox(QWidget* parent);
  TItemList& Items() { return items_; }
  const TItemList& Items() const { return items_; }
  // The selected line, or -1.
  int ItemIndex() const { return current_; }
  void SetItemIndex(int line);
  int RowHeight() const;
  // The first line in view.
  int TopIndex() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ItemsChanged();
  int VisibleRows() const;
  void ScrollTo(int line);

  TItemList items_;
  int current_ = -1;
};

// A drop-down list that allows only its entries.
class TComboBox : public QComboBox {
 public:
  explicit TComboBox(QWidget* parent);
  // The chosen entry's text, empty when none is chosen.
  std::string Text() const { return currentText().toStdString(); }
  void AddItem(const std::string& text) { addItem(QString::fromLatin1(text.c_str())); }
  // Removes the entries and the text.
  void Clear();
};

// A page control whose page selectors are drawn as flat buttons.
class TPageControl : public QTabWidget {
 public:
  explicit TPageControl(QWidget* parent);
};

}  // namespace platform
