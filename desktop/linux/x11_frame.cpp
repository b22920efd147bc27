#include "desktop/linux/x11_frame.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace desktop {
namespace {

using Reply = std::unique_ptr<void, decltype(&std::free)>;

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

enum Atom { Request, Extents, Supported, Check };

constexpr std::array<const char*, 4> atomNames{"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS",
                                               "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK"};

// The atoms, asked for in one round trip.
std::array<xcb_atom_t, atomNames.size()> internAtoms(xcb_connection_t* connection) {
    std::array<xcb_intern_atom_cookie_t, atomNames.size()> cookies{};
    for (std::size_t i = 0; i < atomNames.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, std::strlen(atomNames[i]), atomNames[i]);
    std::array<xcb_atom_t, atomNames.size()> result{};
    for (std::size_t i = 0; i < atomNames.size(); ++i) {
        const Reply reply(xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        result[i] = reply ? static_cast<xcb_intern_atom_reply_t*>(reply.get())->atom
                          : xcb_atom_t{XCB_ATOM_NONE};
    }
    return result;
}

// The 32-bit values of a window property; empty when it is not set.
std::vector<std::uint32_t> property32(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t name, xcb_atom_t type, std::uint32_t maxValues) {
    const Reply reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name, type, 0, maxValues), nullptr),
        &std::free);
    auto* property = static_cast<xcb_get_property_reply_t*>(reply.get());
    if (!property || property->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(property));
    return {values, values + xcb_get_property_value_length(property) / 4};
}

// The frame's size from the property's four values: left, right, top, bottom.
std::optional<QMargins> extentsOf(const std::vector<std::uint32_t>& e) {
    if (e.size() != 4)
        return std::nullopt;
    return QMargins{static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                    static_cast<int>(e[3])};
}

xcb_window_t rootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The program talks to one X server, so its atoms are asked for once.
const std::array<xcb_atom_t, atomNames.size()>& atoms(xcb_connection_t* connection) {
    static const auto known = internAtoms(connection);
    return known;
}

// An EWMH window manager runs only where the root names a check window that names itself: a
// root's _NET_SUPPORTED alone may be left from one that ended, or set by one that keeps no more
// of the EWMH (lwm).
bool ewmhWindowManagerRuns(xcb_connection_t* connection) {
    const xcb_atom_t check = atoms(connection)[Check];
    const auto named = property32(connection, rootOf(connection), check, XCB_ATOM_WINDOW, 1);
    return named.size() == 1 &&
           property32(connection, named[0], check, XCB_ATOM_WINDOW, 1) == named;
}

bool viewable(xcb_connection_t* connection, xcb_window_t window) {
    const Reply attributes(xcb_get_window_attributes_reply(
                               connection, xcb_get_window_attributes(connection, window), nullptr),
                           &std::free);
    return attributes &&
           static_cast<xcb_get_window_attributes_reply_t*>(attributes.get())->map_state ==
               XCB_MAP_STATE_VIEWABLE;
}

// A window's place and size on the screen, inside its border or with it; nothing when it is gone.
// The place is the X server's: Qt learns of the window manager's moves later.
std::optional<QRect> geometryOnScreen(xcb_connection_t* connection, xcb_window_t window,
                                      bool withBorder) {
    // Both asked before either answer is waited for: one round trip.
    const auto geometryAsked = xcb_get_geometry(connection, window);
    const auto atAsked = xcb_translate_coordinates(connection, window, rootOf(connection), 0, 0);
    const Reply geometry(xcb_get_geometry_reply(connection, geometryAsked, nullptr), &std::free);
    const Reply at(xcb_translate_coordinates_reply(connection, atAsked, nullptr), &std::free);
    if (!geometry || !at)
        return std::nullopt;
    const auto* size = static_cast<xcb_get_geometry_reply_t*>(geometry.get());
    const auto* position = static_cast<xcb_translate_coordinates_reply_t*>(at.get());
    const int border = withBorder ? size->border_width : 0;
    return QRect(position->dst_x - border, position->dst_y - border, size->width + 2 * border,
                 size->height + 2 * border);
}

// The window manager's frame around a window: the window's ancestor that is a child of the
// root, or the window itself when no window manager has framed it.
xcb_window_t frameWindow(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t root = rootOf(connection);
    for (;;) {
        const Reply tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr),
            &std::free);
        if (!tree)
            return window;
        const xcb_window_t parent = static_cast<xcb_query_tree_reply_t*>(tree.get())->parent;
        if (parent == root || parent == XCB_WINDOW_NONE)
            return window;
        window = parent;
    }
}

} // namespace

FrameOffer requestFrameExtents(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return {};
    if (!ewmhWindowManagerRuns(connection))
        return {};
    const auto& atom = atoms(connection);
    const xcb_window_t root = rootOf(connection);
    const auto supported = property32(connection, root, atom[Supported], XCB_ATOM_ATOM, 4096);
    if (supported.empty())
        return {};
    const auto announces = [&](xcb_atom_t name) {
        return std::find(supported.begin(), supported.end(), name) != supported.end();
    };
    const FrameOffer offer{true, announces(atom[Request]), announces(atom[Extents])};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = atom[Request];
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return offer;
}

