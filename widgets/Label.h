#pragma once
// A label whose caption can be set and repainted at once. With AutoSize it fits its caption;
// a word-wrapping label keeps its width and grows in height instead.

#include <QLabel>
#include <string>

namespace widgets {

class TLabel : public QLabel {
  Q_OBJECT

 public:
  enum class Sizing { AutoSize, Fixed };
  TLabel(QWidget* parent, const std::string& caption, Sizing sizing = Sizing::AutoSize,
         bool wordWrap = false);
  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption);
  // Sets the caption and paints the label now, without waiting for the event loop.
  void SetCaptionAndRepaint(const std::string& caption);

 private:
  void FitCaption();
  Sizing sizing_;
};

}  // namespace widgets
