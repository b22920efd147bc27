/*
 * The environment is gathered into an offer, a decision is made from that offer alone, and only
 * then are variables written. Every reading thus sees the session's own values, and the decision
 * itself touches neither the environment nor the disk.
 */
#include "desktop/linux/session_setup.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {
namespace {

// A variable set to nothing counts as unset.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (value && *value)
        return value;
    return std::nullopt;
}

// As Qt checks a runtime folder before it takes it without a change.
bool usableRuntimeFolder(const std::string& path) {
    // lstat does not follow a symbolic link, so a link to a good folder is refused; the mode must
    // be exactly 0700, with no sticky or set-id bit.
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & 07777) == S_IRWXU;
}

} // namespace

SessionSetup sessionSetupFor(const SessionOffer& offer) {
    SessionSetup setup;
    if (!offer.qpaPlatform && offer.display)
        setup.qpaPlatform = "xcb;wayland";
    std::string runtimeDir = offer.runtimeDir;
    if (!offer.runtimeDirUsable) {
        // The local copy changes too, so a bus address built below points into the folder that
        // cannot exist.
        runtimeDir = *(setup.runtimeDir = unmakeableRuntimeFolder);
        setup.tempDir = folderWithoutRoom;
    } else if (!offer.runtimeDirFromSession)
        setup.runtimeDir = runtimeDir;
    // With /run/user/1000 usable but holding no bus, the address becomes
    // unix:path=/run/user/1000/bus: connecting there fails, and an address that is set keeps the
    // bus library from launching a daemon.
    if (!offer.sessionBus && !offer.runtimeBusExists)
        setup.sessionBus = "unix:path=" + runtimeDir + "/bus";
    return setup;
}

void setUpSession() {
    const std::optional<std::string> sessionRuntimeDir = variable("XDG_RUNTIME_DIR");
    const bool fromSession = sessionRuntimeDir && usableRuntimeFolder(*sessionRuntimeDir);
    SessionOffer offer{.qpaPlatform = variable("QT_QPA_PLATFORM"),
                       .display = variable("DISPLAY"),
                       .sessionBus = variable("DBUS_SESSION_BUS_ADDRESS"),
                       .runtimeDir = fromSession ? *sessionRuntimeDir
                                                 : "/run/user/" + std::to_string(geteuid()),
                       .runtimeDirFromSession = fromSession};
    // Filled in afterwards because the check needs the folder chosen above; the session's own has
    // already passed it.
    offer.runtimeDirUsable = fromSession || usableRuntimeFolder(offer.runtimeDir);
    std::error_code error;
    // With the error code passed, a missing or unreadable path yields false instead of an
    // exception.
    offer.runtimeBusExists = std::filesystem::is_socket(offer.runtimeDir + "/bus", error);
    const SessionSetup setup = sessionSetupFor(offer);
    if (setup.qpaPlatform)
        setenv("QT_QPA_PLATFORM", setup.qpaPlatform->c_str(), 1);
    if (setup.sessionBus)
        setenv("DBUS_SESSION_BUS_ADDRESS", setup.sessionBus->c_str(), 1);
    if (setup.runtimeDir)
        setenv("XDG_RUNTIME_DIR", setup.runtimeDir->c_str(), 1);
    if (setup.tempDir)
        setenv("TMPDIR", setup.tempDir->c_str(), 1);
}

} // namespace desktop
