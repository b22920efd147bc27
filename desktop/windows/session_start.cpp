#include "desktop/desktop.h"

namespace desktop {

// Windows has one desktop, and the window's font, MS Sans Serif, is the system's own: nothing to
// choose before the application object is made.
void prepareSession() {}

void registerWindowFont() {}

} // namespace desktop
