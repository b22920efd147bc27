#pragma once

#include <QMetaObject>

namespace accessibility {

// Lets assistive technology see the main window (of class `windowClass`) as a window named by its
// title, its radio pair as a group and every image control as an image; installed once however
// many windows are built.
void installAccessibility(const QMetaObject* windowClass);

} // namespace accessibility
