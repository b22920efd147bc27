#pragma once

#include "pictures/picture.h"
#include "pictures/picture_error.h"

#include <QWidget>

namespace widgets {

// An image control: shows its picture at natural size from its top-left corner (clipped),
// or, with stretch set, over its whole area by dropping or repeating whole rows and columns; a
// JPEG in the reduced colours of its screen where that has 8 bits per pixel or less.
// A press captures the pointer until its button is released; positions are control pixels
// and may lie outside the control while captured. Moves are reported with or without a
// button held. A picture that cannot be read or decoded shows nothing; its error is reported
// once, by pictureFailed, after the event that met it has been handled.
class TImage : public QWidget {
    Q_OBJECT
    // Resource path of the picture the layout gives this control (":/assets/...").
    Q_PROPERTY(QString pictureFile READ pictureFile WRITE setPictureFile)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)

public:
    explicit TImage(QWidget* parent = nullptr);

    QString pictureFile() const;
    // Reads the file's header only. An empty path clears the picture; a file that cannot be
    // read, or is neither a JPEG nor a 24-bit bitmap, is reported and changes nothing.
    void setPictureFile(const QString& resourcePath);
    bool stretch() const;
    void setStretch(bool stretch);

    const pictures::Picture& picture() const;
    // Gives this control a picture sharing the source's data, and a fresh canvas.
    void assignPicture(const pictures::Picture& source);
    // Canvas of this control's own picture; after drawing, pass the touched rectangle
    // (picture pixels) to pictureChanged so that exactly that part is repainted.
    pictures::Canvas& canvas();
    void pictureChanged(const QRect& picturePixels);

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void mouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void pictureFailed(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void reportFailure(const pictures::PictureError& error);

    pictures::Picture picture_;
    QString pictureFile_;
    bool stretch_ = false;
};

} // namespace widgets
