#pragma once

#include <QAccessibleWidget>

namespace widgets {
class TImage;
}

namespace accessibility {

// An image control as assistive technology sees it: an image with its description, whose
// extents are where its picture shows, within the control and its parent.
class ImageAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit ImageAccessible(widgets::TImage* image);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QRect rect() const override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    const widgets::TImage* image() const;
};

// For QAccessible::installFactory: an ImageAccessible for every image control.
QAccessibleInterface* imageAccessibleFactory(const QString& className, QObject* object);

} // namespace accessibility
