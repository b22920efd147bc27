#!/usr/bin/env python3
"""Presses a key combination in a mutter session through its remote-desktop interface, as a
learner's keyboard would: the keys (X keysyms, hexadecimal) pressed in order and released in
reverse. The session bus is mutter's; a remote-desktop session lives as long as the connection
that made it, so this runs as one process.
usage: mutter_keys.py KEYSYM..."""
import sys

from gi.repository import Gio, GLib

SERVICE = "org.gnome.Mutter.RemoteDesktop"
SESSION = SERVICE + ".Session"
bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, interface, method, arguments=None, reply=None):
    return bus.call_sync(SERVICE, path, interface, method, arguments,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 5000, None)


session = call("/org/gnome/Mutter/RemoteDesktop", SERVICE, "CreateSession", None, "(o)")[0]
call(session, SESSION, "Start")
keysyms = [int(key, 16) for key in sys.argv[1:]]
for pressed, order in ((True, keysyms), (False, reversed(keysyms))):
    for keysym in order:
        call(session, SESSION, "NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, pressed)))
call(session, SESSION, "Stop")
