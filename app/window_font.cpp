#include "app/window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace app {

void registerWindowFont() {
    if (!QFontDatabase::families().contains(windowFontFamily))
        QFontDatabase::addApplicationFont(windowFontFile);
}

} // namespace app
