#include "widgets/window_face.h"

#include <QFontDatabase>
#include <QStringList>

namespace widgets {

bool loadWindowFace() {
    // Registered after the system's fonts, the carried strikes take the place of any of the same
    // family and size the system has.
    static int face = -1;
    if (face < 0 || QFontDatabase::applicationFontFamilies(face).isEmpty())
        face = QFontDatabase::addApplicationFont(QStringLiteral(":/face/ms_sans_serif.ttf"));
    return face >= 0;
}

} // namespace widgets
