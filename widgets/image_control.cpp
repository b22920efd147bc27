#include "widgets/image_control.h"

#include "pictures/stretch.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResource>
#include <QScreen>

namespace widgets {

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

QString TImage::pictureFile() const {
    return pictureFile_;
}

void TImage::setPictureFile(const QString& resourcePath) {
    try {
        if (resourcePath.isEmpty()) {
            assignPicture(pictures::Picture());
        } else {
            // Built-in pictures are read where they lie in the program, without a copy.
            const QResource resource(resourcePath);
            if (!resource.isValid())
                throw pictures::PictureError("Cannot read picture " + resourcePath.toStdString());
            assignPicture(pictures::Picture::fromFileBytes(
                resource.compressionAlgorithm() == QResource::NoCompression
                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                              resource.size())
                    : resource.uncompressedData()));
        }
        pictureFile_ = resourcePath;
    } catch (const pictures::PictureError& error) {
        reportFailure(error);
    }
}

bool TImage::stretch() const {
    return stretch_;
}

void TImage::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

const pictures::Picture& TImage::picture() const {
    return picture_;
}

void TImage::assignPicture(const pictures::Picture& source) {
    picture_ = source;
    update();
}

pictures::Canvas& TImage::canvas() {
    return picture_.canvas();
}

void TImage::pictureChanged(const QRect& picturePixels) {
    if (stretch_) {
        const QSize pictureSize(picture_.width(), picture_.height());
        update(pictures::stretchedArea(picturePixels, pictureSize, size()));
    } else {
        update(picturePixels);
    }
}

void TImage::paintEvent(QPaintEvent* event) {
    // A picture that failed to decode was reported once and stays blank.
    if (picture_.isEmpty() || picture_.decodeFailed())
        return;
    const QImage* pixels = nullptr;
    try {
        pixels = &picture_.pixels(pictures::screenColoursFor(screen()->depth()));
    } catch (const pictures::PictureError& error) {
        reportFailure(error);
        return;
    }
    // Plain copies of whole pixels: at a device pixel ratio above 1 the painter repeats
    // each one without smoothing.
    QPainter painter(this);
    if (stretch_) {
        const QRect area = event->rect() & rect();
        painter.drawImage(area.topLeft(), pictures::stretchedPart(*pixels, size(), area));
    } else {
        const QRect area = event->rect() & pixels->rect();
        painter.drawImage(area.topLeft(), *pixels, area);
    }
}

void TImage::mousePressEvent(QMouseEvent* event) {
    // Qt grabs implicitly only for the first of several held buttons, and drops that grab
    // when its widget hides: capture explicitly, so the release always comes back here.
    if (mouseGrabber() != this)
        grabMouse();
    const QPoint at = event->position().toPoint();
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseMove(event->modifiers(), at.x(), at.y());
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton && mouseGrabber() == this)
        releaseMouse();
    const QPoint at = event->position().toPoint();
    emit mouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void TImage::reportFailure(const pictures::PictureError& error) {
    // Queued: a layout being built has not connected the signal yet, and a paint must end first.
    QMetaObject::invokeMethod(
        this, [this, message = QString::fromUtf8(error.what())] { emit pictureFailed(message); },
        Qt::QueuedConnection);
}

// Qt delivers the second press of a double click only as this event.
void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

} // namespace widgets
