#pragma once
// One die as the net of a cube: a row of four faces with one face above and one below its
// second face, a letter on each face, the die's name above. A screen reader reads the name and,
// as the description, the letters.

#include <QWidget>
#include <string>

namespace window {

class TDieNet final : public QWidget {
  Q_OBJECT

 public:
  // The die numbered `number` from 1, shown and read as `name`.
  TDieNet(QWidget* parent, int number, const QString& name);
  // The six letters, alphabetical, or empty for a blank die.
  void SetLetters(const std::string& letters);
  const std::string& Letters() const { return letters_; }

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
};

}  // namespace window
