#pragma once

#include "desktop/first_placement.h"
#include "desktop/linux/x11_frame.h"

#include <QObject>
#include <QWidget>

#include <memory>
#include <optional>

namespace desktop {

// Centres a window on the primary screen by its outer size when it is first shown. Where the
// window manager was asked for its frame but tells it only after mapping, or where no window
// manager announces the EWMH, the client area is centred and corrected once when the frame is
// known. A window manager that announces the EWMH without the frame request places the window
// itself first, and may centre it as the program would: the program moves it only when it does
// not stand centred once the frame is known. After that the window stays where the learner puts
// it.
class ScreenCentring : public QObject {
public:
    explicit ScreenCentring(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool frameKnown(const QMargins& frame, FrameSource source, const QPoint& clientTopLeft);
    void placeClientAt(const QPoint& topLeft);

    QWidget* window_;
    FrameOffer frameOffer_;
    std::optional<FirstPlacement> placement_;
    std::unique_ptr<FrameWatch> watch_;
};

} // namespace desktop
