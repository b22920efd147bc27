/*
 * Describes an image control to assistive technology by way of Qt's image interface. Size and
 * position are both read from rect(), which finds the visible part of the picture in screen
 * coordinates, so the three answers agree.
 */
#include "accessibility/image_accessible.h"

#include "widgets/image_control.h"

namespace accessibility {

using widgets::TImage;

ImageAccessible::ImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

const TImage* ImageAccessible::image() const {
    return static_cast<const TImage*>(widget());
}

void* ImageAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The static_cast matters: the image interface is the second base class, so its address
    // differs from that of the object.
    if (type == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QRect ImageAccessible::rect() const {
    const TImage* control = image();
    // A picture shown at natural size covers only its own width and height of the control.
    QRect shown = control->rect();
    if (!control->stretch())
        shown &=
            QRect(QPoint(0, 0), QSize(control->picture().width(), control->picture().height()));
    // The parent's origin is mapped into the control's coordinates. For a control at x = -10 it
    // becomes 10, which cuts off the ten columns left of the parent.
    if (const QWidget* parent = control->parentWidget())
        shown &= QRect(control->mapFrom(parent, QPoint(0, 0)), parent->size());
    return QRect(control->mapToGlobal(shown.topLeft()), shown.size());
}

QString ImageAccessible::imageDescription() const {
    return text(QAccessible::Description);
}

QSize ImageAccessible::imageSize() const {
    return rect().size();
}

QPoint ImageAccessible::imagePosition() const {
    return rect().topLeft();
}

QAccessibleInterface* imageAccessibleFactory(const QString& className, QObject* object) {
    // Null for any other class tells Qt to go on looking.
    if (className == QLatin1String(TImage::staticMetaObject.className()))
        return new ImageAccessible(static_cast<TImage*>(object));
    return nullptr;
}

} // namespace accessibility
