#pragma once

#include <optional>
#include <string>

namespace desktop {

// What the desktop session offers the program at start, as far as it matters for choosing how
// to talk to it.
struct SessionOffer {
    std::optional<std::string> qpaPlatform; // a platform the user chose himself
    std::optional<std::string> display;     // an X display
    std::optional<std::string> sessionBus;  // the session bus's address
    std::string runtimeDir;                 // the user's runtime folder
    bool runtimeBusExists = false;          // a session bus socket in that folder
};

// What the program sets for itself before Qt starts; nothing where the session's choice holds.
struct SessionSetup {
    std::optional<std::string> qpaPlatform;
    std::optional<std::string> sessionBus;
};

// With an X display offered the window goes through X (under Wayland: XWayland), where the
// window manager draws a frame that honours the fixed size and the program may centre itself;
// native Wayland is the fallback. Without a session bus none is started: the bus is looked for
// only where a session keeps it, so no bus daemon outlives the program.
SessionSetup sessionSetupFor(const SessionOffer& offer);

// Reads the offer from the environment and sets what sessionSetupFor decides. Runs before the
// application object is made.
void setUpSession();

} // namespace desktop
