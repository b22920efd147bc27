#pragma once

#include <optional>
#include <string>

namespace desktop {

// The platform Qt is to start on, in QT_QPA_PLATFORM's terms, given the one the environment asks
// for: Windows' own, with Qt's FreeType engine drawing the fonts. Through GDI a face of bitmap
// strikes comes out in the strike that Windows' own resolution selects, larger than the window's
// 8 points at 125 % and more, and the carried face would have to compete with the system's raster
// fonts of the same name; FreeType draws the carried strikes as they are, as on Linux. Nothing
// when the choice stands as asked: another platform, or a font engine named.
std::optional<std::string> platformWithFreeTypeFonts(const std::optional<std::string>& asked);

} // namespace desktop
