/*
 * Halves the space left over on each axis; for a 1200-wide window on a 1000-wide screen the offset
 * of -100 is clamped to the screen's edge.
 */
#include "desktop/window_placement.h"

#include <algorithm>

namespace desktop {

QPoint centredTopLeft(const QRect& screen, const QSize& outerSize) {
    const int left = screen.left() + (screen.width() - outerSize.width()) / 2;
    const int top = screen.top() + (screen.height() - outerSize.height()) / 2;
    return {std::max(left, screen.left()), std::max(top, screen.top())};
}

} // namespace desktop
