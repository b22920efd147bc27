/*
 * Loads the font file only when Qt lacks the family.
 */
#include "widgets/window_font.h"

#include <QFontDatabase>

namespace widgets {

void registerWindowFont() {
    if (!QFontDatabase::hasFamily(windowFontFamily))
        QFontDatabase::addApplicationFont(windowFontFile);
}

} // namespace widgets
