#!/usr/bin/env python3
"""The checks of the trainer's launches under one row of the desktops matrix (rows.tsv): hints,
caption, frame, centring, first paint, pixels, the window manager's answers, the close and what
is left running. The servers of the row run already (desktop_test.sh starts and stops them);
this starts the trainer, looks at it through X (python3-xlib), at its pixels in one screenshot
at a time (Pillow), and on native Wayland at what it asked of the compositor (its protocol log).
Prints "ok", "FAIL" and "note" lines; the exit code is the number of failures (at most 100).
usage: launch_checks.py ROW --program BIN --source DIR --work DIR [--first-expose TOOL]
       [--screenshot PNG] [--wayland-socket NAME] [--xwayland-display :N] [--session-bus ADDRESS]"""
import argparse
import csv
import os
import re
import select
import subprocess
import sys
import time

from PIL import Image, ImageChops
from Xlib import X, Xatom, Xutil
from Xlib import display as xdisplay
from Xlib import error as xerror
from Xlib.ext import xtest
from Xlib.protocol import display as xprotocol
from Xlib.protocol import event as xevent

HERE = os.path.dirname(os.path.abspath(__file__))
CAPTION = "Varnolix" + " " * 61 + "Mai 2007 Quastmoor (ZQT)"
CLIENT = (642, 360)
PURPLE = (128, 0, 128)
# Where the legend card stands in the client area, in device-independent pixels.
LEGEND_AT = (472, 24)


def read_rows(path=os.path.join(HERE, "rows.tsv")):
    with open(path, newline="") as table:
        lines = [line for line in table if not line.startswith("#")]
    return {row["name"]: row for row in csv.DictReader(lines, delimiter="\t")}


class Report:
    def __init__(self):
        self.failures = 0

    def check(self, what, actual, expected):
        if actual == expected:
            print(f"ok   {what}", flush=True)
        else:
            self.fail(f"{what}: got '{actual}', expected '{expected}'")

    def check_true(self, what, condition):
        if condition:
            print(f"ok   {what}", flush=True)
        else:
            self.fail(what)

    def fail(self, what):
        print(f"FAIL {what}", flush=True)
        self.failures += 1

    @staticmethod
    def note(what):
        print(f"note {what}", flush=True)


report = Report()


class Stop(Exception):
    """Ends the row's checks early: what follows cannot be judged."""


