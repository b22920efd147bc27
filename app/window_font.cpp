/*
 * Loads the window's font from its file unless the family is already present.
 */
#include "app/window_font.h"

#include <QFontDatabase>

namespace app {

void registerWindowFont() {
    if (!QFontDatabase::hasFamily(windowFontFamily))
        QFontDatabase::addApplicationFont(windowFontFile);
}

} // namespace app
