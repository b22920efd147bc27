/*
 * CustomizeWindowHint drops Qt's default decorations, so no minimise or maximise button is
 * requested.
 */
#include "desktop/desktop.h"

namespace desktop {

Qt::WindowFlags fixedDialogFrame() {
    return Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
           Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

} // namespace desktop