def until(seconds, condition):
    """Asks condition() every 50 ms until it holds; False once <seconds> have passed."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.05)
    return True


def wait_for(seconds, what, condition):
    if until(seconds, condition):
        return True
    report.fail(f"timed out after {seconds}s waiting for {what}")
    return False


def processes_with(entry):
    """Processes other than this one that carry <entry> ("NAME=value") in their environment."""
    wanted = entry.encode()
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        if int(pid) == os.getpid():
            continue
        try:
            with open(f"/proc/{pid}/environ", "rb") as environ:
                if wanted not in environ.read().split(b"\0"):
                    continue
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode(errors="replace")
            found.append(f"{pid} {command}")
        except OSError:
            continue
    return "\n".join(found)


class Trainer:
    """One launch of the program, marked so that whatever it leaves running can be found."""

    launches = 0

    def __init__(self, options, environment=None, unset=()):
        Trainer.launches += 1
        self.mark = f"VARNOLIX_TEST_LAUNCH={os.getpid()}-{Trainer.launches}"
        env = {k: v for k, v in os.environ.items() if k not in unset}
        env.update(environment or {})
        name, value = self.mark.split("=")
        env[name] = value
        self.log_path = os.path.join(options.work, "app.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(
                [options.program], env=env, stdout=log, stderr=subprocess.STDOUT
            )

    def log(self):
        with open(self.log_path, errors="replace") as log:
            return log.read()

    def running(self):
        return self.process.poll() is None

    def expect_exit(self, what):
        """The exit must come with code 0, and nothing the program started may outlive it."""
        try:
            code = self.process.wait(20)
        except subprocess.TimeoutExpired:
            pid = self.process.pid
            print("the program still runs: " + read_first(f"/proc/{pid}/status", "State"))
            for task in sorted(os.listdir(f"/proc/{pid}/task")):
                print(
                    f"  thread {read_text(f'/proc/{pid}/task/{task}/comm')} waits in "
                    f"{read_text(f'/proc/{pid}/task/{task}/wchan')}"
                )
            self.process.kill()
            code = self.process.wait()
        report.check(f"exit code after {what}", code, 0)
        if code != 0:
            print(self.log())
        left = ""

        def none_left():
            nonlocal left
            left = processes_with(self.mark)
            return not left

        until(5, none_left)
        report.check(f"no process left behind after {what}", left, "")


def read_text(path):
    try:
        with open(path) as f:
            return f.read().strip()
    except OSError:
        return ""


def read_first(path, prefix):
    return next((line for line in read_text(path).splitlines() if line.startswith(prefix)), "")


# X11: the trainer's window, its properties, geometry and events.


class Display:
    """An X display as a test reads it: the trainer's window, its properties and geometry, the
    requests a pager sends the window manager, screenshots and the pointer."""

    def __init__(self, name=None):
        # python-xlib files the extensions' event codes in one table for all its connections;
        # servers number their extensions each their own way, so each connection gets a table.
        xprotocol.Display.event_classes = xevent.event_class.copy()
        self.d = xdisplay.Display(name)
        self.d.display.event_classes = xprotocol.Display.event_classes
        self.root = self.d.screen().root
        # A request about a window that vanished meanwhile (a window manager's own) is no fault
        # of the program's; what a test needs is read through replies, whose errors it sees.
        self.d.set_error_handler(lambda *_: None)

    def atom(self, name):
        return self.d.intern_atom(name)

    def property(self, window, name, kind=X.AnyPropertyType):
        try:
            answer = window.get_full_property(self.atom(name), kind)
        except xerror.XError:
            return None
        return answer.value if answer else None

    def name_of(self, window):
        name = self.property(window, "_NET_WM_NAME", self.atom("UTF8_STRING"))
        if name is None:
            name = self.property(window, "WM_NAME")
        if isinstance(name, bytes):
            name = name.decode(errors="replace")
        return name

    def trainer_window(self):
        """The trainer's visible window, or None. Windows that vanish while read are passed over:
        window managers make and drop windows of their own while a program starts."""
        pending = [self.root]
        while pending:
            window = pending.pop()
            try:
                children = window.query_tree().children
            except xerror.XError:
                continue
            for child in children:
                try:
                    viewable = child.get_attributes().map_state == X.IsViewable
                except xerror.XError:
                    continue
                name = self.name_of(child) if viewable else None
                if name and name.startswith("Varnolix"):
                    return child
                pending.append(child)
        return None

    def find_trainer_window(self, seconds):
        found = None

        def seen():
            nonlocal found
            found = self.trainer_window()
            return found is not None

        until(seconds, seen)
        return found

    def client_at(self, window):
        at = self.root.translate_coords(window, 0, 0)
        return at.x, at.y

    def client_size(self, window):
        geometry = window.get_geometry()
        return geometry.width, geometry.height

    def frame_at(self, window):
        """The window manager's frame window around <window> (its ancestor that is a child of the
        root): x, y, width, height, its border included."""
        while (parent := window.query_tree().parent) != self.root:
            window = parent
        geometry = window.get_geometry()
        border = geometry.border_width
        at = self.root.translate_coords(window, -border, -border)
        return at.x, at.y, geometry.width + 2 * border, geometry.height + 2 * border

    def extents(self, window):
        value = self.property(window, "_NET_FRAME_EXTENTS", Xatom.CARDINAL)
        return tuple(value) if value is not None and len(value) == 4 else None

    def states(self, window):
        value = self.property(window, "_NET_WM_STATE", Xatom.ATOM)
        return {self.d.get_atom_name(atom) for atom in value} if value is not None else set()

    def desktop_of(self, window):
        value = self.property(window, "_NET_WM_DESKTOP", Xatom.CARDINAL)
        return value[0] if value is not None and len(value) else None

    def size_hints(self, window):
        hints = window.get_wm_normal_hints()
        if hints is None:
            return ""
        minimum = (
            f"{hints.min_width}x{hints.min_height}" if hints.flags & Xutil.PMinSize else "none"
        )
        maximum = (
            f"{hints.max_width}x{hints.max_height}" if hints.flags & Xutil.PMaxSize else "none"
        )
        return f"minimum {minimum}, maximum {maximum}"

    def ask_window_manager(self, window, kind, *data):
        """A request to the window manager, as pagers and wmctrl send it."""
        message = xevent.ClientMessage(
            window=window, client_type=self.atom(kind), data=(32, (list(data) + [0] * 5)[:5])
        )
        self.root.send_event(
            message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask
        )
        self.d.flush()

    def set_state(self, window, add, *states):
        self.ask_window_manager(window, "_NET_WM_STATE", 1 if add else 0, *map(self.atom, states))

    def close(self, window):
        self.ask_window_manager(window, "_NET_CLOSE_WINDOW")

    def screen_size(self):
        geometry = self.root.get_geometry()
        return geometry.width, geometry.height

    def shot(self, window=None):
        """What <window> (the root unless given) shows now."""
        window = window or self.root
        geometry = window.get_geometry()
        image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", (geometry.width, geometry.height), image.data, "raw", "BGRX")

    # The pointer, as a learner's mouse moves it.
    def move_pointer(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()

    def button(self, pressed):
        xtest.fake_input(self.d, X.ButtonPress if pressed else X.ButtonRelease, 1)
        self.d.sync()

    def click(self, x, y):
        self.move_pointer(x, y)
        self.button(True)
        self.button(False)


class FirstExpose:
    """Where the trainer's window, created after the watcher starts, stood when it was first
    exposed, that is when its first paint could be seen: the client area's top-left (x, y), or
    "late" when the watcher was not given the processor before the window was mapped. The
    watcher is a small C++ X client (first_expose.cpp): a window manager that puts the window
    elsewhere first sees it moved a few milliseconds after its first expose, and a watcher in
    Python asks where the window stands too late to see the first place in most launches."""

    def __init__(self, tool):
        self.process = subprocess.Popen([tool], stdout=subprocess.PIPE, text=True)
        self.result = None
        watching = (
            select.select([self.process.stdout], [], [], 5)[0] and self.process.stdout.readline()
        )
        if watching != "watching\n":
            report.fail("timed out after 5s waiting for the first-expose watcher to watch")

    def finish(self, seconds):
        """Takes the answer given within <seconds>, and ends the watcher."""
        try:
            answer, _ = self.process.communicate(timeout=seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            answer, _ = self.process.communicate()
        words = answer.split()
        if words == ["late"]:
            self.result = "late"
        elif len(words) == 2:
            self.result = (int(words[0]), int(words[1]))


class Watch:
    """The sizes the window is configured to while watched: a ConfigureNotify tells a change of
    size even when the window manager has undone it since."""

    def __init__(self, window_id):
        self.x = Display()
        self.window = self.x.d.create_resource_object("window", window_id)
        self.window.change_attributes(event_mask=X.StructureNotifyMask)
        self.x.d.sync()
        self.seen = set()

    def sizes(self):
        self.x.d.sync()
        for _ in range(self.x.d.pending_events()):
            event = self.x.d.next_event()
            if event.type == X.ConfigureNotify and event.window.id == self.window.id:
                self.seen.add((event.width, event.height))
        return self.seen

    def close(self):
        self.x.d.close()


# Pictures: the trainer's own, and where they stand on a screenshot.


def size_text(size):
    return f"{size[0]}x{size[1]}"


def pixel_text(image, x, y):
    return ",".join(map(str, image.getpixel((x, y))[:3]))


def differing_pixels(a, b):
    difference = ImageChops.difference(a.convert("RGB"), b.convert("RGB"))
    return sum(1 for value in difference.getdata() if value != (0, 0, 0))


def same_pixels(a, b):
    return ImageChops.difference(a.convert("RGB"), b.convert("RGB")).getbbox() is None


def legend(source, factor=100):
    card = Image.open(os.path.join(source, "assets", "legend.jpg")).convert("RGB")
    if factor != 100:
        card = card.resize((card.width * factor // 100, card.height * factor // 100), Image.NEAREST)
    return card


def photo(source):
    return Image.open(os.path.join(source, "assets", "background.bmp")).convert("RGB")


def find_picture(screen, picture):
    """Where <picture> stands unchanged on <screen>: the top-left (x, y), or None."""
    screen_bytes, picture_bytes = screen.convert("RGB").tobytes(), picture.convert("RGB").tobytes()
    stride, width = screen.width * 3, picture.width * 3
    first_row = picture_bytes[:width]
    for y in range(screen.height - picture.height + 1):
        row = screen_bytes[y * stride : (y + 1) * stride]
        start = row.find(first_row)
        while start >= 0:
            if start % 3 == 0 and all(
                screen_bytes[(y + r) * stride + start : (y + r) * stride + start + width]
                == picture_bytes[r * width : (r + 1) * width]
                for r in range(1, picture.height)
            ):
                return start // 3, y
            start = row.find(first_row, start + 1)
    return None


def title_bar_top(shot, client):
    """The top row of the title bar above the client area at <client> (its top-left): the rows
    above it that each carry one colour over most of the client area's width (a title bar's own
    colour, or a row of its gradient), unlike a desktop's pattern or a frame's shadow."""
    x, top = client
    while top > 0:
        row = shot.crop((x, top - 1, x + CLIENT[0], top)).convert("RGB")
        if max(row.getcolors(CLIENT[0]))[0] * 10 < CLIENT[0] * 6:
            break
        top -= 1
    return top


def marks_in_title_bar(shot, client):
    """What is drawn on the title bar over the client area's width, from right to left: the
    boxes (left, top, right, bottom) of the runs of columns holding a pixel other than its row's
    own colour (the row's most frequent one); buttons and caption alike."""
    x, y = client
    top = title_bar_top(shot, client)
    bar = shot.crop((x, top, x + CLIENT[0], y)).convert("RGB")
    rows = [bar.crop((0, row, bar.width, row + 1)) for row in range(bar.height)]
    own = [max(row.getcolors(bar.width))[1] for row in rows]
    marked = [
        [row for row in range(bar.height) if bar.getpixel((column, row)) != own[row]]
        for column in range(bar.width)
    ]
    marks, start = [], None
    for column in range(bar.width + 1):
        if column < bar.width and marked[column]:
            start = column if start is None else start
        elif start is not None:
            held = sorted(row for rows_of in marked[start:column] for row in rows_of)
            marks.append((x + start, top + held[0], x + column - 1, top + held[-1]))
            start = None
    return list(reversed(marks))


def centre(box):
    return (box[0] + box[2]) // 2, (box[1] + box[3]) // 2


# Native Wayland: what the program asked of the compositor and drew, from its protocol log.


def requests(log, name):
    return sorted(
        {
            f"{name}({arguments})"
            for arguments in re.findall(rf"-> xdg_toplevel@\d+\.{name}\((.*)\)$", log, re.MULTILINE)
        }
    )


def buffers(log):
    return sorted(
        {
            (int(w), int(h))
            for w, h in re.findall(r"create_buffer\(new id wl_buffer@\d+, 0, (\d+), (\d+)", log)
        }
    )


def shown(log):
    """Up once it has drawn a frame after answering the compositor's first configure."""
    answered = log.find("ack_configure(")
    return answered >= 0 and re.search(r"wl_surface@\d+\.commit\(\)", log[answered:]) is not None


def active(log):
    """Active once the compositor has said so in a configure (a new window is activated)."""
    return re.search(r"xdg_toplevel@\d+\.configure\(\d+, \d+, array\[[1-9]", log) is not None


def check_requests(log):
    report.check("caption", requests(log, "set_title"), [f'set_title("{CAPTION}")'])
    report.check("minimum size", requests(log, "set_min_size"), ["set_min_size(642, 360)"])
    report.check("maximum size", requests(log, "set_max_size"), ["set_max_size(642, 360)"])
    report.check(
        "application id", requests(log, "set_app_id"), ['set_app_id("org.varnolix.Varnolix")']
    )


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


def kwin_shortcut(name):
    from gi.repository import GLib

    session_bus_call(
        "org.kde.kglobalaccel",
        "/component/kwin",
        "org.kde.kglobalaccel.Component",
        "invokeShortcut",
        GLib.Variant("(s)", (name,)),
    )


# The rows.


class X11Row:
    """The trainer through an X display under the row's window manager, started <launches> times
    as a learner would: caption, fixed client size, centring by the outer size, no jump after the
    first paint, no growth on a maximise request, photo and legend at the first paint, close ->
    exit 0, and no process left behind. At a scale above 100 the trainer takes the nearest whole
    scale, doubling its window, and stands on whole device-independent pixels: centring is then
    right within a device pixel."""

    def __init__(self, row, options):
        self.row, self.options = row, options
        self.desktop = row["name"].split("_")[0]
        self.factor = 100 if row["scale"] == "100" else 200
        self.slack = 0 if row["scale"] == "100" else 1
        self.client = (self.at(CLIENT[0]), self.at(CLIENT[1]))
        self.screen = tuple(map(int, row["screen"].split("x")))
        self.x = Display()
        self.window = None

    def at(self, value):
        return value * self.factor // 100

    def shot(self):
        kind = self.row["shot"]
        if kind == "kwin":
            return kwin_shot(*self.screen)
        if kind == "window":
            # Xwayland keeps no image of its root window, and mutter alone lends a test none of
            # the screen: the window's own contents stand in for the screen, put where it stands.
            screen = Image.new("RGB", self.screen)
            screen.paste(self.x.shot(self.window), self.x.client_at(self.window))
            return screen
        return self.x.shot()

    def measure(self):
        """Where the window stands: the client area's top-left, the outer rectangle, where that
        would stand centred (under i3 by i3's rule) and the promise checked."""
        cx, cy = self.x.client_at(self.window)
        frame = self.row["frame"]
        if frame == "told":
            left, right, top, bottom = self.x.extents(self.window) or (0, 0, 0, 0)
            outer = (
                cx - left,
                cy - top,
                self.client[0] + left + right,
                self.client[1] + top + bottom,
            )
            what = f"centred by the outer size {size_text(outer[2:])}"
        elif frame == "window":
            outer = self.x.frame_at(self.window)
            what = f"centred by the frame window {size_text(outer[2:])}"
        else:
            outer = self.x.frame_at(self.window)
            what = f"frame centred by i3 (outer {size_text(outer[2:])})"
        rule = self.at(20) if frame == "untold" else 0
        expected = ((self.screen[0] - outer[2]) // 2, (self.screen[1] - outer[3] - rule) // 2)
        return (cx, cy), outer, expected, what

    def near(self, a, b):
        return abs(a[0] - b[0]) <= self.slack and abs(a[1] - b[1]) <= self.slack

    def centred(self):
        _, outer, expected, _ = self.measure()
        return self.near(outer[:2], expected)

    def told(self):
        return self.x.extents(self.window) is not None

    def round_trip(self):
        """A window manager handles requests in the order they come: once it answers one more,
        sent after the others, it has handled them all. The one more asks for a state most
        answer in _NET_WM_STATE (to keep the window above the others, or on every desktop), and
        a second takes it back; others show no such state, and answer a request to put the
        window on the second desktop, and back on the first. i3 keeps neither; its reply on its
        own socket comes after it has handled the X events sent before."""
        kind, window = self.row["round_trip"], self.window
        if kind == "i3":
            subprocess.run(["i3-msg", "-t", "get_version"], stdout=subprocess.DEVNULL, check=False)
        elif kind == "desktop":
            # As pagers ask it (source 2).
            for desktop, what in ((1, "on the second desktop"), (0, "back on the first")):
                self.x.ask_window_manager(window, "_NET_WM_DESKTOP", desktop, 2)
                wait_for(
                    10,
                    f"{self.desktop} to put the window {what}",
                    lambda: self.x.desktop_of(window) == desktop,
                )
        else:
            state = "_NET_WM_STATE_" + kind.upper()
            held = lambda: state in self.x.states(window)
            self.x.set_state(window, True, state)
            wait_for(10, f"{self.desktop} to set {state}", held)
            self.x.set_state(window, False, state)
            wait_for(10, f"{self.desktop} to take that back", lambda: not held())

    def first_paint(self, client):
        cx, cy = client
        at = self.at
        card = legend(self.options.source, self.factor)
        panel_box = (
            cx + at(LEGEND_AT[0]),
            cy + at(LEGEND_AT[1]),
            cx + at(LEGEND_AT[0]) + card.width,
            cy + at(LEGEND_AT[1]) + card.height,
        )
        start = None

        def painted():
            # A window not painted yet shows what was beneath it, black or the desktop, also
            # when it is shown again after a move to another desktop and back; a loaded machine
            # paints late.
            nonlocal start
            start = self.shot()
            return same_pixels(card, start.crop(panel_box))

        wait_for(10, "the first paint (the legend card on the screen)", painted)
        picture = photo(self.options.source)
        report.check(
            "photo's top-left pixel on the surface at the first paint",
            pixel_text(start, cx + at(8), cy + at(8)),
            pixel_text(picture, 0, 0),
        )
        report.check(
            "photo column 459 at surface column 448",
            pixel_text(start, cx + at(456), cy + at(208)),
            pixel_text(picture, 459, 200),
        )
        report.check(
            "legend card in the prompt panel", differing_pixels(card, start.crop(panel_box)), 0
        )
        return start

    def maximise(self):
        watch = Watch(self.window.id)
        self.x.set_state(
            self.window, True, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"
        )
        others = lambda: sorted(size_text(s) for s in watch.sizes() if s != self.client)
        if self.row["maximise"] == "ignored":
            self.round_trip()
            report.check(
                "a maximise request leaves the client area",
                size_text(self.x.client_size(self.window)),
                size_text(self.client),
            )
            report.check("a maximise request configures the window to no other size", others(), [])
        else:

            def taken_back():
                return (
                    others()
                    and self.x.client_size(self.window) == self.client
                    and not any(
                        s.startswith("_NET_WM_STATE_MAXIMIZED") for s in self.x.states(self.window)
                    )
                )

            report.check_true(
                f"a maximise request, granted by {self.desktop}, is taken back by the program",
                until(10, taken_back),
            )
        watch.close()

    def run(self):
        row = self.row
        centred, offsets, jumps = 0, [], []
        # A launch whose first expose the watcher was too late to see (a busy machine) is not
        # judged for a jump; another launch takes its place, three at most.
        n = watched = late = 0
        while watched < int(row["launches"]):
            n += 1
            watcher = FirstExpose(self.options.first_expose)
            trainer = Trainer(self.options)
            self.window = self.x.find_trainer_window(20)
            if self.window is None:
                watcher.finish(0)
                report.fail("no window appeared")
                print(trainer.log())
                break
            # The watcher ends at the window's first expose, or once it finds it mapped already.
            watcher.finish(5)
            # Settled once the frame is told and the window manager has handled all it was sent
            # before; where the program moves the window, once it stands centred (judged below if
            # it never does).
            if row["frame"] == "told":
                wait_for(10, f"{self.desktop} to tell the frame", self.told)
            until(5, self.centred)
            self.round_trip()
            client, outer, expected, what = self.measure()
            if watcher.result == "late":
                late += 1
                jump = "late"
            else:
                watched += 1
                jump = (
                    "unseen"
                    if watcher.result is None
                    else f"{client[0] - watcher.result[0]},{client[1] - watcher.result[1]}"
                )
            jumps.append(jump)

            report.check(f"launch {n}: caption", self.x.name_of(self.window), CAPTION)
            report.check(
                f"launch {n}: client area",
                size_text(self.x.client_size(self.window)),
                size_text(self.client),
            )
            report.check(
                f"launch {n}: minimum and maximum size hints",
                self.x.size_hints(self.window),
                f"minimum {size_text(self.client)}, maximum {size_text(self.client)}",
            )
            if row["frame"] == "told":
                top = (self.x.extents(self.window) or (0, 0, 0, 0))[2]
                report.check_true(f"launch {n}: a title bar in the frame told", top > 0)
            if row["frame"] == "window":
                report.check_true(
                    f"launch {n}: a title bar in the frame window", client[1] - outer[1] > 0
                )
            where = outer[:2]
            offsets.append(f"{where[0] - expected[0]},{where[1] - expected[1]}")
            if self.near(where, expected):
                where = expected
                centred += 1
            report.check(
                f"launch {n}: {what}", f"{where[0]},{where[1]}", f"{expected[0]},{expected[1]}"
            )
            if row["painted_in_place"] == "yes" and jump != "late":
                report.check(f"launch {n}: first painted where it stays", jump, "0,0")

            if n == 1:
                start = self.first_paint(client)
                if self.options.screenshot:
                    box = (
                        outer[0] - 8,
                        outer[1] - 8,
                        outer[0] + outer[2] + 8,
                        outer[1] + outer[3] + 8,
                    )
                    shot = start.crop(box)
                    shot.resize((shot.width // 2, shot.height // 2), Image.LANCZOS).save(
                        self.options.screenshot
                    )
                self.maximise()
            self.x.close(self.window)
            trainer.expect_exit(f"launch {n} closed by the window manager")
            if late > 3:
                report.fail(
                    f"the watcher was too late for the window's first expose in {late} launches"
                )
                break

        if row["a11y"] == "yes":
            self.screen_reader()
        print(
            f"figures {self.desktop} at {row['scale']} %: centred in {centred} of {n} launches, "
            f"off by (x,y): {' '.join(offsets)}; "
            f"client moved after the first paint by (x,y): {' '.join(jumps)}"
        )

    def screen_reader(self):
        """With a session bus whose accessibility bus is on, as with a screen reader in a desktop
        session, the program joins the accessibility bus."""
        from gi.repository import Gio, GLib

        flags = (
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        )
        bus = Gio.DBusConnection.new_for_address_sync(self.options.session_bus, flags, None, None)
        address = session_bus_call(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", reply="(s)", bus=bus
        )[0]
        session_bus_call(
            "org.a11y.Bus",
            "/org/a11y/bus",
            "org.freedesktop.DBus.Properties",
            "Set",
            GLib.Variant(
                "(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))
            ),
            bus=bus,
        )
        a11y = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        trainer = Trainer(self.options, {"DBUS_SESSION_BUS_ADDRESS": self.options.session_bus})
        self.window = self.x.find_trainer_window(20)

        def on_a11y_bus():
            names = session_bus_call(
                "org.freedesktop.DBus",
                "/",
                "org.freedesktop.DBus",
                "ListNames",
                reply="(as)",
                bus=a11y,
            )[0]
            for name in (n for n in names if n.startswith(":")):
                try:
                    pid = session_bus_call(
                        "org.freedesktop.DBus",
                        "/",
                        "org.freedesktop.DBus",
                        "GetConnectionUnixProcessID",
                        GLib.Variant("(s)", (name,)),
                        reply="(u)",
                        bus=a11y,
                    )[0]
                except GLib.Error:
                    continue
                if pid == trainer.process.pid:
                    return True
            return False

        report.check_true(
            "with a session bus and a screen reader on, the program joins the accessibility bus",
            until(10, on_a11y_bus),
        )
        if self.window is not None:
            self.x.close(self.window)
        trainer.expect_exit("a launch with a session bus")


class WestonRow:
    """The trainer under weston, natively on Wayland or through XWayland: weston shows its output
    in a window of the host Xvfb, where the screen is grabbed and the title bar's buttons clicked.
    Weston places every window itself, so the window is found on the screen by its legend card,
    and the title bar's buttons where the screen shows them."""

    def __init__(self, row, options):
        self.row, self.options = row, options
        self.host = Display()
        self.card = legend(options.source)
        self.client = None

    def locate(self):
        """The client area's top-left, found where the legend card stands, or None. The pointer
        goes to the screen's bottom-right corner first, where no legend card can stand: left
        where a click put it, it may cover the card."""
        width, height = self.host.screen_size()
        self.host.move_pointer(width - 1, height - 1)
        self.screen = self.host.shot()
        found = find_picture(self.screen, self.card)
        self.client = None if found is None else (found[0] - LEGEND_AT[0], found[1] - LEGEND_AT[1])
        return self.client is not None

    def wait_for_window(self, trainer):
        if not wait_for(30, "the window to show its legend card", self.locate):
            print(trainer.log())
            raise Stop

    def title_bar(self):
        """The marks on the title bar above the client area, right to left, each a box relative to
        the client area's top-left, with the bar's height."""
        cx, cy = self.client
        height = cy - title_bar_top(self.screen, self.client)
        marks = [
            (left - cx, top - cy, right - cx, bottom - cy)
            for left, top, right, bottom in marks_in_title_bar(self.screen, self.client)
        ]
        return height, marks

    def first_paint(self):
        cx, cy = self.client
        picture = photo(self.options.source)
        report.check(
            "photo's top-left pixel on the surface at the first paint",
            pixel_text(self.screen, cx + 8, cy + 8),
            pixel_text(picture, 0, 0),
        )
        report.check(
            "photo column 459 at surface column 448",
            pixel_text(self.screen, cx + 456, cy + 208),
            pixel_text(picture, 459, 200),
        )

    def at(self, offset):
        """The point <offset> (x, y) of the client area on the screen."""
        return self.client[0] + offset[0], self.client[1] + offset[1]

    def save_screenshot(self, bar_height):
        if self.options.screenshot:
            cx, cy = self.client
            shot = self.screen.crop(
                (cx - 20, cy - bar_height - 15, cx + CLIENT[0] + 20, cy + CLIENT[1] + 15)
            )
            shot.resize((shot.width // 2, shot.height // 2), Image.LANCZOS).save(
                self.options.screenshot
            )

    def run(self):
        if self.row["platform"] == "wayland":
            self.native()
        else:
            self.xwayland()

    def native(self):
        trainer = Trainer(
            self.options,
            {"WAYLAND_DISPLAY": self.options.wayland_socket, "WAYLAND_DEBUG": "1"},
            unset=("DISPLAY",),
        )
        # On the screen, the window has had its first commit, and all it asked before.
        self.wait_for_window(trainer)
        log = trainer.log()
        check_requests(log)
        # Qt draws the title bar itself: its caption at the left, its buttons at the right, the
        # close button last and the maximise button before it, as the screen shows them.
        bar_height, marks = self.title_bar()
        close, maximise = (centre(mark) for mark in marks[:2])
        report.note(
            f"Qt's title bar is {bar_height} pixels high, "
            f"its close button at {close[0]},{close[1]} "
            f"and its maximise button at {maximise[0]},{maximise[1]} of the client area"
        )
        drawn = buffers(log)
        report.check_true(
            f"one buffer size, the client area with Qt's title bar above it: {drawn}",
            len(drawn) == 1 and drawn[0][0] >= CLIENT[0] and drawn[0][1] >= CLIENT[1] + bar_height,
        )
        self.first_paint()
        self.save_screenshot(bar_height)
        if self.row["maximise"] == "button":
            self.maximise_by_title_bar(trainer, maximise, drawn)
        self.host.click(*self.at(close))
        trainer.expect_exit("closing with the title bar's close button")

    def maximise_by_title_bar(self, trainer, maximise, drawn):
        """Qt's maximise button: the program takes the state back and shows its window anew."""
        self.host.click(*self.at(maximise))
        report.check_true(
            "the click reached the maximise button",
            until(10, lambda: re.search(r"xdg_toplevel@\d+\.set_maximized\(\)", trainer.log())),
        )
        after = lambda: trainer.log().partition("set_maximized()")[2]
        # Weston answers with a configure event, which the program acknowledges.
        report.check_true(
            "weston answers the maximise request and the program acknowledges it",
            until(10, lambda: re.search(r"xdg_surface@\d+\.ack_configure\(", after())),
        )

        # The window cannot fill a maximised state, and weston holds a state the program has
        # acknowledged until the window's next frame, answering no request to leave it before;
        # that frame would be a protocol error. So the program shows its window anew, on a new
        # surface, which weston places anew. It is looked for once weston has said that a frame
        # of the new surface is drawn: until then the screen may still show the old window.
        def shown_anew():
            text = after()
            surface = re.search(r"get_xdg_surface\(new id xdg_surface@\d+, wl_surface@(\d+)", text)
            if surface is None or f"wl_surface@{surface.group(1)}.enter(" not in text:
                return False
            for frame in re.finditer(
                rf"wl_surface@{surface.group(1)}\.frame\(new id wl_callback@(\d+)\)", text
            ):
                if f"wl_callback@{frame.group(1)}.done(" in text[frame.end() :]:
                    return self.locate()
            return False

        report.check_true(
            "the program leaves the maximised state with its window shown anew",
            until(10, shown_anew),
        )
        cx, cy = self.client
        report.note(f"after the maximise button weston places the window anew: at {cx},{cy}")
        self.host.move_pointer(cx + 150, cy + 150)
        self.host.button(True)
        self.host.move_pointer(cx + 250, cy + 120)
        self.host.button(False)

        def stroke_shown():
            self.screen = self.host.shot()
            stroke = self.screen.crop((cx + 140, cy + 110, cx + 270, cy + 170)).convert("RGB")
            return PURPLE in (colour for _, colour in stroke.getcolors(130 * 60))

        wait_for(10, "a stroke drawn on the window shown anew", stroke_shown)
        report.check_true(
            "the program still runs once it has drawn after the answer", trainer.running()
        )
        report.check("still one buffer size", buffers(trainer.log()), drawn)

    def xwayland(self):
        xwayland = self.options.xwayland_display
        trainer = Trainer(
            self.options, {"DISPLAY": xwayland, "WAYLAND_DISPLAY": self.options.wayland_socket}
        )
        self.wait_for_window(trainer)
        x = Display(xwayland)
        window = x.find_trainer_window(10)
        report.check_true("the window is an X window on XWayland", window is not None)
        if window is None:
            raise Stop
        report.check("caption", x.name_of(window), CAPTION)
        report.check("client area", size_text(x.client_size(window)), size_text(CLIENT))
        report.check(
            "minimum and maximum size hints",
            x.size_hints(window),
            f"minimum {size_text(CLIENT)}, maximum {size_text(CLIENT)}",
        )
        self.first_paint()
        # Weston's frame for X windows: a close button only, at the title bar's right. It shows
        # the pointer over it once weston has given the frame the pointer, and only then does a
        # click close the window.
        bar_height, marks = self.title_bar()
        self.save_screenshot(bar_height)
        button = marks[0]
        report.note(
            f"weston's title bar is {bar_height} pixels high, its close button at "
            f"{centre(button)[0]},{centre(button)[1]} of the client area"
        )
        unhovered = self.screen
        self.host.move_pointer(*self.at(centre(button)))
        left, top = self.at(button[:2])
        right, bottom = self.at(button[2:])
        box = (left, top, right + 1, bottom + 1)

        def hovered():
            return differing_pixels(unhovered.crop(box), self.host.shot().crop(box)) > 0

        wait_for(10, "weston's close button to show the pointer over it", hovered)
        self.host.button(True)
        self.host.button(False)
        trainer.expect_exit("closing with the title bar's close button")


class NativeRow:
    """The trainer natively on Wayland under GNOME's or KDE Plasma's compositor, as it runs where
    no X display is offered: caption, fixed size and application id as it asks them of the
    compositor, who draws the title bar, the compositor's maximise where a test can reach it, the
    close -> exit 0, and nothing left running. A Wayland program cannot place itself."""

    def __init__(self, row, options):
        self.row, self.options = row, options

    def run(self):
        trainer = Trainer(
            self.options,
            {"WAYLAND_DISPLAY": os.environ["WAYLAND_DISPLAY"], "WAYLAND_DEBUG": "1"},
            unset=("DISPLAY",),
        )
        if not wait_for(
            20,
            "the window to be shown and active",
            lambda: shown(trainer.log()) and active(trainer.log()),
        ):
            print(trainer.log())
            raise Stop
        log = trainer.log()
        check_requests(log)
        if self.row["frame"] == "qt":
            # mutter offers programs no title bar: Qt draws its own around the client area.
            drawn = buffers(log)
            report.check_true(
                f"one buffer size, the client area and Qt's title bar around it: {drawn}",
                len(drawn) == 1 and drawn[0][0] > CLIENT[0] and drawn[0][1] > CLIENT[1],
            )
        else:
            modes = sorted(
                set(re.findall(r"zxdg_toplevel_decoration_v1@\d+\.configure\((\d+)\)", log))
            )
            report.check(
                "the compositor draws the title bar (server-side decoration)", modes, ["2"]
            )
        # kwin's maximise, then its close: once the program has ended it has read all kwin told it.
        maximised = self.row["maximise"] == "shortcut"
        if maximised:
            kwin_shortcut("Window Maximize")
        if self.row["close"] == "alt_f4":
            mutter_keys(0xFFE9, 0xFFC1)
            trainer.expect_exit("closing with Alt+F4")
        else:
            kwin_shortcut("Window Close")
            trainer.expect_exit(
                "closing through kwin" + (" after its maximise" if maximised else "")
            )
        log = trainer.log()
        if maximised:
            sizes = set(re.findall(r"xdg_toplevel@\d+\.configure\((\d+, \d+)", log)) - {"0, 0"}
            report.check(
                "kwin configures the window to no size but its own, maximise or not",
                sorted(sizes),
                ["642, 360"],
            )
        if self.row["frame"] == "compositor":
            report.check("one buffer size throughout: the client area", buffers(log), [CLIENT])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("row")
    parser.add_argument("--program", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--first-expose", help="the first-expose watcher (X11 rows)")
    parser.add_argument("--screenshot")
    parser.add_argument("--wayland-socket")
    parser.add_argument("--xwayland-display")
    parser.add_argument("--session-bus")
    options = parser.parse_args()
    row = read_rows()[options.row]
    for note in filter(None, row["note"].split(" | ") if row["note"] != "-" else []):
        report.note(note)
    if row["servers"].startswith("weston"):
        kind = WestonRow
    elif row["platform"] == "wayland":
        kind = NativeRow
    else:
        kind = X11Row
    try:
        kind(row, options).run()
    except Stop:
        pass
    sys.exit(min(report.failures, 100))


if __name__ == "__main__":
    main()
