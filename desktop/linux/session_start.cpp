/*
 * Sets the environment, then the fonts; a failed font setup stops nothing.
 */
#include "desktop/desktop.h"
#include "desktop/linux/font_configuration.h"
#include "desktop/linux/session_setup.h"

namespace desktop {

void prepareSession() {
    setUpSession();
    useWindowFontsOnly();
}

} // namespace desktop
