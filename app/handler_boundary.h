#pragma once

#include "widgets/error_box.h"

#include <QString>
#include <QWidget>

#include <exception>
#include <utility>

namespace app {

// Runs one of the program's handlers of an event, a signal or a setting. An error raised in it
// ends it there and is shown in the error box; nothing is rolled back and the program goes on.
// No exception leaves the handler into Qt's dispatch.
template <class Handler> void runHandler(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        widgets::showErrorBox(QString::fromUtf8(error.what()));
    }
}

// Shows in the error box every picture error the image controls of `window` report: those met
// while painting, where no handler can catch them.
void reportPictureErrors(QWidget* window);

} // namespace app
