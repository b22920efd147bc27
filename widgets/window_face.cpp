#include "widgets/window_face.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include <array>

namespace widgets {

bool loadWindowFace() {
    // Registered after the system's fonts, the carried faces take the place of any of the same
    // family and size the system has. They are read where they lie in the program, without a
    // copy: the font engine touches only the tables it draws with.
    static std::array<int, 2> faces{-1, -1};
    const std::array<QString, 2> files{QStringLiteral(":/face/ms_sans_serif.ttf"),
                                       QStringLiteral(":/face/liberation_sans_bold.ttf")};
    bool loaded = true;
    for (std::size_t face = 0; face < faces.size(); ++face) {
        if (faces[face] < 0 || QFontDatabase::applicationFontFamilies(faces[face]).isEmpty()) {
            const QResource resource(files[face]);
            faces[face] = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char*>(resource.data()), resource.size()));
        }
        loaded = loaded && faces[face] >= 0;
    }
    return loaded;
}

} // namespace widgets
