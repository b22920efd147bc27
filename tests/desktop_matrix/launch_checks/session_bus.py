"""Calls on the session bus of the row's compositor (GIO)."""

_session_bus = []


def session_bus():
    """The session bus of the row's compositor. GIO holds its connection only while someone
    does, and what a connection made (a remote-desktop session) ends with it: it is held here."""
    from gi.repository import Gio

    if not _session_bus:
        _session_bus.append(Gio.bus_get_sync(Gio.BusType.SESSION))
    return _session_bus[0]


def session_bus_call(bus_name, path, interface, method, arguments=None, reply=None, bus=None):
    from gi.repository import Gio, GLib

    bus = bus or session_bus()
    return bus.call_sync(
        bus_name,
        path,
        interface,
        method,
        arguments,
        GLib.VariantType(reply) if reply else None,
        Gio.DBusCallFlags.NONE,
        10000,
        None,
    )
