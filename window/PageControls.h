#pragma once
// The small makers the window's pages share for their controls.

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace window {

// `widget`, carrying `name` as its objectName, by which tests and screen readers find it.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// A page's push button: Return presses it as Space does, the caption's `&` marks its shortcut
// letter, and it is no dialog's default.
QPushButton* MakePageButton(QWidget* parent, const char* name, const QString& caption);

}  // namespace window
