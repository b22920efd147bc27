#pragma once

#include <QString>

namespace widgets {

inline const QString windowFontFamily = QStringLiteral("MS Sans Serif");
// Debian's fonts-wine: a face of bitmap strikes only, which the system's fontconfig configuration
// leaves out.
inline constexpr char windowFontFile[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";

// Makes the window's face known to Qt unless it already is. Without it the family asked for
// by the layout falls back to the nearest sans face.
void registerWindowFont();

} // namespace widgets
