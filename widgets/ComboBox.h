#pragma once
// A drop-down list that allows only its entries. The mouse wheel chooses an entry only while
// the drop-down has the keyboard focus (after a click or Tab), so a wheel turn that passes over
// it on the way elsewhere changes nothing.

#include <QComboBox>
#include <string>

namespace widgets {

class TComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TComboBox(QWidget* parent);
  // The chosen entry's text, empty when none is chosen.
  std::string Text() const { return currentText().toStdString(); }
  void AddItem(const std::string& text) { addItem(QString::fromStdString(text)); }
  // Removes the entries and the text.
  void Clear();

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace widgets
