/*
 * Turns an error message into a box titled after the running executable.
 */
#include "widgets/error_box.h"

#include "widgets/stop_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

namespace widgets {

QString applicationTitle(const QString& executablePath) {
    // "MyTool.v2.exe" is cut to "MyTool" and returned as "Mytool".
    const QString name = QFileInfo(executablePath).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString errorBoxText(const QString& message) {
    // "Disk full" gains a full stop; "Failed!" does not, as "!" sorts before ".".
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void showErrorBox(const QString& message) {
    // A widget still holding the grab would keep taking the mouse events meant for the box.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    showStopBox(applicationTitle(QCoreApplication::applicationFilePath()), errorBoxText(message));
}

} // namespace widgets
