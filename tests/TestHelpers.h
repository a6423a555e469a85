#pragma once
// Test support: the lines of an item list, or of the item list a list box shows, as strings; and
// for the window tests, the main window shown and active.

#include <string>
#include <vector>

#include "platform/ItemList.h"

inline std::vector<std::string> Lines(const platform::TItemList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
  return lines;
}

template <typename TListBox>
std::vector<std::string> Lines(const TListBox* box) {
  return Lines(box->Items());
}

// Only the window tests see the window: Qt's CMake package defines QT_WIDGETS_LIB in a program
// that links Qt Widgets, and the tests of the lower layers link only Qt Core.
#ifdef QT_WIDGETS_LIB
#include <QApplication>
#include <QTest>
#include <initializer_list>
#include <memory>

#include "window/U_Quillor2.h"

// A new main window, shown with `page` in front (the page it opens with when none is named) and
// active.
template <class Page = QWidget>
std::unique_ptr<U_Quillor2::TForm1> ShownForm(Page* U_Quillor2::TForm1::*page = nullptr) {
  auto form = std::make_unique<U_Quillor2::TForm1>();
  form->show();
  if (page != nullptr) form->PageControl1->SetCurrentPage((*form).*page);
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) qWarning("window did not become active");
  return form;
}

// Picks a starting word as a person does: the entry is chosen and the change reported.
inline void Pick(U_Quillor2::TForm1& form, const QString& word) {
  const int index = form.ComboBox1->findText(word);
  QVERIFY(index >= 0);
  form.ComboBox1->setCurrentIndex(index);
  emit form.ComboBox1->activated(index);
}

// Picks `word`, clicks the first `steps` of the three step buttons (0 to 3) and lets the window
// paint.
inline void RunSteps(U_Quillor2::TForm1& form, const QString& word, int steps = 3) {
  Pick(form, word);
  QAbstractButton* const buttons[] = {form.ComboBtn, form.PruneBtn, form.FindDiceBtn};
  for (int s = 0; s < steps; ++s) QTest::mouseClick(buttons[s], Qt::LeftButton);
  QApplication::processEvents();
}

inline std::vector<std::string> Captions(std::initializer_list<const widgets::TLabel*> labels) {
  std::vector<std::string> captions;
  for (const widgets::TLabel* label : labels) captions.push_back(label->Caption());
  return captions;
}
#endif
