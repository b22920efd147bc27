#pragma once

#include <QApplication>
#include <QString>

namespace platform {

// The application's title: the executable's file name without its directory, cut at the
// first ".", first character as stored and every later one in lower case.
QString applicationTitle(const QString& executablePath);

// The error text as the box shows it: a full stop is appended when the last character
// sorts after ".".
QString errorBoxText(const QString& message);

// The application object: an error raised while an event is handled ends that handler,
// cancels any mouse capture and is shown in an application-modal box (stop icon, OK,
// titled with the application's title); the program goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    // Cancels any mouse capture and shows the error box; returns when it is closed.
    void showErrorBox(const QString& message);
};

// Shows the error box once the current event has been handled, when the application is a
// TApplication (for errors met while painting, which must not leave the paint handler).
void reportErrorLater(const QString& message);

} // namespace platform
