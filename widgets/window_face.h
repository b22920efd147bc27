#pragma once

namespace widgets {

// The window's face: MS Sans Serif in its strikes of 96 dots per inch (8 points = 13 pixels),
// Wine's free copy of it, carried in the program's resources. The layout is measured in it, so it
// is the face the window draws with whatever the system offers under that name (Windows set up
// for high DPI has only the strikes of 120 dots per inch).
inline constexpr char windowFaceFamily[] = "MS Sans Serif";

// The prompt button's face, Liberation Sans Bold (fonts-liberation2), is carried as well, so
// that the program never looks for a font of the system's: on Linux that lookup can start
// fontconfig's cache.

// Makes the carried faces known to Qt, once per application object; the window's controls ask
// for them by family. Needs the application object. False when a face could not be loaded.
bool loadWindowFace();

} // namespace widgets
