#pragma once

#include <QObject>
#include <QWidget>

namespace app {

// Centres a window on the primary screen by its outer size when it is first shown. The
// window manager's frame is known only once it has framed the window, so the position is
// corrected once, as soon as the frame's size is known; after that the window stays where the
// learner puts it.
class ScreenCentring : public QObject {
public:
    explicit ScreenCentring(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre();

    QWidget* window_;
    bool frameRequested_;
    bool shown_ = false;
    bool corrected_ = false;
};

} // namespace app
