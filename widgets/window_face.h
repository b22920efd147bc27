#pragma once

namespace widgets {

// The window's face: MS Sans Serif in its strikes of 96 dots per inch (8 points = 13 pixels),
// Wine's free copy of it, carried in the program's resources. The layout is measured in it, so it
// is the face the window draws with whatever the system offers under that name (Windows set up
// for high DPI has only the strikes of 120 dots per inch).
inline constexpr char windowFaceFamily[] = "MS Sans Serif";

// Makes the carried face known to Qt, once per application object; the window's labels ask for
// it by family. Needs the application object. False when the face could not be loaded.
bool loadWindowFace();

} // namespace widgets
