#include "desktop/linux/font_configuration.h"

#include <cstdio>
#include <cstdlib>

// Linked into a second build of a window test: before the test's application object exists,
// the process knows no font of the system's, only those the program carries, as the trainer at
// its start.
namespace {

[[maybe_unused]] const bool ownFontsOnly = [] {
    if (desktop::useWindowFontsOnly())
        return true;
    std::fputs("the font configuration could not be made\n", stderr);
    std::exit(1);
}();

} // namespace
