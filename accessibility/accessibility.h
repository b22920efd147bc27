#pragma once

#include <QMetaObject>
#include <QString>
#include <QWidget>

namespace accessibility {

// Lets assistive technology see the main window (of class `windowClass`) as a window named by its
// title, its radio pair as a group and every image control as an image; installed once however
// many windows are built.
void installAccessibility(const QMetaObject* windowClass);

// Has screen readers say `words` at once, wherever the focus is: on Linux Orca, on Windows
// Narrator and NVDA. `window` is the main window.
void announce(QWidget* window, const QString& words);

} // namespace accessibility
