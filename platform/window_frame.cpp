/*
 * Asks the X11 window manager how wide a frame it will put around a window before that window is
 * shown. It first looks for the request in the root window's list of supported features, then
 * sends it and polls the target window for the property that holds the answer. The calling thread
 * blocks while polling. Without an X11 connection, support or an answer in time, the result is
 * empty.
 */
#include "platform/window_frame.h"

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace platform {
namespace {

using Reply = std::unique_ptr<void, decltype(&std::free)>;

// Passing 0 makes the server create an unknown name, so XCB_ATOM_NONE here means that the request
// failed. The caller owns xcb replies, hence the free in Reply.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const Reply reply(xcb_intern_atom_reply(connection,
                                            xcb_intern_atom(connection, 0, std::strlen(name), name),
                                            nullptr),
                      &std::free);
    return reply ? static_cast<xcb_intern_atom_reply_t*>(reply.get())->atom
                 : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window property; empty when it is not set.
std::vector<std::uint32_t> property32(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t name, xcb_atom_t type, std::uint32_t maxValues) {
    const Reply reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name, type, 0, maxValues), nullptr),
        &std::free);
    auto* property = static_cast<xcb_get_property_reply_t*>(reply.get());
    // A property that is not set comes back with format 0 and ends here too.
    if (!property || property->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(property));
    // The length is in bytes: 16 bytes are 4 values. They are copied out before the reply is
    // freed.
    return {values, values + xcb_get_property_value_length(property) / 4};
}

} // namespace

std::optional<QMargins> frameExtentsBeforeShowing(QWindow* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    const auto supported =
        property32(connection, root, internAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    // Without a window manager that answers, there is nothing to wait for.
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE ||
        std::find(supported.begin(), supported.end(), request) == supported.end())
        return std::nullopt;

    // winId() creates the native window if there is none yet, giving the request a target; the
    // early returns above avoid that.
    const auto target = static_cast<xcb_window_t>(window->winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = target;
    message.type = request;
    // Window managers listen on the root window with these masks, so the event goes there and
    // names the target inside the message.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The answer is a property the window manager sets; it comes within milliseconds.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto e = property32(connection, target, extents, XCB_ATOM_CARDINAL, 4);
        if (e.size() == 4) {
            // The property lists left, right, top, bottom, while QMargins takes left, top, right,
            // bottom: 1, 2, 30, 4 becomes (1, 30, 2, 4).
            const QMargins frame{int(e[0]), int(e[2]), int(e[1]), int(e[3])};
            // Four zeros end the wait as well, but are reported as no answer.
            return frame.isNull() ? std::nullopt : std::optional(frame);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

} // namespace platform
