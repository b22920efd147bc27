"""mutter through its remote-desktop interface on the session bus: a learner's keys."""
from .session_bus import session_bus_call


def mutter_keys(*keysyms):
    """Presses a key combination in a mutter session through its remote-desktop interface, as a
    learner's keyboard would: pressed in order, released in reverse."""
    from gi.repository import GLib

    service = "org.gnome.Mutter.RemoteDesktop"
    session = session_bus_call(
        service, "/org/gnome/Mutter/RemoteDesktop", service, "CreateSession", reply="(o)"
    )[0]
    session_bus_call(service, session, service + ".Session", "Start")
    for pressed, order in ((True, keysyms), (False, reversed(keysyms))):
        for keysym in order:
            session_bus_call(
                service,
                session,
                service + ".Session",
                "NotifyKeyboardKeysym",
                GLib.Variant("(ub)", (keysym, pressed)),
            )
    session_bus_call(service, session, service + ".Session", "Stop")
