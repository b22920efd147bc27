#include "widgets/error_box.h"

#include "widgets/image_control.h"

#include <QFileInfo>
#include <QMessageBox>

namespace widgets {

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

namespace {

void showQtStopBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

StopBox stopBox = &showQtStopBox;

} // namespace

void useStopBox(StopBox box) {
    stopBox = box;
}

void showErrorBox(const QString& message) {
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    stopBox(applicationTitle(QCoreApplication::applicationFilePath()), errorBoxText(message));
}

void reportPictureErrors(QWidget* window) {
    for (TImage* image : window->findChildren<TImage*>())
        QObject::connect(image, &TImage::pictureFailed, window, &showErrorBox);
}

} // namespace widgets
