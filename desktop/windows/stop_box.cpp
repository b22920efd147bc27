/*
 * Shows the stop box through MessageBoxW, first releasing any mouse capture the calling thread
 * still holds.
 */
#include "desktop/windows/stop_box.h"

#include <windows.h>

namespace desktop {

void showSystemStopBox(const QString& title, const QString& text) {
    ReleaseCapture();
    MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(text.utf16()),
                reinterpret_cast<LPCWSTR>(title.utf16()), MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

} // namespace desktop
