#!/usr/bin/env python3
"""Grabs kwin's screen, as the compositor shows it, into a PNG file: kwin's screenshot interface
on the session bus writes the pixels into a pipe. kwin must run with
KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1, as a test's own session allows no one else.
usage: kwin_screenshot.py WIDTH HEIGHT OUT.png"""
import os
import subprocess
import sys

from gi.repository import Gio, GLib

width, height, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
reader, writer = os.pipe()
fds = Gio.UnixFDList.new()
handle = fds.append(writer)
os.close(writer)
reply, _ = bus.call_with_unix_fd_list_sync(
    "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureArea",
    GLib.Variant("(iiuua{sv}h)", (0, 0, width, height, {}, handle)),
    GLib.VariantType("(a{sv})"), Gio.DBusCallFlags.NONE, 10000, fds, None)
del fds
with os.fdopen(reader, "rb") as pipe:
    pixels = pipe.read()
info = reply.unpack()[0]
# Qt's 32-bit formats hold a pixel as B, G, R, A bytes on this machine's byte order.
raw = "bgra:-"
subprocess.run(["convert", "-size", f"{info['width']}x{info['height']}", "-depth", "8", raw,
                "-alpha", "off", out], input=pixels[:info["stride"] * info["height"]], check=True)
