#pragma once
// A drop-down list that allows only its entries.

#include <QComboBox>
#include <string>

namespace platform {

class TComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TComboBox(QWidget* parent);
  // The chosen entry's text, empty when none is chosen.
  std::string Text() const { return currentText().toStdString(); }
  void AddItem(const std::string& text) { addItem(QString::fromLatin1(text.c_str())); }
  // Removes the entries and the text.
  void Clear();
};

}  // namespace platform
