#include "desktop/program_end.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define VARNOLIX_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNOLIX_LEAK_CHECK 1
#endif
#endif

#ifdef VARNOLIX_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace desktop {

// _Exit runs no atexit handlers or static destructors, so buffered output must be flushed
// explicitly before it.
void endProgram(int exitCode) {
    std::fflush(nullptr);
#ifdef VARNOLIX_LEAK_CHECK
    // When it finds leaks, this ends the process itself.
    __lsan_do_leak_check();
#endif
    std::_Exit(exitCode);
}

} // namespace desktop
