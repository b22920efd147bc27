#include "widgets/error_box.h"

#include <QFileInfo>
#include <QMessageBox>
#include <exception>

namespace platform {

QString applicationTitle(const QString& executablePath) {
    const QString name = QFileInfo(executablePath).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showErrorBox(QString::fromUtf8(error.what()));
        return true;
    }
}

void TApplication::showErrorBox(const QString& message) {
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QMessageBox box(QMessageBox::Critical, applicationTitle(applicationFilePath()),
                    errorBoxText(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void reportErrorLater(const QString& message) {
    if (auto* application = qobject_cast<TApplication*>(QCoreApplication::instance()))
        QMetaObject::invokeMethod(
            application, [application, message] { application->showErrorBox(message); },
            Qt::QueuedConnection);
}

} // namespace platform
