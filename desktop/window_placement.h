#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace desktop {

// Where a window of the given outer size (frame included) goes to stand centred on the
// screen; its top-left corner never lies left of or above the screen's.
QPoint centredTopLeft(const QRect& screen, const QSize& outerSize);

} // namespace desktop
