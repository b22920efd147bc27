#pragma once

#include "desktop/first_placement.h"
#include "desktop/window_frame.h"

#include <QObject>
#include <QWidget>

#include <memory>
#include <optional>

namespace desktop {

// Centres a window on the primary screen by its outer size when it is first shown. Where the
// window manager was asked for its frame but tells it only after mapping, the window is corrected
// once when it does; after that the window stays where the learner puts it. A window manager that
// announces the EWMH without the frame request tells the frame only after mapping, too, and then
// a place the program chose would show the window off-centre or move it in view of the learner;
// such a window manager places new windows itself, and the window is left to it.
class ScreenCentring : public QObject {
public:
    explicit ScreenCentring(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool frameKnown(const QMargins& frame, const QPoint& clientTopLeft);
    void placeClientAt(const QPoint& topLeft);

    QWidget* window_;
    FrameRequest frameRequest_;
    std::optional<FirstPlacement> placement_;
    std::unique_ptr<FrameExtentsWatch> watch_;
};

} // namespace desktop
