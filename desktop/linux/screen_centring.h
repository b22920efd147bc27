#pragma once

#include "desktop/first_placement.h"
#include "desktop/linux/x11_frame.h"

#include <QObject>
#include <QWidget>

#include <memory>
#include <optional>

namespace desktop {

// Centres a window on the primary screen by its outer size when it is first shown: before it is
// mapped, by the frame the window manager tells when asked, or else by the client area alone, and
// corrected once when the frame drawn is known. The place is asked for with a position in the
// window's size hints (static gravity: the client area's place, whatever the frame), except where
// a window manager that tells its frames only after mapping may place the window itself (it is
// offered the place without the hint). After that the window stays where the learner puts it.
class ScreenCentring : public QObject {
public:
    explicit ScreenCentring(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool frameKnown(const QMargins& frame, const QPoint& clientTopLeft);

    QWidget* window_;
    FrameOffer frameOffer_;
    std::optional<FirstPlacement> placement_;
    std::unique_ptr<FrameWatch> watch_;
};

} // namespace desktop
