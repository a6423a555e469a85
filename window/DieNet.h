#pragma once
// One die as the net of a cube: a row of four faces with one face above and one below its
// second face, a letter on each face, the die's name above. A screen reader reads the name and,
// as the description, the letters, and which of them are marked.
//
// Marked letters (those a caller wants to draw attention to, such as the ones a step has just
// placed) stand bold on a face tinted with the palette's highlight; the colours come from the
// palette at paint time, so a light or dark palette, also one changed at run time, stays readable.

#include <QWidget>
#include <string>

namespace window {

class TDieNet final : public QWidget {
  Q_OBJECT

 public:
  // The die numbered `number` from 1, shown and read as `name`.
  TDieNet(QWidget* parent, int number, const QString& name);
  // The six letters, alphabetical, or empty for a blank die; none marked.
  void SetLetters(const std::string& letters);
  // The letters, and those of them to mark (any order; letters not on the die are ignored).
  void SetLetters(const std::string& letters, const std::string& marked);
  const std::string& Letters() const { return letters_; }
  const std::string& Marked() const { return marked_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QFont LetterFont() const;
  int FaceSize() const;

  QString name_;
  std::string letters_;
  std::string marked_;  // the marked letters among letters_, in the order of letters_
};

}  // namespace window
