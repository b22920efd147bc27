#pragma once

#include <string>
#include <vector>

namespace desktop {

// Makes the given font files the only fonts the process knows besides those the program carries,
// in a configuration built in memory: Qt then neither parses the system's configuration files nor
// lists every installed font, and nothing is read from a cache or written to one. Call it before
// the application object exists. Returns false, leaving the system's configuration to be loaded
// as usual, when any file is missing or holds no font.
bool useOnlyFontFiles(const std::vector<std::string>& files);

// useOnlyFontFiles with no file at all: the window draws only with the faces the program carries,
// which Qt adds to this configuration.
bool useWindowFontsOnly();

} // namespace desktop
