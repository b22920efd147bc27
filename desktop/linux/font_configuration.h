#pragma once

#include <string>
#include <vector>

namespace desktop {

// The outline face of the prompt button's caption: Debian's fonts-liberation2.
inline constexpr char captionFontFile[] =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";

// Makes the given font files the only fonts the process knows, in a configuration built in
// memory: Qt then neither parses the system's configuration files nor lists every installed
// font, and nothing is written. Call it before the application object exists. Returns false,
// leaving the system's configuration to be loaded as usual, when any file is missing or holds
// no font.
bool useOnlyFontFiles(const std::vector<std::string>& files);

// useOnlyFontFiles with the one face the window takes from the system: the caption's. The
// window's own face is carried by the program and added to this configuration by Qt.
bool useWindowFontsOnly();

} // namespace desktop
