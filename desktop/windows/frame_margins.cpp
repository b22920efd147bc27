#include "desktop/windows/frame_margins.h"

namespace desktop {

QMargins frameMargins(const QRect& windowRect, const std::optional<QRect>& visibleBounds,
                      const QRect& clientOnScreen) {
    const QRect outer = visibleBounds.value_or(windowRect);
    return {clientOnScreen.left() - outer.left(), clientOnScreen.top() - outer.top(),
            outer.right() - clientOnScreen.right(), outer.bottom() - clientOnScreen.bottom()};
}

} // namespace desktop
