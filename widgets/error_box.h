#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

#include <exception>
#include <utility>

namespace widgets {

// The application's title: the executable's file name without its directory, cut at the
// first ".", first character as stored and every later one in lower case.
QString applicationTitle(const QString& executablePath);

// The error text as the box shows it: a full stop is appended when the last character
// sorts after ".".
QString errorBoxText(const QString& message);

// The application object.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
};

// Cancels any mouse capture and shows the error in an application-modal box (stop icon, OK,
// titled with the application's title); returns when it is closed.
void showErrorBox(const QString& message);

// Shows an application-modal box with a stop icon, the text and OK; returns when it is closed.
using StopBox = void (*)(const QString& title, const QString& text);

// The box the error box is shown in: the system's own where the desktop offers one, Qt's
// message box until then.
void useStopBox(StopBox box);

// Runs one of the program's handlers of an event, a signal or a setting. An error raised in it
// ends it there and is shown in the error box; nothing is rolled back and the program goes on.
// No exception leaves the handler into Qt's dispatch.
template <class Handler> void runHandler(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        showErrorBox(QString::fromUtf8(error.what()));
    }
}

// Shows in the error box every picture error the image controls of `window` report.
void reportPictureErrors(QWidget* window);

} // namespace widgets
