#pragma once
// The small makers the window's pages share for their controls.

#include <QPushButton>
#include <QString>
#include <QWidget>

#include "widgets/Application.h"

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

// Runs `handler` of `page` when `button` is clicked while enabled, guarded: an error that escapes
// it goes to the error box and the event loop goes on.
template <typename Page>
void WireButton(Page* page, QPushButton* button, void (Page::*handler)()) {
  QObject::connect(button, &QPushButton::clicked, page, [page, button, handler] {
    if (button->isEnabled()) widgets::RunGuarded([=] { (page->*handler)(); });
  });
}

}  // namespace window
