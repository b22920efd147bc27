// Prints, for the trainer's window as Windows has it, in physical pixels: "window L T R B" (the
// window's rectangle, right and bottom exclusive), "client W H", "screen W H" of the primary
// monitor, and "dpi D" of the window. Exits 1 when no window's caption begins with "Varnolix".
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

BOOL CALLBACK findTrainer(HWND window, LPARAM found) {
    wchar_t caption[16] = {};
    GetWindowTextW(window, caption, 16);
    if (IsWindowVisible(window) && std::wcsncmp(caption, L"Varnolix", 8) == 0) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int main() {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    HWND trainer = nullptr;
    EnumWindows(findTrainer, reinterpret_cast<LPARAM>(&trainer));
    RECT window;
    RECT client;
    if (!trainer || !GetWindowRect(trainer, &window) || !GetClientRect(trainer, &client))
        return 1;
    std::printf("window %ld %ld %ld %ld\nclient %ld %ld\nscreen %d %d\ndpi %u\n", window.left,
                window.top, window.right, window.bottom, client.right, client.bottom,
                GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                GetDpiForWindow(trainer));
    return 0;
}
