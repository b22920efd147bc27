"""kwin through its interfaces on the session bus: its screen and its window actions."""
import os

from PIL import Image

from .session_bus import session_bus, session_bus_call


def kwin_shot(width, height):
    """kwin's screen as the compositor shows it: its screenshot interface on the session bus
    writes the pixels into a pipe (kwin runs with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1)."""
    from gi.repository import Gio, GLib

    bus = session_bus()
    reader, writer = os.pipe()
    fds = Gio.UnixFDList.new()
    handle = fds.append(writer)
    os.close(writer)
    reply, _ = bus.call_with_unix_fd_list_sync(
        "org.kde.KWin",
        "/org/kde/KWin/ScreenShot2",
        "org.kde.KWin.ScreenShot2",
        "CaptureArea",
        GLib.Variant("(iiuua{sv}h)", (0, 0, width, height, {}, handle)),
        GLib.VariantType("(a{sv})"),
        Gio.DBusCallFlags.NONE,
        10000,
        fds,
        None,
    )
    del fds
    with os.fdopen(reader, "rb") as pipe:
        pixels = pipe.read()
    info = reply.unpack()[0]
    # Qt's 32-bit formats hold a pixel as B, G, R, A bytes on this machine's byte order.
    return Image.frombuffer(
        "RGB", (info["width"], info["height"]), pixels, "raw", "BGRX", info["stride"], 1
    )


def kwin_shortcut(name):
    from gi.repository import GLib

    session_bus_call(
        "org.kde.kglobalaccel",
        "/component/kwin",
        "org.kde.kglobalaccel.Component",
        "invokeShortcut",
        GLib.Variant("(s)", (name,)),
    )
