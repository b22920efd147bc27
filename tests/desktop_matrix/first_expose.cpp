// Prints where the trainer's window, created after this starts, stood on the screen when it was
// first exposed, that is when its first paint could be seen: "x y" of its client area's
// top-left corner. A test compares it with where the window ends up: any difference is a jump
// the learner saw. The exposures are asked for when the window's creation is reported; a watcher
// that gets no processor time until the window is already mapped has missed the first one, and
// prints "late" instead.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

bool isTheTrainer(xcb_connection_t* connection, xcb_window_t window) {
    const Reply<xcb_get_property_reply_t> name{
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 2),
                               nullptr),
        &std::free};
    return name && xcb_get_property_value_length(name.get()) >= 8 &&
           std::memcmp(xcb_get_property_value(name.get()), "Varnolix", 8) == 0;
}

} // namespace

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootMask);
    xcb_flush(connection);
    std::puts("watching");
    std::fflush(stdout);

    while (Reply<xcb_generic_event_t> event{xcb_wait_for_event(connection), &std::free}) {
        const auto type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            if (created->parent != root || created->override_redirect)
                continue;
            const std::uint32_t mask = XCB_EVENT_MASK_EXPOSURE;
            xcb_change_window_attributes(connection, created->window, XCB_CW_EVENT_MASK, &mask);
            const Reply<xcb_get_window_attributes_reply_t> attributes{
                xcb_get_window_attributes_reply(
                    connection, xcb_get_window_attributes(connection, created->window), nullptr),
                &std::free};
            if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED &&
                isTheTrainer(connection, created->window)) {
                std::puts("late");
                return 0;
            }
        } else if (type == XCB_EXPOSE) {
            const auto* expose = reinterpret_cast<xcb_expose_event_t*>(event.get());
            const xcb_window_t window = expose->window;
            if (!isTheTrainer(connection, window))
                continue;
            // A frame still being sized shows a pixel or so of the window: nothing to see yet.
            if (expose->width * expose->height < 64)
                continue;
            const Reply<xcb_translate_coordinates_reply_t> at{
                xcb_translate_coordinates_reply(
                    connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr),
                &std::free};
            if (!at)
                return 1;
            std::printf("%d %d\n", at->dst_x, at->dst_y);
            return 0;
        }
    }
    return 1;
}
