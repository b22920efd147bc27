#pragma once

#include <QString>

namespace widgets {

// The application's title: the executable's file name without its directory, cut at the
// first ".", first character as stored and every later one in lower case.
QString applicationTitle(const QString& executablePath);

// The error text as the box shows it: a full stop is appended when the last character
// sorts after ".".
QString errorBoxText(const QString& message);

// Cancels any mouse capture and shows the error in the stop box chosen (stop icon, OK, modal for
// the whole program, titled with the application's title); returns when it is closed.
void showErrorBox(const QString& message);

} // namespace widgets
