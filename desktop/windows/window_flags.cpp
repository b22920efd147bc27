#include "desktop/desktop.h"

namespace desktop {

// Windows puts the program's icon into the caption of a window that asks for a system menu; a
// dialog that asks for the close box alone gets the modal dialog frame instead, which shows no
// icon and still has the system menu, with Move and Close.
Qt::WindowFlags fixedDialogFrame() {
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
           Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

} // namespace desktop
