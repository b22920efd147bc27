#include "desktop/linux/font_configuration.h"

#include <cstdio>
#include <cstdlib>

// Linked into a second build of a window test: before the test's application object exists,
// the process is given only the caption's face of the system's, as the trainer is at its start.
namespace {

[[maybe_unused]] const bool ownFontsOnly = [] {
    if (desktop::useWindowFontsOnly())
        return true;
    std::fputs("the caption's font file could not be used\n", stderr);
    std::exit(1);
}();

} // namespace
