"""A row of the trainer through an X display under a window manager."""
import subprocess

from PIL import Image

from .configured_sizes import Watch
from .expected import CAPTION, CLIENT, LEGEND_AT
from .first_expose_watcher import FirstExpose
from .kwin import kwin_shot
from .pictures import differing_pixels, legend, photo, pixel_text, same_pixels, size_text
from .report import report
from .session_bus import session_bus_call
from .trainer import Trainer
from .waiting import until, wait_for
from .x11_display import Display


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
        own socket comes after it has handled the X events sent before. Where a window manager
        keeps no state a test can set, or now and then leaves one such request unanswered (pekwm,
        right after a maximise request), the one more is a window of the test's to take in."""
        kind, window = self.row["round_trip"], self.window
        if kind == "i3":
            subprocess.run(["i3-msg", "-t", "get_version"], stdout=subprocess.DEVNULL, check=False)
        elif kind == "managed":
            if not self.x.managed(10):
                report.fail(f"{self.desktop} took no window of the test's in")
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
            if row["painted_in_place"] == "near" and jump not in ("late", "unseen"):
                # A jump by at most the frame's size: the estimate made before mapping.
                frame = (outer[2] - self.client[0], outer[3] - self.client[1])
                dx, dy = map(int, jump.split(","))
                report.check_true(
                    f"launch {n}: first painted within the frame's size {size_text(frame)} of "
                    f"where it stays (moved by {jump})",
                    abs(dx) <= frame[0] and abs(dy) <= frame[1],
                )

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
            if row["close"] == "delete":
                self.x.ask_to_close(self.window)
            else:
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
