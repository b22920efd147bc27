#include "platform/window_frame.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <xcb/xcb.h>

namespace platform {
namespace {

using Reply = std::unique_ptr<void, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const Reply reply(xcb_intern_atom_reply(connection,
                                            xcb_intern_atom(connection, 0, std::strlen(name), name),
                                            nullptr),
                      &std::free);
    return reply ? static_cast<xcb_intern_atom_reply_t*>(reply.get())->atom
                 : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<QMargins> readFrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_atom_t extentsAtom) {
    const Reply reply(xcb_get_property_reply(connection,
                                             xcb_get_property(connection, 0, window, extentsAtom,
                                                              XCB_ATOM_CARDINAL, 0, 4),
                                             nullptr),
                      &std::free);
    auto* property = static_cast<xcb_get_property_reply_t*>(reply.get());
    if (!property || property->format != 32 || xcb_get_property_value_length(property) != 16)
        return std::nullopt;
    const auto* e = static_cast<const std::uint32_t*>(xcb_get_property_value(property));
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

} // namespace

std::optional<QMargins> frameExtentsBeforeShowing(QWindow* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window)
        return std::nullopt;
    const auto target = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE)
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = target;
    message.type = request;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The answer is a property the window manager sets; it comes within milliseconds.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (auto margins = readFrameExtents(connection, target, extents))
            return margins->isNull() ? std::nullopt : margins;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}

} // namespace platform