std::optional<QMargins> requestedFrameExtents(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return std::nullopt;
    const xcb_atom_t extents = atoms(connection)[Extents];
    const auto target = static_cast<xcb_window_t>(window->winId());
    // The answer is a property the window manager sets; it comes within milliseconds.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (auto frame = extentsOf(property32(connection, target, extents, XCB_ATOM_CARDINAL, 4)))
            return frame;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

PlaceRequest placeRequestFor(const FrameOffer& offer, bool answered) {
    if (offer.listed || (!answered && !offer.extentsTold))
        return PlaceRequest::Hinted;
    return answered ? PlaceRequest::Left : PlaceRequest::Offered;
}

void offerPlace(QWidget* window, const QPoint& topLeft) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const std::array<std::uint32_t, 2> at{static_cast<std::uint32_t>(topLeft.x()),
                                          static_cast<std::uint32_t>(topLeft.y())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at.data());
    xcb_flush(connection);
}

FrameWatch::FrameWatch(QWidget* window, bool extentsTold,
                       std::function<bool(const QMargins&, const QPoint&)> changed)
    : window_(window), changed_(std::move(changed)), extentsTold_(extentsTold) {
    if (!x11Connection() || !QAbstractEventDispatcher::instance())
        return;
    QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    watching_ = true;
}

FrameWatch::~FrameWatch() {
    stop();
}

void FrameWatch::stop() {
    if (watching_ && QAbstractEventDispatcher::instance())
        QAbstractEventDispatcher::instance()->removeNativeEventFilter(this);
    watching_ = false;
}

void FrameWatch::moved() {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    // Sent after the move: an event that carries an earlier sequence number was on its way
    // before the X server had even seen the move.
    const auto cookie = xcb_get_input_focus(connection);
    movedAt_ = cookie.sequence;
    xcb_discard_reply(connection, cookie.sequence);
    xcb_flush(connection);
}

bool FrameWatch::stale(const xcb_generic_event_t* event) const {
    // Events carry the low 16 bits of the last request the server had handled.
    return movedAt_ &&
           static_cast<std::int16_t>(event->sequence - static_cast<std::uint16_t>(*movedAt_)) < 0;
}

bool FrameWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!watching_ || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto window = static_cast<xcb_window_t>(window_->internalWinId());
    xcb_connection_t* connection = x11Connection();
    const auto type = event->response_type & 0x7f;
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->window != window || notify->atom != atoms(connection)[Extents] ||
            notify->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        extents_ = extentsOf(property32(connection, window, notify->atom, XCB_ATOM_CARDINAL, 4));
        // A frame told anew once the window is placed is the one drawn.
        if (mapped_ && extentsTold_)
            report();
        return false;
    }
    // A window manager maps the window once it has framed it, and tells it where it stands with a
    // synthetic ConfigureNotify once it has placed it (some only one of the two; kwin maps it
    // first, in a passing frame): until then the frame and the place may be passing ones.
    if (type == XCB_MAP_NOTIFY) {
        const auto mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
        if (mapped != window && (mapped != frameWindow_ || !frameWindow_))
            return false;
        mapped_ = true;
    } else if (type == XCB_CONFIGURE_NOTIFY) {
        const auto configured =
            reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window;
        // A window manager that puts no frame around the window (dwm) moves the window itself.
        const bool placed =
            (configured == window && ((event->response_type & 0x80) || (mapped_ && unframed_))) ||
            (configured == frameWindow_ && frameWindow_);
        if (!placed || stale(event))
            return false;
    } else {
        return false;
    }
    report();
    return false;
}

void FrameWatch::report() {
    xcb_connection_t* connection = x11Connection();
    const auto window = static_cast<xcb_window_t>(window_->internalWinId());
    const auto client = geometryOnScreen(connection, window, false);
    if (!client)
        return;
    std::optional<QMargins> frame;
    if (extentsTold_) {
        frame = extents_;
    } else {
        const xcb_window_t outerWindow = frameWindow(connection, window);
        unframed_ = outerWindow == window;
        if (outerWindow != window && outerWindow != frameWindow_) {
            // Its moves and its mapping tell when the frame changes.
            frameWindow_ = outerWindow;
            const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(connection, outerWindow, XCB_CW_EVENT_MASK, &mask);
        }
        if (!viewable(connection, window))
            return;
        if (const auto outer = geometryOnScreen(connection, outerWindow, true)) {
            ownBorder_ = unframed_ ? client->left() - outer->left() : 0;
            frame = QMargins(client->left() - outer->left(), client->top() - outer->top(),
                             outer->right() - client->right(), outer->bottom() - client->bottom());
        }
    }
    if (frame && !changed_(*frame, client->topLeft()))
        stop();
}

} // namespace desktop
