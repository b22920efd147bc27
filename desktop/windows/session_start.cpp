#include "desktop/desktop.h"
#include "desktop/windows/stop_box.h"
#include "widgets/error_box.h"

namespace desktop {

// Windows has one desktop, and the window's font, MS Sans Serif, is the system's own: nothing to
// choose before the application object is made but the system's box for the program's errors.
void prepareSession() {
    platform::useStopBox(&showSystemStopBox);
}

void registerWindowFont() {}

} // namespace desktop
