/*
 * Sends picture errors to the error box, for the image controls that exist at the call.
 */
#include "app/handler_boundary.h"

#include "widgets/image_control.h"

namespace app {

void reportPictureErrors(QWidget* window) {
    for (widgets::TImage* image : window->findChildren<widgets::TImage*>())
        QObject::connect(image, &widgets::TImage::pictureFailed, window, &widgets::showErrorBox);
}

} // namespace app
