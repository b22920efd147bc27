/*
 * Turns the session's environment into an offer, decides from it without side effects, then
 * exports only what was decided.
 */
#include "desktop/linux/session_setup.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace desktop {
namespace {

// A variable set to an empty string counts as unset.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (value && *value)
        return value;
    return std::nullopt;
}

} // namespace

SessionSetup sessionSetupFor(const SessionOffer& offer) {
    SessionSetup setup;
    // With DISPLAY=:0 and no platform chosen this gives "xcb;wayland", which Qt tries in that
    // order.
    if (!offer.qpaPlatform && offer.display)
        setup.qpaPlatform = "xcb;wayland";
    if (!offer.sessionBus && !offer.runtimeBusExists)
        setup.sessionBus = "unix:path=" + offer.runtimeDir + "/bus";
    return setup;
}

void setUpSession() {
    SessionOffer offer{
        .qpaPlatform = variable("QT_QPA_PLATFORM"),
        .display = variable("DISPLAY"),
        .sessionBus = variable("DBUS_SESSION_BUS_ADDRESS"),
        .runtimeDir =
            variable("XDG_RUNTIME_DIR").value_or("/run/user/" + std::to_string(getuid()))};
    std::error_code error;
    // The error_code overload keeps a missing or unreadable folder from throwing; it then counts
    // as no socket.
    offer.runtimeBusExists = std::filesystem::is_socket(offer.runtimeDir + "/bus", error);
    const SessionSetup setup = sessionSetupFor(offer);
    if (setup.qpaPlatform)
        setenv("QT_QPA_PLATFORM", setup.qpaPlatform->c_str(), 1);
    if (setup.sessionBus)
        setenv("DBUS_SESSION_BUS_ADDRESS", setup.sessionBus->c_str(), 1);
}

} // namespace desktop
