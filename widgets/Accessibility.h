#pragma once
// What screen readers are told beyond what Qt's widgets tell them by themselves.

#include <QString>

class QWidget;

namespace widgets {

// Makes every top-level TForm known to screen readers as a window (a frame to AT-SPI). Qt
// describes a plain QWidget as a client area, which AT-SPI calls a filler, whether or not it
// is a top-level window. Installs the interface factory once; later calls do nothing.
void InstallFormAccessibility();

// Tells screen readers the outcome of an action that `control` started: the text becomes its
// accessible description, and a description change is sent even when the text is the same as
// the last time, so the outcome of a repeated action is heard again. A screen reader speaks
// the change while the control has the focus and reads it with the control later on.
void Announce(QWidget* control, const QString& outcome);
// Takes away what `control` told, when it told anything.
void ClearAnnouncement(QWidget* control);

}  // namespace widgets
