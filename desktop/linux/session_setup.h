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
    // The user's runtime folder: the session's (XDG_RUNTIME_DIR) where that names one Qt can
    // take as it is, else the system's, /run/user/<uid>.
    std::string runtimeDir;
    bool runtimeDirFromSession = true;
    // A folder of the user's own that only he may use. Qt would create a missing one, reset the
    // mode of another, or else make one in the temporary folder, and leave it behind.
    bool runtimeDirUsable = true;
    bool runtimeBusExists = false; // a session bus socket in that folder
};

// What the program sets for itself before Qt starts; nothing where the session's choice holds.
struct SessionSetup {
    std::optional<std::string> qpaPlatform;
    std::optional<std::string> sessionBus;
    std::optional<std::string> runtimeDir;
    std::optional<std::string> tempDir;
};

// Where no runtime folder can be used as it is, Qt is given one that cannot be made, and for the
// temporary folder it then falls back to make one in, an existing folder in which nothing can be
// made: Qt goes without a runtime folder, as the program can.
inline constexpr char folderWithoutRoom[] = "/proc";
inline constexpr char unmakeableRuntimeFolder[] = "/proc/no-runtime-folder";

// With an X display offered the window goes through X (under Wayland: XWayland), where the
// window manager draws a frame that honours the fixed size and the program may centre itself;
// native Wayland is the fallback. Without a session bus none is started: the bus is looked for
// only where a session keeps it, so no bus daemon outlives the program. Qt finds a runtime folder
// that it need neither make nor change, or none at all.
SessionSetup sessionSetupFor(const SessionOffer& offer);

// Reads the offer from the environment and sets what sessionSetupFor decides. Runs before the
// application object is made.
void setUpSession();

} // namespace desktop
